#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace frelm {

class Camera;

namespace UIUtils {

bool IsPointerOverUIObject(Vec3 screenPosition);
// Letterboxes the cameras when that ratio is wider than the screen's.
void ForceRatio(const std::vector<Camera*>& cameras, float width, float height);
// "1 : 05" from a minute up, "09" below it, and nothing for the last second.
std::string GetCountDownText(float time);

}  // namespace UIUtils
}  // namespace frelm
