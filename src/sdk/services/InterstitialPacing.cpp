/*
 * Decides whether an interstitial may be shown, from the real time since earlier advertisements
 * and the games begun since the last one. The On... methods note those moments in memory, so they
 * last for one run. Play time is carried over between runs in the preferences, and only until the
 * first interstitial has been counted.
 */
#include "sdk/services/InterstitialPacing.h"

#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/AnalyticsStorageHelper.h"

namespace frelm {
namespace {

constexpr const char* PlayTimeKey = "Tamblor_SecondsBeforeFirstInterstitial";

constexpr InterstitialConditions Defaults{.beforeFirst = 30,
                                          .beforeSessionFirst = 30,
                                          .between = 30,
                                          .games = 3,
                                          .afterRewardedVideo = 30,
                                          .afterAppOpenAd = 30,
                                          .cumulativeBeforeFirst = 0};

bool NoneShownYet() {
    return AnalyticsStorageHelper::Instance().GetShowCount(AdFormat::Interstitial) == 0;
}

// Something that has not happened in this run holds nothing back.
bool HasPassed(double seconds, std::optional<double> since) {
    return !since || Time::RealNow() - *since >= seconds;
}

}  // namespace

InterstitialPacing::InterstitialPacing() : _earlierSeconds(Preferences::GetInt(PlayTimeKey)) {}

bool InterstitialPacing::AllowsOneNow() const {
    using Conditions = InterstitialConditions;
    // Zero is a limit of its own and switches the wait off; only a negative value falls back. So
    // between = -1 means 30 seconds, and 0 means none.
    const auto limit = [this](auto field) { return conditions.*field >= 0 ? conditions.*field : Defaults.*field; };

    if (!HasPassed(limit(&Conditions::afterRewardedVideo), _lastRewardedVideo)) return false;
    if (!HasPassed(limit(&Conditions::afterAppOpenAd), _lastAppOpenAd)) return false;
    // After an interstitial in this run both limits must be met: by default, 40 seconds with 2
    // games is still too early.
    if (_lastInterstitial) {
        return HasPassed(limit(&Conditions::between), _lastInterstitial) &&
               _gamesSinceInterstitial >= limit(&Conditions::games);
    }
    const double now = Time::RealNow();
    if (!NoneShownYet()) return now >= limit(&Conditions::beforeSessionFirst);
    // With cumulativeBeforeFirst at 100 and 80 earlier seconds, 25 seconds into this run the total
    // of 105 is enough, but beforeFirst still refuses until 30.
    return now >= limit(&Conditions::beforeFirst) && _earlierSeconds + now >= limit(&Conditions::cumulativeBeforeFirst);
}

void InterstitialPacing::OnInterstitialClosed() {
    _lastInterstitial = Time::RealNow();
    _gamesSinceInterstitial = 0;
}

void InterstitialPacing::OnRewardedVideoClosed() {
    _lastRewardedVideo = Time::RealNow();
}

void InterstitialPacing::OnAppOpenAdClosed() {
    _lastAppOpenAd = Time::RealNow();
}

void InterstitialPacing::StorePlayTime() const {
    if (!NoneShownYet()) return;
    // Goes back to the earlier runs' total before adding this run's, so repeated calls do not
    // count time twice: with 80 earlier, storing at 25 gives 105, and again at 40 gives 120.
    Preferences::SetInt(PlayTimeKey, _earlierSeconds);
    Preferences::AddInt(PlayTimeKey, static_cast<int>(Time::RealNow()));
}

}  // namespace frelm
