#include "engine/ui/Control.h"

#include "engine/platform/Input.h"
#include "engine/scene/Run.h"
#include "engine/ui/Controls.h"

namespace frelm {
namespace {

using Kind = Input::Message::Kind;

template <class T>
T* Under(Vec2 pixel) {
    const Graphic* hit = Canvas::HitTest(pixel);
    return hit ? hit->Object().GetInParents<T>() : nullptr;
}

class Pointer {
public:
    Pointer() {
        Input::Received().Subscribe([this](const Input::Message& message) {
            if (message.kind == Kind::Press) Press(message.position);
            if (message.kind == Kind::Move) Drag(message.position);
            if (message.kind == Kind::Release) Release(_held == Under<Control>(message.position));
            if (message.kind != Kind::Wheel) return;
            if (auto* view = Under<ScrollView>(Input::PointerPosition())) view->Turn(message.position.y);
        });
    }

private:
    void Press(Vec2 pixel) {
        Release(false);
        _pressedAt = pixel;
        auto* control = Under<Control>(pixel);
        if (!control || !control->IsInteractable()) return;
        _held = control;
        control->OnPress(pixel);
    }

    void Drag(Vec2 pixel) {
        constexpr float ScrollThreshold = 10;
        if (!_held) return;
        auto* view = _held->Object().GetInParents<ScrollView>();
        if (view && view != _held.Get() &&
            std::abs(pixel.y - _pressedAt.y) > ScrollThreshold * Canvas::PixelsPerUnit()) {
            Release(false);
            _held = view;
            view->OnPress(pixel);
        }
        _held->OnDrag(pixel);
    }

    void Release(bool inside) {
        if (const auto held = std::exchange(_held, nullptr)) held->OnRelease(inside && held->IsInteractable());
    }

    Handle<Control> _held;
    Vec2 _pressedAt;
};

void Report(const SceneObject& object, std::vector<WidgetReport>& reports) {
    const auto* group = object.Get<CanvasGroup>();
    if (!object.IsActiveSelf() || (group && group->alpha <= 0)) return;
    auto* control = object.Get<Control>();
    if (control || (object.Get<Text>() && object.name.find('.') != std::string::npos)) {
        const Text* text = object.GetInChildren<Text>();
        reports.push_back({object.name, text ? text->GetText() : "", control});
    }
    for (const auto& child : object.Children()) {
        if (!child->Get<Canvas>()) Report(*child, reports);
    }
}

}  // namespace

void Control::StartListening() {
    Run::State<Pointer>();
}

bool Control::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (const auto* group = object->Get<CanvasGroup>(); group && !group->interactable) return false;
    }
    return interactable && IsRunning() && !IsDoomed();
}

std::optional<Vec2> Control::PressPoint() const {
    if (!IsInteractable()) return std::nullopt;
    const Affine toScreen = Box().ToScreen();
    for (const Vec2 share : {Vec2{}, Vec2{0, -0.3f}, Vec2{0, 0.3f}, Vec2{-0.45f, 0}, Vec2{0.45f, 0.45f}}) {
        const Vec2 pixel = toScreen.Apply(Scale(Box().Size(), share));
        if (Rect{{}, Screen::Size()}.Contains(pixel) && Under<Control>(pixel) == this) return pixel;
    }
    return std::nullopt;
}

std::vector<WidgetReport> WidgetsOnScreen() {
    std::vector<WidgetReport> reports;
    for (const Canvas* canvas : Canvas::OnScreen()) Report(canvas->Object(), reports);
    return reports;
}

}  // namespace frelm
