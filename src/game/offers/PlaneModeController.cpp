/*
 * Holds back match starts while the player is offline, and can watch the connection during a
 * match. TryStartGame queues each start, then either opens the popup or runs the queue; a
 * successful retry or a no-ads purchase closes the popup and runs what was held. The in-match
 * watch shares that popup and adds callbacks for loss and return. Until the SDK has delivered the
 * config, nothing is held back.
 */
#include "game/offers/PlaneModeController.h"

#include <cmath>

#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/Controls.h"
#include "kit/SingletonMB.h"
#include "sdk/Tamblor.h"
#include "sdk/analytics/AnalyticsStorageHelper.h"
#include "sdk/utilities/ZarquenSettings.h"

namespace frelm::Zarquen::Distribution {
namespace {

int GameCount() {
    return AnalyticsStorageHelper::Instance().GetGameCount();
}

void Track(const char* eventName) {
    Tamblor::TrackCustomEvent(eventName, Json::Object{{"Game_count", std::to_string(GameCount())}}, "custom",
                              {AnalyticsProvider::GameAnalytics, AnalyticsProvider::ZarquenAnalytics});
}

}  // namespace

void PlaneModeController::OnCreate() {
    // A second controller leaves before it registers for purchases or initialisation.
    if (!BecomeRunLong(*this, Instance)) return Log::Warning("Two Plane Mode Controllers present in scene.");
    _popupTryAgainButtonAnchoredPos = references.popupTryAgainButton->Box().position;
    references.noAdsPurchaseNotAvailable->SetActive(false);
    references.popUpBlocker->SetActive(false);
    Tamblor::RegisterPurchaseDelegate(*this);
    Tamblor::SubscribeOnInitFinishedEvent(*this, [this](const TamblorInitCallbackResult&) { OnTamblorInitFinished(); });
}

void PlaneModeController::OnDestroy() {
    Tamblor::UnregisterPurchaseDelegate(*this);
}

void PlaneModeController::OnTamblorInitFinished() {
    if (Tamblor::IsPremium()) return Object().Destroy();
    _config = Tamblor::GetItemOrDefault<PlaneModeConfig>();
    Tamblor::UnSubscribeOnInitFinishedEvent(*this);
}

void PlaneModeController::OnInitializeSuccess() {
    if (Tamblor::IsPremium()) Object().Destroy();
}

bool PlaneModeController::IsInForce() const {
    // An empty config means not in force, and testing it first guards the reads that follow.
    return _config && _config->PlaneModeEnabled && GameCount() >= _config->AllowedGames && !Tamblor::IsPremium();
}

bool PlaneModeController::OffersNoAds() const {
    // Needs a config. Watch may call this because it is only started after IsInForce has held.
    return _config->ShowNoAdsButton && Tamblor::IsPurchasingAvailable();
}

void PlaneModeController::TryStartGame(Action onStart) {
    // With no controller, as after a premium player's was destroyed, the match starts directly.
    if (!Instance) {
        if (onStart) onStart();
        return;
    }
    if (onStart) Instance->_started.push_back(std::move(onStart));
    if (Instance->IsInForce() && !Device::IsOnline()) {
        Instance->ShowPopup("offline_mode_popup", false);
    } else {
        Instance->RunPendingStarts();
    }
}

void PlaneModeController::RunPendingStarts() {
    // The list is emptied before the calls, so a start that queues another does not change the
    // list being walked.
    for (const Action& start : std::exchange(_started, {})) start();
}

void PlaneModeController::ShowPopup(const char* eventName, bool withNoAdsButton) {
    Track(eventName);
    references.popupNoAdsButton->Object().SetActive(withNoAdsButton);
    references.popUpBlocker->SetActive(true);
}

void PlaneModeController::HidePopupWithCallbacks() {
    Track("offline_mode_ingame_popup_off");
    _isInGamePopupOpen = false;
    references.popUpBlocker->SetActive(false);
    // Called through a copy, because the callback may unregister and so clear the field while it
    // runs.
    if (const Action reconnected = _onInGameReconnection) reconnected();
    RunPendingStarts();
}

void PlaneModeController::ManualRetryConnection() {
    _isCurrentlyOnline = Device::IsOnline();
    if (_isCurrentlyOnline) return HidePopupWithCallbacks();
    // Two shakes at once would both write the button's position.
    _shake.Stop();
    _shake = StartRoutine(Shake());
}

Routine PlaneModeController::Shake() {
    constexpr float Duration = 0.5f;
    constexpr float Period = 0.15f;
    constexpr float Amplitude = 40;
    Vec2& position = references.popupTryAgainButton->Box().position;
    for (float t = 0; t < Duration; t += Time::RealDelta()) {
        // A cosine that dies away, measured from the stored position: the offset is 40 at the
        // start, about -34 at 0.075 s and 28 at 0.15 s. Real time keeps it moving while game time
        // is stopped.
        position.x = _popupTryAgainButtonAnchoredPos.x + Amplitude * std::cos(2 * Pi * t / Period) * (1 - t / Duration);
        co_await NextFrame{};
    }
    // The loop ends on an arbitrary frame, so the button is put back exactly.
    position = _popupTryAgainButtonAnchoredPos;
}

void PlaneModeController::NoAdsPurchaseTry() {
    references.noAdsPurchaseNotAvailable->SetActive(!Device::IsOnline());
}

bool PlaneModeController::OnPurchaseComplete(const ProductInfo& product, PurchaseValidation) {
    const ZarquenSettings* settings = ZarquenSettings::Get();
    if (!settings) Log::Error("[NoAdsButton] Couldn't find ZarquenSettings.");
    if (!settings || product.id != settings->NoAdsBundleId) return false;

    Tamblor::UnregisterPurchaseDelegate(*this);
    // Held starts and the reconnection callback run before the object is destroyed, or they would
    // be lost with it.
    HidePopupWithCallbacks();
    _watch.Stop();
    Object().Destroy();
    return true;
}

void PlaneModeController::RegisterToInGameDisconnection(Action onDisconnected, Action onReconnected) {
    if (!Instance || !Instance->IsInForce() || !Instance->_config->InGamePopupEnabled) return;
    Instance->_onInGameDisconnection = std::move(onDisconnected);
    Instance->_onInGameReconnection = std::move(onReconnected);
    // A repeated registration replaces the callbacks but keeps the watch already running.
    if (!Instance->_watch) Instance->_watch = Instance->StartRoutine(Instance->Watch());
}

void PlaneModeController::UnregisterFromInGameDisconnection() {
    // Does not ask IsInForce: a player who has become premium since registering still needs the
    // watch stopped.
    if (!Instance || !Instance->_config || !Instance->_config->InGamePopupEnabled) return;
    // Comes before the callbacks are cleared, so whoever was told of the loss also hears of the
    // return.
    if (Instance->_isInGamePopupOpen) Instance->HidePopupWithCallbacks();
    Instance->_watch.Stop();
    Instance->_onInGameDisconnection = nullptr;
    Instance->_onInGameReconnection = nullptr;
}

// It takes two checks in a row to count as offline, so a blip passes unnoticed.
Routine PlaneModeController::Watch() {
    for (;;) {
        const bool wasOnline = std::exchange(_isCurrentlyOnline, Device::IsOnline());
        // For checks that read online, offline, offline, only the third is a loss, and the popup
        // opens there.
        const bool lost = !wasOnline && !_isCurrentlyOnline;
        if (lost && !_isInGamePopupOpen) {
            _isInGamePopupOpen = true;
            ShowPopup("offline_mode_ingame_popup_on", OffersNoAds());
            if (const Action disconnected = _onInGameDisconnection) disconnected();
        } else if (!wasOnline && !lost && _isInGamePopupOpen && !OffersNoAds()) {
            HidePopupWithCallbacks();
        }
        // While offline the shorter default interval applies, 1 second against 3, so a return is
        // noticed sooner. The pause is in real time and passes even when the game is stopped.
        const RealSeconds pause{lost ? _config->AutoReconnectInterval : _config->CheckConnectionInterval};
        co_await pause;
    }
}

}  // namespace frelm::Zarquen::Distribution
