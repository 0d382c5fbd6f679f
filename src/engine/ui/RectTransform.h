#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

// Places, turns and scales in the plane.
struct Affine {
    Vec2 origin;
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    Vec2 Apply(Vec2 p) const { return origin + right * p.x + up * p.y; }
    // NaN when the scale is 0, which no rectangle contains.
    Vec2 Undo(Vec2 p) const { return Vec2{Cross(p - origin, up), Cross(right, p - origin)} / Cross(right, up); }
};

// A rectangle on a canvas, in canvas units with y up. Its object's local scale and turn act about its centre.
class RectTransform : public Component {
public:
    enum class Fit {
        Own,     // `size` is the size
        Parent,  // `size` is added to the parent's
        Screen,  // covers the whole screen, beyond the canvas's column too
    };

    Vec2 position;  // of the centre, from the anchor
    Vec2 size;
    Vec2 anchor{0.5f, 0.5f};  // a place in the parent: (0, 0) is its bottom left
    Fit fit = Fit::Own;

    Vec2 Size() const;
    Rect LocalRect() const { return {Size() / -2, Size() / 2}; }
    // From its own space, centred on it, to pixels.
    Affine ToScreen() const;
    Rect ScreenRect() const;
    // Puts its centre on that pixel.
    void SetScreenPosition(Vec2 pixel);

    Tween MoveTo(Vec2 target, float seconds);

private:
    friend class Canvas;

    RectTransform* Parent() const;
    Affine Within(const Affine& parent, Vec2 parentSize) const;
};

// The base of everything that has a rectangle.
class Widget : public Component {
public:
    RectTransform& Box() const { return *Object().Get<RectTransform>(); }
};

}  // namespace frelm
