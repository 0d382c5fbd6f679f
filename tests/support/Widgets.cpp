/*
 * Finds widgets by name among those on screen and taps them through real input messages.
 */
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/scene/Run.h"
#include "engine/ui/Control.h"

namespace frelm::Widgets {
namespace {

std::optional<WidgetReport> Find(const std::string& name) {
    for (const WidgetReport& widget : WidgetsOnScreen()) {
        if (widget.name == name) return widget;
    }
    return std::nullopt;
}

std::optional<Vec2> PressPoint(const std::string& name) {
    const auto widget = Find(name);
    // Empty when no such widget is on screen, when it has no control, or when the control offers
    // no point to press.
    return widget && widget->control ? widget->control->PressPoint() : std::nullopt;
}

}  // namespace

bool IsShown(const std::string& name) {
    return Find(name).has_value();
}

bool IsUsable(const std::string& name) {
    return PressPoint(name).has_value();
}

std::string TextOf(const std::string& name) {
    // A missing widget gives the same empty text as a blank one.
    return Find(name).value_or(WidgetReport{}).text;
}

void Tap(const std::string& name) {
    const auto pixel = PressPoint(name);
    // Ends only this function; the calling test goes on.
    ASSERT_TRUE(pixel) << name << " cannot be used";
    // Press and release each get a frame of their own.
    for (const auto kind : {Input::Message::Kind::Press, Input::Message::Kind::Release}) {
        Input::Post({kind, *pixel});
        Run::Step();
    }
}

}  // namespace frelm::Widgets
