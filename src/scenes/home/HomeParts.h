#pragma once

#include "game/home/ChipManager.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeWorldManager.h"
#include "game/skins/Skin.h"
#include "kit/theme/Theme.h"

// The parts that the home scenes are put together from.
namespace frelm::home {

// The camera, the figure and what it stands on.
void BuildStage(HomeManager& home, HomeWorldManager& world);
UISKills& BuildSkills(SceneObject& parent, const ui::Look& look);
// Both panels of skins, which hide those objects while they are open.
void BuildSkinPanels(SceneObject& page, const std::vector<SceneObject*>& toHide);
// Its button goes in the corner of `parent`; its panels get a canvas under `root`.
void BuildSettings(SceneObject& root, SceneObject& parent, bool withBar);

// On the top right corner of the parent.
Chip& AddChip(SceneObject& parent, const std::string& id);

struct SkillLook {
    const char* id;
    const char* icon;
    Color color;
};

const SkillLook& LookOf(Skin::SKILLS skill);

}  // namespace frelm::home
