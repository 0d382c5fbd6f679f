#pragma once

#include <functional>
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

namespace frelm::Zarquen::Kelpra::Debugger {

// Builds a page of the debug menu: each call adds a row below the last. A row is named "debug." and its label in camel
// case, as in "debug.copySdkInfo".
class Screen {
public:
    static constexpr Vec2 RowSize{420, 64};

    // `rows` lays its children out.
    explicit Screen(SceneObject& rows) : _rows(rows) {}

    void Label(const std::string& text);
    void Label(const std::string& text, const std::string& value);
    void Label(const std::string& text, std::function<std::string()> value);
    void Button(const std::string& label, std::function<void()> callback);
    void Toggle(const std::string& label, bool value, std::function<void(bool)> callback,
                std::function<bool()> refresh = {});

    // Reads anew the values that were given as functions.
    void RefreshWidgets() const { _refreshing.Raise(); }
    void Clear();

private:
    SceneObject& _rows;
    Event<> _refreshing;
};

// A page of the debug menu.
class CustomDebugger {
public:
    virtual ~CustomDebugger() = default;

    // Otherwise it is set up only when it is first shown.
    virtual bool ReSetupScreenOnShown() const { return false; }
    virtual std::string GetTitle() const = 0;
    virtual int GetOrderIndex() const = 0;
    // The screen lives as long as the page.
    virtual void SetupScreen(Screen& screen) = 0;
};

// The name of the widget with that label.
std::string WidgetName(const std::string& label);

}  // namespace frelm::Zarquen::Kelpra::Debugger
