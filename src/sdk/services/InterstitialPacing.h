#pragma once

#include <optional>

namespace frelm {

// Seconds of real time, but for `games`. A negative value stands for the SDK's default.
struct InterstitialConditions {
    int beforeFirst = -1;         // from the launch, while none has been shown since the install
    int beforeSessionFirst = -1;  // from the launch, in every other run
    int between = -1;
    int games = -1;  // begun since the last one
    int afterRewardedVideo = -1;
    float afterAppOpenAd = -1;
    int cumulativeBeforeFirst = -1;  // over all runs

    bool operator==(const InterstitialConditions&) const = default;
};

// Allows an interstitial when every one of the conditions is met.
class InterstitialPacing {
public:
    InterstitialConditions conditions;

    InterstitialPacing();

    bool AllowsOneNow() const;

    void OnGameStarted() { ++_gamesSinceInterstitial; }
    void OnInterstitialClosed();
    void OnRewardedVideoClosed();
    void OnAppOpenAdClosed();
    // Adds this run's time so far to that of the earlier ones.
    void StorePlayTime() const;

private:
    int _earlierSeconds;
    int _gamesSinceInterstitial = 0;
    std::optional<double> _lastInterstitial;
    std::optional<double> _lastRewardedVideo;
    std::optional<double> _lastAppOpenAd;
};

}  // namespace frelm
