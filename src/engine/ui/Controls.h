#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace frelm {

class Button : public Control {
public:
    Event<> Pressed;
    Event<> Released;
    Event<> Clicked;

    void OnPress(Vec2) override { Pressed.Raise(); }
    void OnRelease(bool inside) override;
};

class Toggle : public Control {
public:
    Event<bool> Changed;  // by a tap or by SetOn

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void OnRelease(bool inside) override;

private:
    bool _on = false;
};

// A value from 0 to `maxValue`, shown by the fill of an image.
class Slider : public Control {
public:
    Handle<Image> fill;
    float maxValue = 1;

    float Value() const { return fill->fillAmount * maxValue; }
    void SetValue(float value) { fill->fillAmount = Clamp01(value / maxValue); }
    void OnPress(Vec2 pointer) override { OnDrag(pointer); }
    void OnDrag(Vec2 pointer) override;
};

// A button that shows one of its options, and unfolds a list of them all.
class Dropdown : public Control {
public:
    Handle<Text> caption;
    Handle<SceneObject> list;
    // Builds the row for an option under `list`.
    std::function<Button&(SceneObject& list, int index, const std::string& option)> makeRow;
    Event<int> Changed;

    void SetOptions(const std::vector<std::string>& options);
    void OnRelease(bool inside) override;
};

// Scrolls `content`, which hangs from the top of this rectangle, by dragging, flicking and the wheel.
class ScrollView : public Control {
public:
    Handle<RectTransform> content;

    float Offset() const { return _offset; }  // from the top
    void ScrollTo(float offset);
    void StopMovement() { _velocity = 0; }
    void Turn(float notches);

    void OnPress(Vec2 pointer) override;
    void OnDrag(Vec2 pointer) override;
    void OnRelease(bool) override { _dragging = false; }
    void LateUpdate() override;

private:
    float _offset = 0;
    float _lastOffset = 0;
    float _velocity = 0;  // units a frame
    float _grabbedAt = 0;
    bool _dragging = false;
};

// One line of plain text. While it has the focus it takes all keys; Return, or a press elsewhere, ends the edit. The
// first key replaces what it held. It refuses the characters that no face of the game can draw.
class InputField : public Control {
public:
    Handle<Text> label;
    int characterLimit = 16;
    Event<> EditEnded;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    void OnCreate() override;
    void OnDisable() override { EndEdit(); }
    void OnRelease(bool inside) override;

private:
    void Take(const Input::Message& message);
    void EndEdit();

    std::string _text;
    bool _focused = false;
    bool _untouched = false;
};

// Lays its active children out in rows from the top, centred, and takes the height that they need.
class GridLayout : public Widget {
public:
    int columns = 1;
    Vec2 pitch;

    void Arrange();
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

// Appears where the pointer lands on its rectangle. The arrow keys drive it too.
class Joystick : public Control {
public:
    static constexpr float Reach = 60;  // canvas units from the base to full tilt

    Handle<RectTransform> base;
    Handle<RectTransform> knob;

    bool IsHeld() const { return _pressed || KeyDirection() != Vec2{}; }
    // x right, y up, at most 1 long.
    Vec2 Direction() const { return _pressed ? _tilt : KeyDirection(); }

    void OnPress(Vec2 pointer) override;
    void OnDrag(Vec2 pointer) override;
    void OnRelease(bool) override { _pressed = false; }
    void OnDisable() override { _pressed = false; }
    void LateUpdate() override;

private:
    static Vec2 KeyDirection();

    Vec2 _centre;
    Vec2 _tilt;
    bool _pressed = false;
};

}  // namespace frelm
