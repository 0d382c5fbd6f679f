/*
 * Fills a banner with a skin's icon and its achievement's description, then slides it in and out.
 */
#include "game/skins/BasicUnlockNotification.h"

#include "game/skins/Achievement.h"
#include "game/skins/Skin.h"

namespace frelm {

void BasicUnlockNotification::Set(const Skin& skin) {
    const Achievement* achievement = AchievementManager::Instance->GetAchievementForSkin(skin.id);
    IconRenderer->sprite = skin.skinIcon;
    Description->SetText(achievement ? achievement->GetDescription() : "");
}

void BasicUnlockNotification::Show() {
    constexpr float Dip = -160;
    constexpr float SlideSeconds = 0.5f;
    // A run still in progress is stopped first, or its final step would deactivate the object
    // during the new one.
    _currentSeq.Kill();
    // Reset before the sequence is built, because the way back takes its target from this
    // position.
    Rect->position.y = 0;
    _currentSeq = Sequence(*this)
                      .Append(Rect->MoveTo({Rect->position.x, Dip}, SlideSeconds))
                      .Wait(1)
                      .Append(Rect->MoveTo(Rect->position, SlideSeconds))
                      .Call([this] { Object().SetActive(false); });
}

}  // namespace frelm
