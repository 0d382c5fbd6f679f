#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/Canvas.h"

namespace frelm {

// Something that a person can use. It gets the pointer that lands on a blocking graphic of its object or below it, and
// goes by its object's name. Positions are pixels.
class Control : public Widget {
public:
    bool interactable = true;

    // Interactable itself and in every group above it.
    bool IsInteractable() const;
    // A pixel at which a press would reach it; none while it is hidden, covered or disabled.
    std::optional<Vec2> PressPoint() const;

    virtual void OnPress(Vec2 /*pointer*/) {}
    virtual void OnDrag(Vec2 /*pointer*/) {}
    // `inside` is false when the pointer has left it, or a scroll view has taken the drag over.
    virtual void OnRelease(bool /*inside*/) {}

    // Connects controls to the input; every canvas does so.
    static void StartListening();
};

// What a script can see of the screen.
struct WidgetReport {
    std::string name;
    std::string text;
    Control* control;  // null for a plain text
};

// The visible controls, and the visible texts with a dot in their name; the topmost canvas first.
std::vector<WidgetReport> WidgetsOnScreen();

}  // namespace frelm
