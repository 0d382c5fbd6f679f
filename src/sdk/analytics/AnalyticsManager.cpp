/*
 * Holds the analytics events and raises those for attribution and finished games. TrackLaunch
 * comes first in a run; then each game goes from TrackGameStarted, which starts the watch, to
 * TrackGameFinished, which stops it and raises the result, then the frame counts. The events and
 * the attribution are shared between threads, while the watch belongs to the main thread.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include <array>
#include <chrono>
#include <cmath>

#include "engine/scene/Run.h"
#include "engine/scene/Time.h"
#include "sdk/analytics/AnalyticsSessionManager.h"
#include "sdk/analytics/AnalyticsSettings.h"
#include "sdk/analytics/AnalyticsStorageHelper.h"
#include "sdk/analytics/AnalyticsUserIdHelper.h"

namespace frelm::AnalyticsManager {
namespace {

struct Events {
    // Indexed by AdFormat, with the size taken from Banner as the last value; a format added after
    // it must move this bound.
    std::array<AdEvents, static_cast<std::size_t>(AdFormat::Banner) + 1> ads;
    SharedEvent<const GameFinishedInfo&> gameFinished;
    SharedEvent<const ImpressionInfo&> impressionTracked;
    SharedEvent<const PerformanceMetricsInfo&> performanceMetrics;
    SharedEvent<const AttributionInfo&> attributionChanged;
};

struct Attribution {
    std::mutex mutex;
    std::optional<AttributionInfo> latest;
};

// Times a game in frames, and its frames by the wall clock.
class GameWatch {
public:
    GameWatch() {
        // Both handlers keep `this`, so the watch must stay at its address for as long as the run
        // raises them. A pause or resume drops the last frame's time, or the whole pause would
        // count as one terrible frame.
        Run::On(Run::Phase::EndOfFrame).Subscribe([this] { TimeFrame(); });
        Run::Paused().Subscribe([this](bool) { _lastFrame.reset(); });
    }

    void Start() {
        _startedAt = Time::RealNow();
        // Still holds the last frame of the previous game, and the time between games is no frame.
        // The counts in _metrics stay, as they add up over the run.
        _lastFrame.reset();
    }

    // The game's length in milliseconds.
    int Stop() {
        // Emptying the start also ends the frame timing. Without a start the length comes out as
        // about zero; 2.5 seconds give 2500.
        const double startedAt = std::exchange(_startedAt, std::nullopt).value_or(Time::RealNow());
        return static_cast<int>(std::lround((Time::RealNow() - startedAt) * std::milli::den));
    }

    const PerformanceMetricsInfo& Metrics() const { return _metrics; }

private:
    void TimeFrame() {
        if (!_startedAt || !_settings) return;
        const auto now = std::chrono::steady_clock::now();
        // The first frame after a reset is measured against itself, so it has length zero and only
        // sets the mark for the next.
        const auto length = now - std::exchange(_lastFrame, now).value_or(now);
        // The longer limit is tested first, so a frame counts once: with limits of 50 and 100 ms,
        // one of 120 ms is terrible and not also bad.
        if (length >= _settings->terribleFrame) {
            ++_metrics.terribleFrames;
        } else if (length >= _settings->badFrame) {
            ++_metrics.badFrames;
        }
    }

    const AnalyticsSettings* _settings = AnalyticsSettings::Load();
    std::optional<double> _startedAt;
    std::optional<std::chrono::steady_clock::time_point> _lastFrame;
    PerformanceMetricsInfo _metrics;
};

}  // namespace

AdEvents& EventsOf(AdFormat format) {
    return Run::SharedState<Events>().ads[static_cast<std::size_t>(format)];
}

SharedEvent<const GameFinishedInfo&>& OnGameFinishedEvent() {
    return Run::SharedState<Events>().gameFinished;
}

SharedEvent<const ImpressionInfo&>& OnImpressionTrackedEvent() {
    return Run::SharedState<Events>().impressionTracked;
}

SharedEvent<const PerformanceMetricsInfo&>& OnTrackPerformanceMetricsEvent() {
    return Run::SharedState<Events>().performanceMetrics;
}

SharedEvent<const AttributionInfo&>& OnAttributionChangedEvent() {
    return Run::SharedState<Events>().attributionChanged;
}

std::optional<AttributionInfo> GetAttributionData() {
    auto& state = Run::SharedState<Attribution>();
    const std::scoped_lock lock(state.mutex);
    return state.latest;
}

void ReportAttribution(const AttributionInfo& attribution) {
    {
        auto& state = Run::SharedState<Attribution>();
        const std::scoped_lock lock(state.mutex);
        state.latest = attribution;
    }
    // Raised after the lock is released, since a handler that calls GetAttributionData would
    // otherwise wait on the mutex its own thread holds.
    OnAttributionChangedEvent().Raise(attribution);
}

void TrackLaunch() {
    // Must come first: the ids made by the next two calls are seeded with the launch count, which
    // is read once, at the first id.
    AnalyticsStorageHelper::Instance().CountLaunch();
    AnalyticsSessionManager::Instance().Open();
    AnalyticsUserIdHelper::CreateIfNeeded();
}

void TrackGameStarted() {
    AnalyticsStorageHelper::Instance().CountGame();
    Run::State<GameWatch>().Start();
}

void TrackGameFinished(bool won, float score) {
    auto& watch = Run::State<GameWatch>();
    OnGameFinishedEvent().Raise({.won = won, .score = score, .durationMilliseconds = watch.Stop()});
    OnTrackPerformanceMetricsEvent().Raise(watch.Metrics());
}

}  // namespace frelm::AnalyticsManager
