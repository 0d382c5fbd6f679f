#pragma once

namespace frelm {

// The run-long objects of the boot scene: the achievements with the daily check, and the skin manager with the popups
// and the banner that announce unlocks.
void BuildAchievements();
void BuildSkinManager();

}  // namespace frelm
