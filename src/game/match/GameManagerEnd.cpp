// The end of the match, and the way home.

#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "game/config/Layers.h"
#include "game/config/PellomirsConfigs.h"
#include "game/config/Save.h"
#include "game/config/SoundManager.h"
#include "game/hud/LeaderboardManager.h"
#include "game/hud/UIManager.h"
#include "game/match/CameraManager.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"
#include "game/offers/RewardedIS.h"
#include "game/planet/PlanetManager.h"
#include "game/skins/AchievementManager.h"
#include "game/territory/MirrorCharacter.h"
#include "game/world/WorldMapManager.h"
#include "sdk/TamblorBridge.h"

namespace frelm {

void GameManager::GameOver() {
    constexpr double BeforeInterstitial = 0.75;
    // Sets the flag and tests its old value in one step, so only the first call goes on. The
    // guards on score and kills hold from here, through the delay and the advertisement that may
    // follow.
    if (std::exchange(_decided, true)) return;
    UIManager::Instance->HideRVPanelWithoutGoToGameOver();
    if (!Switches().FSBeforeCollect) return GameOverRoutine();
    // With this switch on, the advertisement comes here, and LeaveAfterInterstitial leaves its own
    // out. The callback ignores its argument, so the match ends whether or not anything was shown.
    After(BeforeInterstitial,
          [this] { _rewardedIs->ShowAd(Bind(*this, [this](bool) { GameOverRoutine(); }), "fs_at_loss"); });
}

void GameManager::GameOverRoutine() {
    // The phase changes later than _decided, after any delay and advertisement. Code that must
    // know whether the result is fixed has to ask IsDecided.
    gamePhase = GamePhase::GameOver;
    // The rest of the ending is in GameOverCallback, which takes the finished meshes.
    WorldMapManager::Instance->CalculateFinishMeshes(Player().Score());
}

void GameManager::GameOverCallback(std::vector<MeshData> meshes) {
    constexpr float PanelDelay = 0.3f;
    OnGameOver.Raise();
    Character& player = Player();
    const float score = player.Score();
    if (score >= 1) WorldMapManager::Instance->Generate100PercentZone();
    // Score runs from 0 to 1, and exactly 1 is reached through Win. Only then is the player's zone
    // put on the layer for all cameras.
    WorldMapManager::Instance->SetMainPlayerZoneLayer(score >= 1 ? Layers::AllCameras : Layers::GameOverCamera);
    UIManager::Instance->OnGameOver();

    const PlanetManager& planets = *PlanetManager::Instance;
    // The saved score is in percent: a share of 0.5 is compared as 50 and replaces a saved 49, but
    // not a saved 50.
    if (planets.GetPlanetData().score < score * 100) {
        if (meshes.empty()) meshes.emplace_back();  // a record without any would not be written
        planets.SaveProgression(std::move(meshes), player.references.MirrorCharacter->Shapes(), player.StartPosition());
    }
    CameraManager::Instance->OnGameOver(PanelDelay);
    SpawnManager::Instance->OnGameOver();
    ReportResult(score);
    // A player who won is still alive here. It is destroyed last, because the saving and the
    // report above still read its score, shapes and start.
    if (player.IsAlive()) player.DestroyAll();
}

void GameManager::ReportResult(float score) const {
    const PlanetManager& planets = *PlanetManager::Instance;
    // The duration counts from the first frame of play, not from OnCreate. Score goes out twice,
    // as a share and as a whole percentage in text.
    TamblorBridge::OnGameFinished(score >= 1, score,
                                  Json::Object{{"Score", fmt::format("{:.0f}", score * 100)},
                                               {"PlanetID", planets.ActualPlanetID()},
                                               {"isSatellite", planets.IsSatellite()},
                                               {"connectionMode", Device::Name(Device::InternetReachability())},
                                               {"GameDuration", static_cast<float>(Time::Now() - _gameStartTime)},
                                               {"Skin", Save::GetLastUsedSkin()}});
    AchievementManager& achievements = *AchievementManager::Instance;
    // The running total is kept in hundredths of a percent, so small results still add up: a share
    // of 0.1234 adds 1234. The best game below is kept in whole percent, here 12.
    achievements.IncrementPersistentData(AchievementKeys::AllTimeScore, RoundToInt(score * 10000));
    achievements.SetBestPersistentData(AchievementKeys::GameScore, RoundToInt(score * 100));
    achievements.IncrementPersistentData(AchievementKeys::GamePlayed, 1);
}

void GameManager::OnFreeSkinEnd() {
    UIManager::Instance->ContinueGameOver();
    UIManager::Instance->ShowGameOverPanel(0);
}

void GameManager::BUTTON_ReturnHome() {
    // _leaving only moves forward, and both buttons work only from No. The first press therefore
    // shuts out the other button as well as a second press.
    if (_leaving != Leaving::No) return;
    if (!Switches().Leaderboard) return LeaveAfterInterstitial("return_home");
    _leaving = Leaving::Leaderboard;
    UIManager::Instance->references.GameOverPanel->SetActive(false);
    LeaderboardManager::Instance->ShowLeaderBoard(Save::GetLastSessionStars());
}

void GameManager::ReturnHomeAfterLeaderboard() {
    // Relies on the order of the enumerators: No and Leaderboard pass, Advertisement and Paid do
    // not. A new state has to be inserted with this in mind.
    if (_leaving <= Leaving::Leaderboard) LeaveAfterInterstitial("return_home_leaderboard");
}

void GameManager::LeaveAfterInterstitial(const std::string& placement) {
    // Set before the advertisement is asked for, so that presses made while it is up change
    // nothing.
    _leaving = Leaving::Advertisement;
    if (Switches().FSBeforeCollect) return ReturnHome();
    _rewardedIs->ShowAd(Bind(*this, [this](bool) { ReturnHome(); }), placement);
}

void GameManager::BUTTON_CollectX2() {
    if (_leaving != Leaving::No) return;
    _leaving = Leaving::Advertisement;
    TamblorBridge::ShowRewardedVideo(Bind(*this, [this](bool watched) { ReturnHomeAndDoubleCollect(watched); }),
                                     "GameOver_X2");
}

void GameManager::ReturnHomeAndDoubleCollect(bool watched) {
    if (watched) {
        Log::Info("ADD : {}x2", Save::GetLastSessionStars());
        AddCoins(2 * Save::GetLastSessionStars());
        Tamblor::TrackCustomEvent("RV_COLLECT");
    }
    // A video that was not watched still leads home, with the plain stars.
    ReturnHome();
}

void GameManager::ReturnHome() {
    _leaving = Leaving::Paid;
    AddCoins(Save::GetLastSessionStars());
    StartRoutine(Leave());
}

Routine GameManager::Leave() {
    // The list is emptied before the kills, so that nothing they set off can change it under the
    // loop. Handles whose character has gone are skipped.
    for (const auto& contestant : std::exchange(SpawnManager::Instance->Players, {})) {
        if (contestant) contestant->KillPlayer(false);
    }
    SoundManager::Instance->StopSound(&Sounds::GameAmbianceFX);
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    SoundManager::Instance->StopAll();
    Scenes::Load(HomeSceneName());
}

}  // namespace frelm
