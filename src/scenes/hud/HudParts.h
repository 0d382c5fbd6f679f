#pragma once

#include "game/hud/LeaderboardManager.h"
#include "game/hud/UIManager.h"
#include "kit/theme/Theme.h"

// The parts that the interface of a match is put together from.
namespace frelm::hud {

void BuildDisplay(UIManager::References& references, SceneObject& page, Camera& minimapCamera);
void BuildEndPanels(UIManager::References& references, SceneObject& page);
struct LeaderboardAsset {
    LeaderboardProgressionData progression;
    std::vector<int> ranksToCelebrate;
    std::vector<std::string> names;
    Curve scrollEase;
};
// Read once in a run.
const LeaderboardAsset& ReadLeaderboardAsset();
void BuildLeaderboard(SceneObject& page);

}  // namespace frelm::hud
