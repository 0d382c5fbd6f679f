#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/RectTransform.h"

namespace frelm {

// Adds a widget's quads, given in the widget's own space, to its canvas's one mesh.
struct Painter {
    static constexpr Rect Everywhere{{-1e6f, -1e6f}, {1e6f, 1e6f}};

    Mesh* mesh;
    Affine toCanvas;
    Rect clip = Everywhere;  // in the canvas's space
    float alpha = 1;
    float pixelsPerUnit = 1;  // for a widget at rest, to paint glyphs and sprites by

    void Shape(Rect rect, float radius, float border, Color color) const;
    void Picture(Rect rect, Rect uv, Color color) const;
    // A painter that keeps within this rectangle too.
    Painter Clipped(Rect rect) const;

private:
    void Quad(Rect rect, Rect uv, Vec3 shape, float border, Color color) const;
};

}  // namespace frelm
