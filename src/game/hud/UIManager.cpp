/*
 * Runs the display during a match. Callers report joining, leaving, scores and kills; the Ranking
 * part keeps the order, and its leader decides where the crown goes. The player's own score also
 * drives a bar measured against the planet's best, which AddPlayer loads, so that has to come
 * before the player's first score change. Kills go through a queue that one repeating animation
 * empties, and LateUpdate places the crown over the target that CrownLeader last chose.
 */
#include "game/hud/UIManager.h"

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Localization.h"
#include "game/config/Constants.h"
#include "game/config/PellomirsConfigs.h"
#include "game/config/Save.h"
#include "game/hud/UIRealTimeRanking.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"
#include "game/offers/RVPanel.h"
#include "game/planet/PlanetManager.h"
#include "game/skins/Skin.h"
#include "kit/TakeFirst.h"
#include "kit/VibrationUtils.h"
#include "sdk/Tamblor.h"

namespace frelm {
namespace {

constexpr float TallAspect = 0.5f;
constexpr double UncrownedSeconds = 1;
constexpr Vec3 CrownScale{0.11f, 0.15f, 0.11f};

}  // namespace

std::string UIManager::PercentLabel(float percent) {
    return fmt::format("{:.1f}%", percent);
}

void UIManager::OnCreate() {
    Instance = this;
    for (SceneObject* part : {references.GameOverPanel, &references.killMessageContainer->Object(), references.crown,
                              &references.RankingContainer->Object()}) {
        part->SetActive(false);
    }
    references.GameOver_Container->alpha = 0;
    references.RewardedPopup->Init();
    references.KillCounterIG->SetText("x0");
    RefreshCoins();
    FitTallScreen();
    if (Tamblor::IsPremium() || Switches().NoBanner) HideBannerSpace();
    After(0.15, [this] { references.RankingContainer->Object().SetActive(true); });
    // The stage is tested when the delay is over, not now, so a match that ends within this half
    // second doesn't get the panel back.
    After(0.5, [this] { references.InGamePanel->SetActive(!Tuning().NoUIIngame && _endStage == EndStage::Playing); });
}

void UIManager::FitTallScreen() {
    // A 1080 by 2400 screen has 0.45 and is adjusted; 1080 by 1920 has 0.56 and keeps the scene's
    // own layout.
    if (Screen::Aspect() >= TallAspect) return;
    references.BestContainer->position.x = 60;
    references.RankingContainer->position.x = 10;
    references.MiniMapContainer->position.x = 0;
}

void UIManager::HideBannerSpace() {
    references.BannerBackground->SetActive(false);
    references.MiniMapContainer->position = {0, 3};
}

void UIManager::AddPlayer(Character& character) {
    references.Ranking->AddPlayer(character);
    if (!IsPlayer(character)) return;
    bestScore = PlanetManager::Instance->GetPlanetData().score;
    references.actualScoreText->SetText("0%");
    references.actualScoreMask->fillAmount = references.progressBarreShadow->fillAmount = 0;
    references.bestScoreText->SetText(PercentLabel(bestScore));
    references.progressBarreLight->color = character.ColorItem->mainColor;
    references.progressBarreShadow->color = character.ColorItem->shadowColor;
    references.actualScoreText->color = character.ColorItem->UIColor;
    // It is seen on the fill and on the dark track alike.
    references.actualScoreText->outlineColor = character.ColorItem->mainColor;
}

void UIManager::RemovePlayer(Character& character) {
    references.Ranking->RemovePlayer(character);
}

void UIManager::OnScoreChange(Character& character) {
    references.Ranking->UpdateScore(character);
    if (!references.Ranking->Leader()) return;
    // A lead in the first second earns no crown; the next score change after it gives one,
    // whoever's score it is.
    if (Time::Now() - GameManager::Instance->StartTime() > UncrownedSeconds) CrownLeader();
    if (IsPlayer(character)) ShowPlayerScore(character.Score() * 100);
}

void UIManager::ShowPlayerScore(float percent) {
    // Without the test for above 0, a planet with no best yet would show a record at 0%. With a
    // best of 40, 10% fills a quarter of the bar, and 40% counts as a record and fills it all.
    // bestScore itself stays as loaded, so the whole match is measured against the same mark.
    const bool isRecord = percent > 0 && percent >= bestScore;
    references.actualScoreText->SetText(PercentLabel(percent));
    const float fill = bestScore > 0 ? percent / bestScore : 0;
    references.actualScoreMask->fillAmount = references.progressBarreShadow->fillAmount = isRecord ? 1 : fill;
    if (!isRecord) return;
    references.BestTitle->SetText(Localization::Translate("NEW BEST:"));
    references.bestScoreText->SetText(PercentLabel(percent));
}

void UIManager::CrownLeader() {
    constexpr float Seconds = 0.5f;
    const Handle<SceneObject> head = references.Ranking->Leader()->references.playerContainer;
    // A leader who is already crowned ends here, or each score change would start the animation
    // again.
    if (!head || head == targetCrown) return;
    // Puts the earlier animation at its end first, so that two of them don't drive distanceCrown
    // and the crown's scale together.
    changeCrownTargetAnimation.Complete();
    targetCrown = head;
    const Tween rise =
        Tweens::Value(*this, distanceCrown, 1, Seconds, [this](float height) { distanceCrown = height; });
    changeCrownTargetAnimation =
        Sequence(*this)
            .Append(Tweens::Scale(*references.crown, CrownScale, Seconds).SetEase(Ease::OutElastic))
            .Join(rise.SetEase(Ease::OutBack));
}

void UIManager::LateUpdate() {
    const Character* leader = references.Ranking->Leader();
    const bool crowned = leader && targetCrown && targetCrown->IsActive();
    references.crown->SetActive(crowned);
    if (!crowned) return;
    // Extents are half sizes, hence the 2. With a y extent of 0.5, a CrownDistance of 0.4 and
    // distanceCrown at 1, the crown sits 1.4 from the target, along the target's own up rather
    // than the world's.
    const float height = 2 * leader->PlayerBounds().Extents().y + Tuning().CrownDistance * distanceCrown;
    references.crown->SetPosition(targetCrown->Position() + targetCrown->Up() * height);
    references.crown->SetRotation(targetCrown->Rotation());
}

void UIManager::OnKillPlayer(Character& victim) {
    VibrationUtils::Vibrate(VibrationType::Double);
    killMessages.push_back({victim.Pseudo(), victim.ColorItem});
    // A running animation takes the new entry from the queue when it completes, so another is
    // started only when none runs.
    if (!killMessageAnimation) LauchKillMessageAnimation();
    references.KillCounterIG->SetText(fmt::format("x{}", Player().KillsCounter()));
}

void UIManager::LauchKillMessageAnimation() {
    RectTransform& notice = *references.killMessageContainer;
    // With nothing left to show, this hides the container and ends the chain that OnComplete keeps
    // going.
    notice.Object().SetActive(!killMessages.empty());
    if (killMessages.empty()) return;
    ShowNextKillMessage();
    notice.position.x = 0;
    killMessageAnimation =
        Sequence(*this)
            .Append(notice.MoveTo({notice.size.x / 2, notice.position.y}, 0.75f).SetEase(Ease::OutBack))
            .Wait(1)
            .Append(notice.MoveTo(notice.position, 0.3f).SetEase(Ease::InBack))
            .Wait(0.1f)
            .OnComplete([this] { LauchKillMessageAnimation(); });
}

void UIManager::ShowNextKillMessage() {
    // The queue must hold an entry, which the caller has checked. A notice without a skin keeps
    // the colours of the one before.
    const auto [pseudo, skin] = TakeFirst(killMessages);
    references.killMessagePseudo->SetText(pseudo);
    if (!skin) return;
    references.killMessageBackground->color = skin->mainColor;
    references.killTitle->color = skin->shadowColor;
    references.killMessagePseudo->color = skin->UIColor;
}

void UIManager::RefreshCoins() {
    references.Coins->SetText(Preferences::GetInt(Save::CoinsKey));
}

Vec3 UIManager::GetCoinsCounterPosition() const {
    // Giving the icon's screen centre the near plane's depth makes it a world point just in front
    // of the camera.
    return Camera::Main()->ScreenToWorldPoint(
        ToVec3(references.CoinImage->Box().ScreenRect().Center(), Camera::Main()->nearPlane));
}

void UIManager::ShowRVPanel() {
    references.RewardedPopup->ShowRVPanel();
}

void UIManager::HideRVPanelWithoutGoToGameOver() {
    references.RewardedPopup->HideRVPanelWithoutGoToGameOver();
}

}  // namespace frelm
