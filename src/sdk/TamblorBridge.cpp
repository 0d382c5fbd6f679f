/*
 * Narrows the SDK's calls to what this game needs, and remembers for the run whether the banner
 * has been asked for.
 */
#include "sdk/TamblorBridge.h"

#include "engine/scene/Run.h"

namespace frelm::TamblorBridge {
namespace {

struct State {
    bool bannerShown = false;
};

}  // namespace

void ShowRewardedVideo(Tamblor::ResultCallback callback, const std::string& rewardedType) {
    if (IsRewardedVideoAvailable()) return Tamblor::ShowRewardedVideo(std::move(callback), rewardedType);
    if (callback) callback(false);
}

void SetInterstitialAdsDisplayConditions(int delayBeforeFirstFS, int delay, int nbGames) {
    Tamblor::SetInterstitialAdsDisplayConditions(delayBeforeFirstFS, delay, nbGames, -1, -1, -1, -1);
}

void ShowBanner() {
    // The exchange sets the flag and yields its old value, so a second call finds true and asks
    // for nothing.
    if (!std::exchange(Run::State<State>().bannerShown, true)) Tamblor::ShowBanner();
}

void HideBanner() {
    Tamblor::HideBanner();
    Run::State<State>().bannerShown = false;
}

}  // namespace frelm::TamblorBridge
