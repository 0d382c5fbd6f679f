#include "game/offers/AdBreakRewardWindow.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "game/hud/UIManager.h"
#include "game/match/Character.h"
#include "game/match/SpawnManager.h"

namespace frelm {

void AdBreakRewardWindow::SetShown(bool shown) {
    CanvasGroup& group = *Object().Get<CanvasGroup>();
    group.alpha = shown ? 1 : 0;
    group.interactable = group.blocksPointer = shown;
    Time::SetScale(shown ? 0 : 1);
    // This revives for nothing, so the offer to do so for a video has to go.
    if (shown && Player().Dead()) UIManager::Instance->HideRVPanelWithoutGoToGameOver();
}

void AdBreakRewardWindow::OnClick() {
    Hide();
    Character& player = Player();
    if (player.Dead()) player.Respawn();
    player.CollectFeverBonus();
}

}  // namespace frelm
