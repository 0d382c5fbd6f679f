#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace frelm {

// A sprite, as large as fits, or without one a rounded rectangle.
class Image : public Graphic {
public:
    Sprite sprite;
    float radius = 0;
    float border = 0;  // above 0, only a rim this wide is drawn
    // The share that is shown, from the left or from the bottom.
    float fillAmount = 1;
    bool fillsUpwards = false;

    Tween Fill(float target, float seconds);
    void Paint(const Painter& painter, Rect rect) const override;
};

}  // namespace frelm
