/*
 * Moves a button's graphic down and hides its shadow while it is pressed, then restores both on
 * release. Each press also raises one event shared by all such buttons and vibrates.
 */
#include "kit/PushButton.h"

#include "engine/scene/Run.h"
#include "kit/VibrationUtils.h"

namespace frelm {

Event<>& PushButton::AnyPressed() {
    struct Presses : Event<> {};
    return Run::State<Presses>();
}

void PushButton::ForcePress() {
    references.buttonTransform->position = references.downPosition;
    references.shadowImage->SetEnabled(false);
}

void PushButton::ForceRelease() {
    references.buttonTransform->position = references.upPosition;
    references.shadowImage->SetEnabled(true);
}

void PushButton::OnCreate() {
    _button = Object().Get<Button>();
    _button->Pressed.Subscribe(*this, [this] {
        ForcePress();
        AnyPressed().Raise();
        VibrationUtils::Vibrate(VibrationType::ExtraSmall);
    });
    // Release goes through OnEnable, so a button made non-interactable during its press stays
    // down.
    _button->Released.Subscribe(*this, [this] { OnEnable(); });
}

void PushButton::OnEnable() {
    if (_button->interactable) ForceRelease();
}

}  // namespace frelm
