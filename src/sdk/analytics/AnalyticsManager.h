#pragma once

#include <optional>

#include "sdk/analytics/AnalyticsRecords.h"
#include "sdk/utilities/SharedEvent.h"

// The SDK's analytics events. Any thread may join and raise them.
namespace frelm::AnalyticsManager {

using AdEvent = SharedEvent<const AdInfo&>;

// The life of one format's advertisements.
struct AdEvents {
    AdEvent loadRequest;
    AdEvent loaded;
    AdEvent shown;
    AdEvent adReview;
    AdEvent clicked;
    AdEvent closed;
};

AdEvents& EventsOf(AdFormat format);

inline AdEvent& OnInterstitialLoadRequestEvent() {
    return EventsOf(AdFormat::Interstitial).loadRequest;
}
inline AdEvent& OnInterstitialLoadedEvent() {
    return EventsOf(AdFormat::Interstitial).loaded;
}
inline AdEvent& OnInterstitialShownEvent() {
    return EventsOf(AdFormat::Interstitial).shown;
}
inline AdEvent& OnInterstitialAdReviewEvent() {
    return EventsOf(AdFormat::Interstitial).adReview;
}
inline AdEvent& OnInterstitialClickedEvent() {
    return EventsOf(AdFormat::Interstitial).clicked;
}
inline AdEvent& OnInterstitialDismissedEvent() {
    return EventsOf(AdFormat::Interstitial).closed;
}

inline AdEvent& OnRewardedVideoLoadRequestEvent() {
    return EventsOf(AdFormat::RewardedVideo).loadRequest;
}
inline AdEvent& OnRewardedVideoLoadedEvent() {
    return EventsOf(AdFormat::RewardedVideo).loaded;
}
inline AdEvent& OnRewardedVideoShownEvent() {
    return EventsOf(AdFormat::RewardedVideo).shown;
}
inline AdEvent& OnRewardedVideoAdReviewEvent() {
    return EventsOf(AdFormat::RewardedVideo).adReview;
}
inline AdEvent& OnRewardedVideoClickedEvent() {
    return EventsOf(AdFormat::RewardedVideo).clicked;
}
inline AdEvent& OnRewardedVideoClosedEvent() {
    return EventsOf(AdFormat::RewardedVideo).closed;
}

SharedEvent<const GameFinishedInfo&>& OnGameFinishedEvent();
SharedEvent<const ImpressionInfo&>& OnImpressionTrackedEvent();
SharedEvent<const PerformanceMetricsInfo&>& OnTrackPerformanceMetricsEvent();
SharedEvent<const AttributionInfo&>& OnAttributionChangedEvent();

// Nothing until an attribution provider has reported.
std::optional<AttributionInfo> GetAttributionData();
void ReportAttribution(const AttributionInfo& attribution);

// Counts the launch and opens its session. Once a run; this and the two below are for the main thread.
void TrackLaunch();
// Counts the game, and times it and its frames.
void TrackGameStarted();
void TrackGameFinished(bool won, float score);

}  // namespace frelm::AnalyticsManager
