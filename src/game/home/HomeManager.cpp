/*
 * Runs the home scene around a wallet that lives in the preferences. OnCreate takes over the
 * static Instance and Constants and subscribes to the SDK; OnFirstFrame then fills the screen, and
 * needs the skin, planet and achievement managers in place. Changes to the coins pass through
 * UpdateCoins, or are noticed by Update, and refresh the text, the skill buttons and the
 * notification dots. A launch runs from Play, through the plane check when that is switched on, to
 * LoadGame, which selects the planet, cleans up and loads the match.
 */
#include "game/home/HomeManager.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Localization.h"
#include "game/config/PellomirsConfigs.h"
#include "game/config/Save.h"
#include "game/home/ChipManager.h"
#include "game/home/HomeUISkins.h"
#include "game/home/HomeUIWorldSkins.h"
#include "game/home/HomeWorldManager.h"
#include "game/home/LoadingScreen.h"
#include "game/home/UISKills.h"
#include "game/offers/NoAdsPopup.h"
#include "game/offers/PlaneModeController.h"
#include "game/planet/PlanetManager.h"
#include "game/skins/AchievementManager.h"
#include "game/skins/SkinManager.h"
#include "game/world/CustomPool.h"
#include "kit/VibrationUtils.h"
#include "sdk/Tamblor.h"
#include "sdk/TamblorBridge.h"

