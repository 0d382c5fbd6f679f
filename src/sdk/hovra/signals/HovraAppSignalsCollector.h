/*
 * Declares the collector whose fields are partly a snapshot from construction and partly counters
 * of the running session. It has no lock, so its owner must keep calls from overlapping.
 */
#pragma once

#include "sdk/analytics/AnalyticsRecords.h"
#include "sdk/hovra/signals/HovraSignalsRecords.h"
#include "sdk/utilities/Extensions.h"

namespace frelm::Zarquen::HOVRA::Internal {

// The signals about the installation, the session and its games. Making one stores the start of the session.
class HovraAppSignalsCollector {
public:
    HovraAppSignalsCollector();

    void OnGameFinished(const GameFinishedInfo& game);
    // The latest report replaces the one before; frames are not summed.
    void OnPerformanceMetrics(const PerformanceMetricsInfo& metrics) { _perfMetrics = metrics; }
    void OnAttributionChanged(const AttributionInfo& attribution);
    void StoreAttribution() const;

    // Not const, because it may fill in _attributionUserId on the way.
    void AddSignals(Json& signals);

private:
    const std::string& AttributionUserId();

    // Must stay above SessionStartDate, which is made from it.
    DateTimeExtension::DateTime _startTime;
    std::string EngineVersion;
    std::string TkVersion;
    std::string FirstAppLaunchDate;
    std::string PlexaUserId;
    std::string SessionStartDate;
    std::string PreviousSessionStartDate;
    int AppOpenCountSinceInstall;
    int PlayTime = 0;  // seconds
    int GameWonCount = 0;
    PerformanceMetricsInfo _perfMetrics;
    HovraAttributionData _attributionData;
    std::string _attributionUserId;
    // The stored count at construction, from which the session's own games are reckoned.
    int _initialGameCount;
};

}  // namespace frelm::Zarquen::HOVRA::Internal
