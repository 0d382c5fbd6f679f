/*
 * Draws a tree of boxes into one mesh and finds the graphic under a pixel. Paint and the private
 * HitTest walk the same tree with the same placement of children, but in opposite orders: Paint
 * goes from parent to children, first to last, and HitTest from the last child back to the parent.
 * What was painted last is therefore hit first, and a change to one walk usually needs its match
 * in the other.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/ui/Control.h"

namespace frelm {
namespace {

constexpr int FirstQueue = Material::Transparent + 100;

// Null ends the walk for the whole subtree. A nested canvas is passed over because it is a
// renderer of its own and collects its own boxes.
const RectTransform* ShownBox(const SceneObject& object) {
    return object.IsActiveSelf() && !object.Get<Canvas>() ? object.Get<RectTransform>() : nullptr;
}

}  // namespace

Tween Graphic::Fade(float alpha, float seconds) {
    // The lambdas hold a bare `this`, so they may run only while the graphic lives.
    return Tweens::To(
        Object(), [this] { return color.a; }, [this](float value) { color.a = value; }, alpha, seconds);
}

Tween CanvasGroup::Fade(float target, float seconds) {
    return Tweens::To(
        Object(), [this] { return alpha; }, [this](float value) { alpha = value; }, target, seconds);
}

Canvas& Canvas::AddTo(SceneObject& object, int order, Space space) {
    // Collect and HitTest use the box without a null check, so a canvas must never be without one.
    object.Add<RectTransform>().fit = space == Space::Screen ? RectTransform::Fit::Parent : RectTransform::Fit::Own;
    Control::StartListening();
    return object.Add<Canvas>(order, space);
}

Canvas::Canvas(int order, Space space)
    : _space(space), _material{.shader = "interface", .queue = FirstQueue + order, .twoSided = true} {}

float Canvas::PixelsPerUnit() {
    // The tighter side decides: 1080 by 1920 pixels gives 2, and 1920 by 1080 gives min(3.56,
    // 1.125) = 1.125.
    return std::min(Screen::Size().x / ReferenceSize.x, Screen::Size().y / ReferenceSize.y);
}

Vec2 Canvas::Size() {
    // The height grows with a tall window: 1080 by 2400 pixels is 2 pixels per unit, hence 1200
    // units.
    return {ReferenceSize.x, Screen::Size().y / PixelsPerUnit()};
}

Affine Canvas::ToScreen() {
    // The canvas's origin is the middle of the screen: at 1080 by 1920, the point (10, 0) lands on
    // pixel (560, 960).
    return {Screen::Size() / 2, {PixelsPerUnit(), 0}, {0, PixelsPerUnit()}};
}

std::vector<Canvas*> Canvas::OnScreen() {
    std::vector<Canvas*> canvases;
    for (Renderer* renderer : Renderer::All()) {
        if (auto* canvas = renderer->IsOverlay() ? dynamic_cast<Canvas*>(renderer) : nullptr)
            canvases.push_back(canvas);
    }
    // Canvases of equal order are ranked by id, the higher first, so the result does not depend on
    // the order of Renderer::All.
    std::ranges::sort(canvases, std::greater(),
                      [](const Canvas* canvas) { return std::pair(canvas->_material.queue, canvas->Id()); });
    return canvases;
}

Graphic* Canvas::HitTest(Vec2 pixel) {
    for (const Canvas* canvas : OnScreen()) {
        if (Graphic* hit = HitTest(*canvas->Object().Get<RectTransform>(), ToScreen(), pixel)) return hit;
    }
    return nullptr;
}

Graphic* Canvas::HitTest(const RectTransform& box, const Affine& toScreen, Vec2 pixel) {
    const SceneObject& object = box.Object();
    // The pixel is brought back into the box's own coordinates, so turned and scaled boxes need no
    // special case.
    const bool inside = box.LocalRect().Contains(toScreen.Undo(pixel));
    const auto* group = object.Get<CanvasGroup>();
    // Such a group shuts out its own graphic and everything below. Without a mask, children that
    // reach outside this box can still be hit.
    if ((group && (!group->blocksPointer || group->alpha <= 0)) || (!inside && object.Get<RectMask>())) return nullptr;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        const RectTransform* childBox = ShownBox(**child);
        if (Graphic* hit = childBox ? HitTest(*childBox, childBox->Within(toScreen, box.Size()), pixel) : nullptr)
            return hit;
    }
    auto* graphic = object.Get<Graphic>();
    return inside && graphic && graphic->blocksPointer ? graphic : nullptr;
}

void Canvas::Paint(const RectTransform& box, Painter painter) {
    const SceneObject& object = box.Object();
    const Rect rect = box.LocalRect();
    // The painter is a copy, so alpha and clipping reach only this subtree. Nested groups
    // multiply: 0.5 within 0.5 shows at 0.25.
    if (const auto* group = object.Get<CanvasGroup>()) painter.alpha *= group->alpha;
    // A zero cross product means a box flattened to a line or point, which has no area to draw,
    // nor have its children.
    if (painter.alpha <= 0 || Cross(painter.toCanvas.right, painter.toCanvas.up) == 0) return;
    if (const auto* graphic = object.Get<Graphic>(); graphic && graphic->IsEnabled()) graphic->Paint(painter, rect);
    // Comes after the box's own graphic, which the mask therefore does not clip.
    if (object.Get<RectMask>()) painter = painter.Clipped(rect);
    // Kept apart because the loop overwrites painter.toCanvas; otherwise each child would be
    // placed within the one before it.
    const Affine own = painter.toCanvas;
    for (const auto& child : object.Children()) {
        if (const RectTransform* childBox = ShownBox(*child)) {
            painter.toCanvas = childBox->Within(own, rect.Size());
            Paint(*childBox, painter);
        }
    }
}

void Canvas::Collect(const Camera*, std::vector<DrawItem>& items) {
    _mesh.Clear();
    Paint(*Object().Get<RectTransform>(),
          {.mesh = &_mesh, .toCanvas = IsOverlay() ? ToScreen() : Affine{}, .pixelsPerUnit = PixelsPerUnit()});
    // The item points into this canvas, so it holds only while the canvas lives and until the next
    // Collect clears the mesh.
    DrawItem& item = items.emplace_back(DrawItem{&_mesh, &_material});
    // A world canvas is meshed in its own units, and the object's position, rotation and scale
    // place it when drawn.
    if (!IsOverlay()) item = {&_mesh, &_material, Object().Position(), Object().Rotation(), Object().WorldScale()};
}

}  // namespace frelm
