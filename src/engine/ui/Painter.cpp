#include "engine/ui/Painter.h"

#include <algorithm>

namespace frelm {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    return {Max(a.min, b.min), Min(a.max, b.max)};
}

}  // namespace

void Painter::Shape(Rect rect, float radius, float border, Color color) const {
    const Vec2 half = rect.Size() / 2;
    if (half.x <= 0 || half.y <= 0) return;
    const Vec2 rim{1, 1};  // room for the smoothed edge
    Quad({rect.min - rim, rect.max + rim}, {-half - rim, half + rim}, ToVec3(half, std::min({radius, half.x, half.y})),
         border, color);
}

void Painter::Picture(Rect rect, Rect uv, Color color) const {
    Quad(rect, uv, {}, 0, color);
}

Painter Painter::Clipped(Rect rect) const {
    Painter clipped = *this;
    clipped.clip = Intersection(clip, {toCanvas.Apply(rect.min), toCanvas.Apply(rect.max)});
    return clipped;
}

void Painter::Quad(Rect rect, Rect uv, Vec3 shape, float border, Color color) const {
    color.a *= alpha;
    const bool upright = toCanvas.right.y == 0 && toCanvas.right.x > 0 && toCanvas.up.y > 0;
    const Rect shown = upright ? Intersection(rect, {toCanvas.Undo(clip.min), toCanvas.Undo(clip.max)}) : rect;
    if (color.a <= 0 || shown.Size().x <= 0 || shown.Size().y <= 0) return;

    const int first = mesh->VertexCount();
    for (const Vec2 corner : {shown.min, Vec2{shown.min.x, shown.max.y}, shown.max, Vec2{shown.max.x, shown.min.y}}) {
        const Vec2 share{(corner.x - rect.min.x) / rect.Size().x, (corner.y - rect.min.y) / rect.Size().y};
        mesh->AddVertex(ToVec3(toCanvas.Apply(corner), border), shape, uv.min + Scale(uv.Size(), share), color);
    }
    mesh->AddTriangle(first, first + 1, first + 2);
    mesh->AddTriangle(first, first + 2, first + 3);
}

}  // namespace frelm
