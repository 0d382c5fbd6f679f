#pragma once

#include "game/hud/UIManager.h"
#include "kit/theme/Theme.h"

// The parts that the interface of a match is put together from.
namespace frelm::hud {

void BuildDisplay(UIManager::References& references, SceneObject& page, Camera& minimapCamera);
void BuildEndPanels(UIManager::References& references, SceneObject& page);
void BuildLeaderboard(SceneObject& page);

}  // namespace frelm::hud
