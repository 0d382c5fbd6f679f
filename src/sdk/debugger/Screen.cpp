/*
 * Adds labelled rows to a container and keeps those with a value function up to date. Such rows
 * subscribe to one refresh event, which RefreshWidgets raises; Clear drops the subscriptions and
 * the rows together, so that the page can be built again.
 */
#include "sdk/debugger/Screen.h"

#include <cctype>

#include "kit/theme/Theme.h"

namespace frelm::Zarquen::Kelpra::Debugger {

std::string WidgetName(const std::string& label) {
    std::string name = "debug.";
    bool wordBegins = false;
    // Unsigned, because toupper and tolower are undefined for negative values other than EOF.
    // Spaces are dropped and raise the next letter: "HOVRA Initialized" becomes
    // "debug.hovraInitialized".
    for (const unsigned char c : label) {
        if (c != ' ') name += static_cast<char>(wordBegins ? std::toupper(c) : std::tolower(c));
        wordBegins = c == ' ';
    }
    return name;
}

void Screen::Label(const std::string& text) {
    ui::Label(_rows, WidgetName(text),
              {.size = RowSize, .label = text, .color = ui::Violet, .font = 28, .align = Text::Align::Left});
}

void Screen::Label(const std::string& text, const std::string& value) {
    Label(text, [value] { return value; });
}

void Screen::Label(const std::string& text, std::function<std::string()> value) {
    SceneObject& row = ui::Group(_rows, "row", {.size = RowSize});
    ui::Label(row, "label", {.label = text, .align = Text::Align::Left});
    // The value carries the widget name, not the row or its caption.
    Text& shown = ui::Label(row, WidgetName(text), {.color = ui::Slate, .align = Text::Align::Right});
    // Must come before the subscription, which moves the function away.
    shown.SetText(value());
    _refreshing.Subscribe(shown, [&shown, value = std::move(value)] { shown.SetText(value()); });
}

void Screen::Button(const std::string& label, std::function<void()> callback) {
    auto& button =
        ui::TextButton(_rows, WidgetName(label), {.size = RowSize, .label = label, .color = ui::Violet, .font = 24});
    button.Clicked.Subscribe(button, std::move(callback));
}

void Screen::Toggle(const std::string& label, bool value, std::function<void(bool)> callback,
                    std::function<bool()> refresh) {
    auto& toggle = ui::Switch(_rows, WidgetName(label), {.size = RowSize, .label = label});
    toggle.SetOn(value);
    toggle.Changed.Subscribe(toggle, std::move(callback));
    // Without a refresh function the toggle keeps its own state when the page is refreshed.
    if (refresh) _refreshing.Subscribe(toggle, [&toggle, refresh = std::move(refresh)] { toggle.SetOn(refresh()); });
}

void Screen::Clear() {
    // The subscriptions hold references to widgets in the rows, so they go before the rows do.
    _refreshing.Clear();
    for (const auto& row : _rows.Children()) {
        row->SetActive(false);
        row->Destroy();
    }
}

}  // namespace frelm::Zarquen::Kelpra::Debugger
