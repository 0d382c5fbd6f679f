/*
 * Stands between a match and its interstitial. A request either goes straight to the ad, is
 * answered without one, or takes the long way: ShowAd stores the callback, Announce shows the
 * popup for its set time and then opens the ad, and CloseRewardIs pays the coins, hides the popup
 * and answers the caller.
 */
#include "game/offers/RewardedIS.h"

#include "engine/ui/Text.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/home/HomeManager.h"
#include "game/match/GameManager.h"
#include "sdk/Tamblor.h"

namespace frelm {

void RewardedIS::OnCreate() {
    references.container->SetActive(false);
}

void RewardedIS::ShowAd(Callback callback, const std::string& placement) {
    if (!callback) callback = [](bool) {};
    if (_pending) return callback(false);

    const RewardedISConfig& config = _remoteConfigsLoader->RewardedInterstitialConfig;
    if (!config.IsEnabled) return Tamblor::ShowInterstitial(std::move(callback), false, placement);
    if (!(Tamblor::IsPremium() ? config.IsDisplayedForNoAds : Tamblor::InterstitialCanBeShown())) return callback(true);

    _pending = true;
    _callback = std::move(callback);
    StartRoutine(Announce(placement));
}

Routine RewardedIS::Announce(std::string placement) {
    references.rewardValue->SetText(_remoteConfigsLoader->RewardedInterstitialConfig.RewardValue);
    references.container->SetActive(true);
    const Seconds duration{_remoteConfigsLoader->RewardedInterstitialConfig.PopupDuration};
    co_await duration;
    Tamblor::ShowInterstitial(Bind(*this, [this](bool shown) { CloseRewardIs(shown); }), false, placement);
}

void RewardedIS::CloseRewardIs(bool success) {
    GameManager::AddCoins(_remoteConfigsLoader->RewardedInterstitialConfig.RewardValue);
    if (HomeManager::Instance) HomeManager::Instance->UpdateCoins();
    references.container->SetActive(false);
    references.playCoinParticle();
    // Both fields are cleared before the callback runs, so a callback that asks for the next ad at
    // once is not refused as pending.
    _pending = false;
    if (const Callback callback = std::exchange(_callback, nullptr)) callback(success);
}

}  // namespace frelm
