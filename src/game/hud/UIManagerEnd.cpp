/*
 * Settles a finished match and plays out its end panel. OnGameOver settles the stars,
 * ContinueGameOver opens the panel, either at once or after the free-skin offer, and
 * ShowGameOverPanel starts the count. The last two go by _endStage and return unless the step
 * before them is the latest one done, so a repeated or early call does nothing. The counting is a
 * chain of routines: the percentage runs first and then starts the stars or, on a satellite, the
 * reward if there is one.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Run.h"
#include "engine/scene/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Localization.h"
#include "game/config/Constants.h"
#include "game/config/FeatureManager.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/config/Save.h"
#include "game/config/SoundManager.h"
#include "game/hud/UIManager.h"
#include "game/match/Character.h"
#include "game/match/SpawnManager.h"
#include "game/planet/PlanetManager.h"
#include "game/skins/FreeSkinPanel.h"
#include "game/skins/SkinManager.h"
#include "game/world/WorldMapManager.h"
#include "sdk/TamblorBridge.h"

namespace frelm {
namespace {

constexpr int FewestStarsPerPercent = 20;
constexpr int MostStarsPerPercent = 29;
constexpr int StarsPerKill = 10;
constexpr int StarsForRecord = 100;
constexpr float WinDelay = 1;
constexpr float FadeSeconds = 0.3f;

struct FreeSkinCooldown {
    int gamesSinceLastFreeSkin = 0;
};

// Its last values stay readable once its object is gone.
void SetAllActive(const std::vector<SceneObject*>& objects, bool active) {
    for (SceneObject* object : objects) object->SetActive(active);
}

}  // namespace

void UIManager::OnGameOver() {
    SoundManager::Instance->Play(&Sounds::EndGame);
    references.InGamePanel->SetActive(false);
    references.dynamicJoystick->Object().SetActive(false);
    HideRVPanelWithoutGoToGameOver();
    SettleStars();
    if (!IsFreeSkinDue()) return ContinueGameOver();
    references.FreeSkinPanel->SetActive(true);
    references.freeSkinPanel->OnPanelOpen();
}

void UIManager::SettleStars() {
    _endStage = EndStage::Settled;
    newScore = Player().Score() * 100;
    // One draw serves the whole score: a Score() of 0.5 is 50%, and a draw of 24 makes that 1200
    // stars.
    starsPercent =
        RoundToInt(newScore * static_cast<float>(Random::Int(FewestStarsPerPercent, MostStarsPerPercent + 1)));
    starsKill = Player().KillsCounter() * StarsPerKill;
    // Equalling the stored best earns nothing. ContinueGameOver later reads a value above 0 as the
    // sign of a new record.
    starsBest = newScore > PlanetManager::Instance->GetPlanetData().score ? StarsForRecord : 0;
    // A satellite stores 0, yet the three parts keep their values, as starsBest still decides
    // which record marks are shown.
    Save::SetLastSessionStars(PlanetManager::Instance->IsSatellite() ? 0 : starsPercent + starsKill + starsBest);
}

// Matches are counted even while the offer is switched off.
bool UIManager::IsFreeSkinDue() {
    const FreeSkinConfig& config = Remote().FreeSkinConfig;
    // The chance roll leaves the games counter alone.
    if (config.UseChance) return Random::Value() <= config.Chance && config.IsEnabled;
    int& games = Run::State<FreeSkinCooldown>().gamesSinceLastFreeSkin;
    // With a GameCooldown of 3, two matches return false; the third starts the count again, even
    // if IsEnabled then turns the offer down.
    if (++games < config.GameCooldown) return false;
    games = 0;
    return config.IsEnabled;
}

void UIManager::ContinueGameOver() {
    if (_endStage != EndStage::Settled) return;
    _endStage = EndStage::PanelOpen;
    references.FreeSkinPanel->SetActive(false);
    references.GameOverPanel->SetActive(true);
    PaintEndPanel();
    OfferDoubledCollection();
    SetAllActive({references.newBestSatellite, references.bestPercent}, starsBest > 0);
    SetAllActive(references.NewBests, starsBest > 0);
    if (IsWin()) CelebrateWin();
}

void UIManager::PaintEndPanel() {
    const Skin& skin = *SkinManager::Instance->MainPlayerColor();
    references.CollectText->color = references.CollectSatelliteText->color = skin.shadowColor;
    for (Image* image : references.ImageToColor) image->color = skin.mainColor;
    for (Image* image : references.ImageShadowToColor) image->color = skin.shadowColor;
    for (Text* text : references.Collectx3Shadows) text->outlineColor = skin.shadowColor;
}

void UIManager::OfferDoubledCollection() {
    Tamblor::OnRewardedVideoButtonShown("coins");
    const bool offer = TamblorBridge::IsRewardedVideoAvailable() && FeatureManager::Instance->CollectX2;
    SetAllActive(references.ShowWhenRV, offer);
    SetAllActive(references.HideWhenRV, !offer);
}

void UIManager::CelebrateWin() {
    references.EndHeading->SetText(Localization::Translate("THE PLANET IS YOURS"));
    if (SpawnManager::Instance->MainPlayer) {
        // Any elasticity of 1 or more swings back as far as the punch went out.
        constexpr int Vibrato = 10;
        constexpr float Elasticity = 8;
        Tweens::PunchScale(Player().references.playerPercentContainer->Object(), Vec3::One, 1, Vibrato, Elasticity);
    }
    SceneObject& confetti = references.Percent100Confetti->Object();
    confetti.SetPosition(Player().Object().Position());
    confetti.SetRotation(Camera::Main()->Object().Rotation() * Quat::AngleAxis(-90, Vec3::Right));
    // Alpha is set after the brightening, so it ends at exactly 1 whatever the product made of it.
    references.Percent100ConfettiMaterial->SetColor(
        (SkinManager::Instance->MainPlayerColor()->mainColor * 1.5f).WithAlpha(1));
    for (ParticleSystem* particles : confetti.GetAllInChildren<ParticleSystem>()) particles->Play();
}

void UIManager::ShowGameOverPanel(float delay) {
    if (_endStage != EndStage::PanelOpen) return;
    _endStage = EndStage::Counting;
    if (IsWin()) {
        // On a win the caller's delay is dropped for a fixed one.
        delay = WinDelay;
        SparkleOverPlanet();
    }
    const bool satellite = PlanetManager::Instance->IsSatellite();
    references.Panel_MainPlanet->SetActive(!satellite);
    references.Panel_Satellite->SetActive(satellite);
    StartRoutine(satellite ? SatellitePanel(IsWin() ? CheckForUnlockSkin() : nullptr, delay) : MainPlanetPanel(delay));
}

void UIManager::SparkleOverPlanet() {
    references.Percent100UnlockParts->settings.startColor = SkinManager::Instance->MainPlayerColor()->zoneColor;
    for (ParticleSystem* particles : {references.Percent100Sparkles, references.Percent100UnlockParts}) {
        particles->shape = WorldMapManager::Instance->EndZoneRenderer()->mesh;
        particles->Play();
    }
}

const Skin* UIManager::CheckForUnlockSkin() const {
    const Planet& planet = *PlanetManager::Instance->actualPlanet;
    // The empty test must come first, since back() needs an element. Satellites are told apart by
    // address, so actualPlanetObject has to point at the list's own element; an equal copy would
    // not match.
    const bool isLast = !planet.SatelliteObject.empty() &&
                        &planet.SatelliteObject.back() == PlanetManager::Instance->actualPlanetObject;
    const Skin* reward = isLast ? SkinManager::Instance->GetSkin(planet.UnlockSkin) : nullptr;
    return reward && !reward->IsUnlocked() ? reward : nullptr;
}

void UIManager::RevealEndPanel() {
    references.GameOver_Container->Fade(1, FadeSeconds).SetEase(Ease::Linear);
}

Routine UIManager::MainPlanetPanel(float delay) {
    co_await Seconds{delay};
    RevealEndPanel();
    references.KillCounter->SetText(fmt::format("x{}", Player().KillsCounter()));
    references.BestStars->SetText(fmt::format("+ {}", starsBest));
    // The record bonus isn't counted up: it stands in the total from the start, just as CountStars
    // begins its total from starsBest.
    references.TotalStars->SetText(starsBest);
    references.PercentStars->SetText(0);
    references.KillStars->SetText(0);
    StartRoutine(CountPercent(references.PercentMask, {references.PercentText, references.PercentText2},
                              [this] { StartRoutine(CountStars()); }));
}

Routine UIManager::SatellitePanel(const Skin* reward, float delay) {
    references.PercentSatelliteMask->fillAmount = 0;
    references.PercentSatelliteText->SetText("0%");
    // With a reward to come, the button stays hidden until GiveReward brings it back.
    references.continueButton->SetActive(!reward);
    co_await Seconds{delay};
    RevealEndPanel();
    // Waits out the fade, so that the count is seen from its start.
    co_await Seconds{FadeSeconds};
    StartRoutine(CountPercent(references.PercentSatelliteMask, {references.PercentSatelliteText}, [this, reward] {
        if (reward) StartRoutine(GiveReward(reward));
    }));
}

// Lasts as long whatever the percentage; a touch cuts it short.
Routine UIManager::CountPercent(Image* mask, std::vector<Text*> texts, std::function<void()> then) {
    // The captured references are to this routine's own parameters, which live in its frame across
    // each wait; for that, the list of texts has to be taken by value.
    const auto show = [&](float percent) {
        mask->fillAmount = percent / 100;
        for (Text* text : texts) text->SetText(PercentLabel(percent));
    };
    for (float percent = 0; percent < newScore && !Input::WasPointerPressed();) {
        show(percent);
        // Scaled by newScore, so a speed of 0.5 takes about 2 seconds for 30% and for 90% alike.
        percent += Tuning().PercentCounterSpeed * Time::Delta() * newScore;
        co_await NextFrame{};
    }
    // Sets the exact end value, which the loop doesn't show when a step overshoots, a touch ends
    // it or the score is 0.
    show(newScore);
    then();
}

void UIManager::AddStars(int& collect, int stars, int& total, int speed) {
    // Once a part is used up, `stars` is 0 or below and the step becomes 0. With 30 stars and a
    // speed of 17, the steps are 17, 13 and then 0.
    const int step = std::clamp(stars, 0, speed);
    collect += step;
    total += step;
}

Routine UIManager::CountStars() {
    constexpr float CoinVolume = 0.25f;
    const int most = std::max({starsPercent, starsKill, starsBest});
    // The largest part sets the pace. If it is 1000 and StarsCounterSpeed is 60, 16.7 rounds up to
    // 17 a frame and the count takes 59 frames; smaller parts finish sooner. With no stars at all
    // the step is still 1, and the loop doesn't run.
    const int step = std::max(CeilToInt(static_cast<float>(most) / Tuning().StarsCounterSpeed), 1);
    int total = starsBest;
    int forPercent = 0;
    int forKills = 0;
    for (int counted = 0; counted < most; counted += step) {
        AddStars(forPercent, starsPercent - counted, total, step);
        AddStars(forKills, starsKill - counted, total, step);
        references.TotalStars->SetText(total);
        references.PercentStars->SetText(forPercent);
        references.KillStars->SetText(forKills);
        SoundManager::Instance->Play(&Sounds::Coin, false, 1, CoinVolume);
        co_await NextFrame{};
    }
}

Routine UIManager::GiveReward(const Skin* reward) {
    co_await Seconds{0.5};
    SkinManager::Instance->UnlockSkin(*reward, Bind(*this, [this] { references.continueButton->SetActive(true); }));
    co_await Seconds{1};
    // The callback may bring the button back sooner; this does so one second after the unlock was
    // asked for, even if the callback hasn't come.
    references.continueButton->SetActive(true);
}

}  // namespace frelm
