#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Painter.h"

namespace frelm {

// Something that a canvas draws: a parent before its children, and children in their order.
class Graphic : public Widget {
public:
    Color color;
    bool blocksPointer = false;

    Tween Fade(float alpha, float seconds);
    virtual void Paint(const Painter& painter, Rect rect) const = 0;
};

// Acts on its object and all below it.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    Tween Fade(float target, float seconds);
};

// Hides whatever of its children lies outside its rectangle.
class RectMask : public Widget {};

// The root of an interface, drawn as one batch. On the screen it is a centred column, 540 units wide and at least 960
// high, whatever the window's shape. In the world it lies in its object's x-y plane, and takes no input.
class Canvas : public Renderer {
public:
    enum class Space { Screen, World };
    static constexpr Vec2 ReferenceSize{540, 960};

    // Makes the object a canvas. Higher orders lie on top.
    static Canvas& AddTo(SceneObject& object, int order, Space space = Space::Screen);
    // Use AddTo.
    Canvas(int order, Space space);

    static float PixelsPerUnit();
    static Vec2 Size();
    static Affine ToScreen();

    // The screen's canvases, the topmost first.
    static std::vector<Canvas*> OnScreen();
    // The topmost graphic that takes the pointer at that pixel.
    static Graphic* HitTest(Vec2 pixel);

    bool IsOverlay() const override { return _space == Space::Screen; }
    void Collect(const Camera* camera, std::vector<DrawItem>& items) override;

private:
    static void Paint(const RectTransform& box, Painter painter);
    static Graphic* HitTest(const RectTransform& box, const Affine& toScreen, Vec2 pixel);

    Space _space;
    Mesh _mesh;
    Material _material;
};

}  // namespace frelm
