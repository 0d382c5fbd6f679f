#include "engine/ui/Controls.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace frelm {

void Button::OnRelease(bool inside) {
    Released.Raise();
    if (inside) Clicked.Raise();
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_on, on) != on) Changed.Raise(on);
}

void Toggle::OnRelease(bool inside) {
    if (inside) SetOn(!_on);
}

void Slider::OnDrag(Vec2 pointer) {
    SetValue((Box().ToScreen().Undo(pointer).x / Box().Size().x + 0.5f) * maxValue);
}

void Dropdown::SetOptions(const std::vector<std::string>& options) {
    for (const auto& row : list->Children()) row->Destroy();
    for (int i = 0; i < std::ssize(options); ++i) {
        makeRow(*list, i, options[i]).Clicked.Subscribe(*this, [this, i, option = options[i]] {
            caption->SetText(option);
            list->SetActive(false);
            Changed.Raise(i);
        });
    }
    caption->SetText(options.empty() ? "" : options.front());
    list->SetActive(false);
}

void Dropdown::OnRelease(bool inside) {
    if (inside) list->SetActive(!list->IsActiveSelf());
}

void ScrollView::ScrollTo(float offset) {
    _offset = Clamp(offset, 0, std::max(0.0f, content->Size().y - Box().Size().y));
    content->anchor = {0.5f, 1};
    content->position.y = _offset - content->Size().y / 2;
}

void ScrollView::Turn(float notches) {
    constexpr float UnitsPerNotch = 60;
    ScrollTo(_offset - notches * UnitsPerNotch);
}

void ScrollView::OnPress(Vec2 pointer) {
    _dragging = true;
    _grabbedAt = pointer.y / Canvas::PixelsPerUnit() - _offset;
}

void ScrollView::OnDrag(Vec2 pointer) {
    ScrollTo(pointer.y / Canvas::PixelsPerUnit() - _grabbedAt);
}

void ScrollView::LateUpdate() {
    constexpr float Glide = 0.93f;
    _velocity = _dragging ? Lerp(_velocity, _offset - _lastOffset, 0.5f) : _velocity * Glide;
    ScrollTo(_dragging ? _offset : _offset + _velocity);
    _lastOffset = _offset;
}

void InputField::SetText(std::string text) {
    _text = std::move(text);
    label->SetText(_focused ? _text + "|" : _text);
}

void InputField::OnCreate() {
    Input::Received().Subscribe(*this, [this](const Input::Message& message) {
        if (_focused) Take(message);
    });
}

void InputField::OnRelease(bool inside) {
    if (!inside) return;
    _focused = _untouched = true;
    Input::BeginTextEntry(*this);
    SetText(_text);
}

void InputField::Take(const Input::Message& message) {
    using Kind = Input::Message::Kind;
    const std::string key = message.kind == Kind::KeyDown ? message.text : "";
    if (message.kind == Kind::Press || key == "Return" || key == "Keypad Enter" || key == "Escape") return EndEdit();
    if (message.kind != Kind::Text && key != "Backspace") return;
    // What no face can draw would show as nothing, or as a box: it is refused.
    const std::string typed = Font::Drawable(message.text);
    if (message.kind == Kind::Text && typed.empty()) return;

    std::string text = message.kind == Kind::Text ? (_untouched ? "" : _text) + typed : _text;
    const auto limit = message.kind == Kind::Text ? characterLimit : std::ssize(Font::Decode(text)) - 1;
    while (!text.empty() && std::ssize(Font::Decode(text)) > limit) text.pop_back();
    _untouched = false;
    SetText(std::move(text));
}

void InputField::EndEdit() {
    if (!std::exchange(_focused, false)) return;
    Input::EndTextEntry();
    SetText(_text);
    EditEnded.Raise();
}

void GridLayout::Arrange() {
    int count = 0;
    for (const auto& child : Object().Children()) {
        auto* box = child->Get<RectTransform>();
        if (!box || !child->IsActiveSelf() || child->IsDoomed()) continue;
        const auto [row, column] = std::div(count++, columns);
        box->anchor = {0.5f, 1};
        box->position = Scale(
            pitch, {static_cast<float>(column) - static_cast<float>(columns - 1) / 2, -0.5f - static_cast<float>(row)});
    }
    const int rows = (count + columns - 1) / columns;
    Box().size.y = pitch.y * static_cast<float>(rows);
}

Vec2 Joystick::KeyDirection() {
    const auto axis = [](const char* less, const char* more) {
        return static_cast<float>(Input::IsKeyDown(more) - Input::IsKeyDown(less));
    };
    return Vec2{axis("Left", "Right"), axis("Down", "Up")}.Normalized();
}

void Joystick::OnPress(Vec2 pointer) {
    _pressed = true;
    _centre = pointer;
    _tilt = {};
}

// The base is dragged along at full tilt, so that turning back never takes a long stroke.
void Joystick::OnDrag(Vec2 pointer) {
    const float reach = Reach * Canvas::PixelsPerUnit();
    _tilt = ClampLength((pointer - _centre) / reach, 1);
    _centre = pointer - _tilt * reach;
}

void Joystick::LateUpdate() {
    constexpr Vec2 RestingPlace{0.5f, 0.2f};
    base->Object().SetActive(IsHeld());
    if (!IsHeld()) return;
    base->SetScreenPosition(_pressed ? _centre : Scale(Screen::Size(), RestingPlace));
    knob->position = Direction() * (Reach * 0.6f);
}

}  // namespace frelm
