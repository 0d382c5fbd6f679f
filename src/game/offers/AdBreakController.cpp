/*
 * Counts the player's kills and, after enough of them, announces an advertising break. Open shows
 * either the full-screen window or a sliding panel with a countdown. When the countdown ends, the
 * panel closes and the interstitial is requested, and the reward window follows if it was shown.
 * The flag _adBreakIncomming spans the time from Open to Close and prevents a second break from
 * starting.
 */
#include "game/offers/AdBreakController.h"

#include "engine/ui/RectTransform.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"
#include "game/offers/AdBreakFSWindow.h"
#include "game/offers/AdBreakRewardWindow.h"
#include "game/offers/Counter.h"
#include "sdk/Tamblor.h"

namespace frelm {
namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float CountdownSeconds = 5;

}  // namespace

bool AdBreakController::IsPlayerInPlay() {
    return !GameManager::Instance->IsDecided() && !Player().Dead();
}

const AdBreakConfig& AdBreakController::Config() const {
    return _remoteConfigsLoader->AdBreakConfig;
}

void AdBreakController::OnCreate() {
    if (!Config().IsEnabled) return;
    if (Config().UseFSApproach) return references.adBreakFSWindow->Initialize();
    SlideTo(HiddenX);
}

void AdBreakController::OnFirstFrame() {
    if (!Config().IsEnabled || !GameManager::Instance) return;
    GameManager::Instance->OnEnemyKilled.Subscribe(*this, [this] { OnEnemyKilled(); });
    GameManager::Instance->OnGameOver.Subscribe(*this, [this] { OnGameOver(); });
}

void AdBreakController::OnEnemyKilled() {
    ++_killsCounter;
    // The kill is already counted by now. With 3 required but no advertisement ready until the
    // fifth, the break opens at the fifth.
    if (_adBreakIncomming || !Tamblor::InterstitialCanBeShown() || !Tamblor::IsInterstitialAvailable()) return;
    if (!IsPlayerInPlay()) return Close();
    if (_killsCounter < Config().RequiredKills) return;
    Open();
    // Kills made during the break count towards the next one.
    _killsCounter = 0;
}

void AdBreakController::Open() {
    if (!Config().IsEnabled) return;
    _adBreakIncomming = true;
    if (Config().UseFSApproach) return references.adBreakFSWindow->ShowWindow();
    SlideTo(ShownX);
    references.counter->StartCountdown(CountdownSeconds, [this] { CoutdownEnded(); });
}

void AdBreakController::Close() {
    _adBreakIncomming = false;
    references.counter->StopCountdown();
    references.rewardWindow->Hide();
    if (Config().UseFSApproach) {
        references.adBreakFSWindow->HideWindow(true, false);
    } else {
        SlideTo(HiddenX);
    }
}

void AdBreakController::CoutdownEnded() {
    Close();
    // The player may have died or the match been decided during the countdown, so this is asked
    // again.
    if (IsPlayerInPlay())
        Tamblor::ShowInterstitial(Bind(*this, [this](bool shown) { OnComplete(shown); }), false, Placement);
}

void AdBreakController::OnComplete(bool completed) {
    if (completed) references.rewardWindow->Show();
}

void AdBreakController::SlideTo(float x) {
    RectTransform& panel = *Object().Get<RectTransform>();
    // Open and Close can follow each other within half a second, and two slides would pull the
    // panel both ways.
    _slide.Kill();
    _slide = panel.MoveTo({x, panel.position.y}, SlideSeconds).InRealTime();
}

}  // namespace frelm
