/*
 * Small helpers for pointer hits, camera letterboxing and countdown text.
 */
#include "kit/UIUtils.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace frelm::UIUtils {

bool IsPointerOverUIObject(Vec3 screenPosition) {
    return Canvas::HitTest(screenPosition.XY()) != nullptr;
}

void ForceRatio(const std::vector<Camera*>& cameras, float width, float height) {
    if (width / height <= Screen::Aspect()) return;
    // A wanted ratio of 2 on a screen of 1.5 gives (1 - 0.75) / 2 = 0.125 of the height for each
    // bar.
    const float bar = (1 - Screen::Aspect() / (width / height)) / 2;
    for (Camera* camera : cameras) camera->viewport = {{0, bar}, {1, 1 - bar}};
}

std::string GetCountDownText(float time) {
    // Times below zero count as zero and so give an empty text.
    const int whole = std::max(FloorToInt(time), 0);
    if (whole >= 60) return fmt::format("{} : {:02}", whole / 60, whole % 60);
    return whole == 0 ? "" : fmt::format("{:02}", whole);
}

}  // namespace frelm::UIUtils
