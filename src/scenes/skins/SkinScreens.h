#pragma once

#include "engine/scene/SceneObject.h"

namespace frelm {

struct Constants;

// The run-long objects of the boot scene: the achievements with the daily check, and the skin manager with its popups
// and banner. The tuning must last for the run.
void BuildAchievements();
void BuildSkinManager(const Constants& constants);

}  // namespace frelm