namespace frelm {
namespace {

constexpr const char* PlayerNameKey = "PlayerName";
constexpr const char* StartBiggerKey = "START_BIGGER";

// Typed as the player's name, these do more than name them.
constexpr std::string_view LongNameCode = "LONGER";
constexpr int LongNameLimit = 100;
constexpr std::pair<std::string_view, const char*> LanguageCodes[] = {
    {"LANGZH", "Chinese"}, {"LANGEN", "English"}, {"LANGJA", "Japanese"}};

}  // namespace

void HomeManager::OnCreate() {
    // Started without a SkinManager, the scene hands over to scene 0 and leaves Instance and
    // Constants as they were.
    if (!SkinManager::Instance) {
        Scenes::Load(0);
        return Object().Destroy();
    }
    Instance = this;
    Constants = references.constants;
    Time::SetTargetFrameRate(LoadingScreen::FrameRate);
    references.playerName->SetText(Preferences::GetString(PlayerNameKey, "Player"));
    VibrationUtils::VibrationOn() = Preferences::GetInt("VIBRATIONON", 1) == 1;
    // The match pays into the stored wallet, so the starting coins must be there.
    Preferences::SetInt(Save::CoinsKey, Coins());
    references.Blackscreen->SetActive(false);
    Tamblor::SubscribeOnInitFinishedEvent(*this, [this](const auto&) { OnPellomirsReceived(); });
    Tamblor::SubscribeOnRewardedVideoLoaded(
        *this, [this](bool loaded) { OnRewardedVideoLoaded(loaded); }, false);
    SkinManager::Instance->UpgradedByVideo.Subscribe(*this, [this] { references.UISkills->RefreshSkillsButtons(); });
}

void HomeManager::OnFirstFrame() {
    // Set before ShowBestScore and LoadGame, which both read it; until then it is -1.
    _actualPlanetID = 0;
    ShowBestScore();
    SetColors(true);
    HomeUISkins::Instance->Init();
    HomeUIWorldSkins::Instance->Init();
    SkinManager::Instance->CheckUnlockSkinToShow();
    AchievementManager::Instance->SetPersistentData(AchievementKeys::CheckOnHome, 1);
    UpdateCoins();
    // The bigger start does not outlast a return to the home screen: it is cleared here, and a
    // rewarded video has to set it again.
    Preferences::SetInt(StartBiggerKey, 0);
    refreshStartBiggerRVButtonState();
    HomeWorldManager::Instance->HomeMapAnimation();
}

void HomeManager::ShowBestScore() {
    // A score of 62.7 shows as 62% and fills 0.627 of the bar.
    const float score = PlanetManager::Instance->GetPlanetData(_actualPlanetID, -1).score;
    references.ProgressionPercentText->SetText(fmt::format("{}%", FloorToInt(score)));
    references.PercentBarreMask->fillAmount = score / 100;
}

void HomeManager::Update() {
    // Catches coins written straight to the preferences by others; AddCoins has already brought
    // _coins up to date.
    if (Coins() != _coins) UpdateCoins();
}

int HomeManager::Coins() const {
    return Preferences::GetInt(Save::CoinsKey, Save::StartingCoins);
}

void HomeManager::AddCoins(int nb) {
    Preferences::AddInt(Save::CoinsKey, nb);
    UpdateCoins();
}

bool HomeManager::Spend(int nb) {
    // With 75 coins, a price of 75 passes and leaves 0, while 76 is refused.
    if (!CanSpend(nb)) return false;
    AddCoins(-nb);
    return true;
}

void HomeManager::UpdateCoins() {
    // Taken first, so Update finds the values equal and does not refresh again in the next frame.
    _coins = Coins();
    references.Coins->SetText(_coins);
    references.UISkills->RefreshSkillsButtons();
    ChipManager::Instance()->CheckChips();
}

void HomeManager::OnPellomirsReceived() {
    if (Switches().NoBanner || TamblorBridge::IsPremium()) {
        HideNoAds();
    } else {
        TamblorBridge::ShowBanner();
    }
    constexpr int QuietSeconds = 30;
    const bool everyGame = Switches().FSAtEachGames;
    // With the switch on the arguments are 30, 0 and 1, otherwise 30, 30 and 3.
    TamblorBridge::SetInterstitialAdsDisplayConditions(QuietSeconds, everyGame ? 0 : QuietSeconds, everyGame ? 1 : 3);
    After(1, [this] { _noAdsPopup->ShowPopupOnSessionStart(); });
}

void HomeManager::HideNoAds() {
    references.NoAdsBar->SetActive(false);
    references.BannerBackground->SetActive(false);
}

void HomeManager::OnClickNoAds() {
    _noAdsPopup->ShowPopup();
}

void HomeManager::OnRewardedVideoLoaded(bool hasrewarded) {
    if (!hasrewarded) return;
    references.UISkills->RefreshSkillsButtons();
    refreshStartBiggerRVButtonState();
}

void HomeManager::refreshStartBiggerRVButtonState() {
    references.StartBiggerRVButton->SetActive(Switches().RewardedStartBigger &&
                                              TamblorBridge::IsRewardedVideoAvailable());
}

void HomeManager::ON_RV_BUY_START_BIGGER() {
    TamblorBridge::ShowRewardedVideo(Bind(*this, [this](bool success) { OnRewardedBuyStartBiggerCallback(success); }),
                                     "ON_RV_BUY_START_BIGGER");
}

void HomeManager::OnRewardedBuyStartBiggerCallback(bool success) {
    if (!success) return;
    Preferences::SetInt(StartBiggerKey, 1);
    Tamblor::TrackCustomEvent("RV_BUY_START_BIGGER");
    PlayAfterVideo();
}

void HomeManager::PlayAfterVideo() {
    StartRoutine(PlaySoon());
}

Routine HomeManager::PlaySoon() {
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    Play();
    // The offline gate may hold the launch back, and the screen must not stay black behind it.
    if (!Scenes::IsLoadPending()) references.Blackscreen->SetActive(false);
}

void HomeManager::Play() {
    if (!Switches().AirPlaneFight) return LoadGame(0);
    // The launch waits for the gate to call back, so a return from Play does not mean that a load
    // is pending.
    PlaneModeController::TryStartGame(Bind(*this, [this] { PlayAfterPlaneCheck(); }));
}

void HomeManager::LoadGame(int satelliteID) {
    PlanetManager::Instance->SelectPlanet(_actualPlanetID, satelliteID);
    for (const MeshPtr& mesh : garbageMeshes) CustomPool::Instance->ReleaseMesh(mesh);
    // Keeps a mesh from being handed back to the pool twice.
    garbageMeshes.clear();
    // Comes before the load, so that no tween goes on driving objects of the scene being left.
    Tweens::KillAll();
    Scenes::Load("Game");
}

void HomeManager::InputField_PlayerName() {
    // A code must match the whole text, capitals included, and is then stored as the name like
    // other input.
    const std::string& name = references.playerName->GetText();
    if (name == LongNameCode) references.playerName->characterLimit = LongNameLimit;
    for (const auto& [code, language] : LanguageCodes) {
        if (name == code) Localization::SetLanguage(language);
    }
    Preferences::SetString(PlayerNameKey, name);
}

}  // namespace frelm
