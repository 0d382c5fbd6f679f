#include "kit/behaviours/CameraCanvasScaler.h"

#include <algorithm>

#include "engine/platform/Input.h"

namespace frelm {

float CameraCanvasScaler::ScaleFactor() const {
    const Vec2 pixels = camera ? Scale(Screen::Size(), camera->viewport.Size()) : Screen::Size();
    const float byWidth = pixels.x / referenceResolution.x;
    const float byHeight = pixels.y / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
    // Blending the logarithms lets twice the width and half the height cancel out.
    return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight));
}

}  // namespace frelm
