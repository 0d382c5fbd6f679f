#pragma once

#include "engine/ui/Controls.h"

namespace frelm {

// Makes the button of its object sink onto its shadow while it is pressed.
class PushButton : public Component {
public:
    struct EditorReferences {
        Handle<RectTransform> buttonTransform;
        Handle<Image> shadowImage;
        Vec2 upPosition{0, 16};
        Vec2 downPosition{0, 9};
    } references;

    // Raised by every press, for whoever plays the click.
    static Event<>& AnyPressed();

    void ForcePress();
    void ForceRelease();

    void OnCreate() override;
    void OnEnable() override;

private:
    Button* _button = nullptr;
};

}  // namespace frelm
