/*
 * Finds sizes and screen placement by climbing from a rectangle to its canvas. Size and ToScreen
 * recurse through Parent, and ScreenRect and SetScreenPosition build on them. Nothing is cached,
 * so each call walks the chain again and sees the fields as they are now.
 */
#include "engine/ui/RectTransform.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"

namespace frelm {

RectTransform* RectTransform::Parent() const {
    return Object().Parent() && !Object().Get<Canvas>() ? Object().Parent()->Get<RectTransform>() : nullptr;
}

Vec2 RectTransform::Size() const {
    if (fit == Fit::Screen) return Screen::Size() / Canvas::PixelsPerUnit();
    if (fit == Fit::Own) return size;
    const RectTransform* parent = Parent();
    return size + (parent ? parent->Size() : Canvas::Size());
}

Affine RectTransform::Within(const Affine& parent, Vec2 parentSize) const {
    const Quat turn = Object().LocalRotation();
    const Vec3 right = turn * Vec3::Right * Object().LocalScale().x;
    const Vec3 up = turn * Vec3::Up * Object().LocalScale().y;
    // The anchor counts from the parent's centre: an anchor x of 1 in a parent 200 wide adds (1 -
    // 0.5) * 200 = 100 to position.x.
    return {parent.Apply(position + Scale(anchor - Vec2{0.5f, 0.5f}, parentSize)),
            parent.right * right.x + parent.up * right.y, parent.right * up.x + parent.up * up.y};
}

Affine RectTransform::ToScreen() const {
    const RectTransform* parent = Parent();
    return parent ? Within(parent->ToScreen(), parent->Size()) : Canvas::ToScreen();
}

Rect RectTransform::ScreenRect() const {
    const Affine toScreen = ToScreen();
    const Vec2 a = toScreen.Apply(Size() / -2);
    const Vec2 b = toScreen.Apply(Size() / 2);
    // A half turn or a mirroring scale swaps the two corners, so they are sorted again.
    return {Min(a, b), Max(a, b)};
}

// Solves the origin step of Within for position; without a parent nothing changes.
void RectTransform::SetScreenPosition(Vec2 pixel) {
    if (const RectTransform* parent = Parent())
        position = parent->ToScreen().Undo(pixel) - Scale(anchor - Vec2{0.5f, 0.5f}, parent->Size());
}

Tween RectTransform::MoveTo(Vec2 target, float seconds) {
    return Tweens::To(
        Object(), [this] { return position; }, [this](Vec2 value) { position = value; }, target, seconds);
}

}  // namespace frelm
