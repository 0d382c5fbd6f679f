/*
 * Takes the facts that stay fixed for a session once, at construction, and adds the counts that
 * change when AddSignals asks for them. Finished games and performance reports are kept in memory
 * alone. Attribution is kept in memory too, and reaches Preferences only through StoreAttribution,
 * which lets the owner choose the thread and moment for writing.
 */
#include "sdk/hovra/signals/HovraAppSignalsCollector.h"

#include "engine/platform/Device.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/AnalyticsSessionManager.h"
#include "sdk/analytics/AnalyticsStorageHelper.h"
#include "sdk/analytics/AnalyticsUserIdHelper.h"
#include "sdk/hovra/HovraVersion.h"
#include "sdk/utilities/ZarquenConfig.h"

namespace frelm::Zarquen::HOVRA::Internal {
namespace {

using DateTimeExtension::ToIsoFormat;
using DictionaryExtension::AddIfNotNull;

constexpr const char* SessionStartKey = "session_start_date_key";
constexpr const char* AttributionKey = "attribution_data_key";

}  // namespace

// Members are set in the order of their declaration, so _startTime is ready when SessionStartDate
// is made from it. PreviousSessionStartDate is read here, before the body overwrites its key.
HovraAppSignalsCollector::HovraAppSignalsCollector()
    : _startTime(DateTimeExtension::UtcNow()),
      EngineVersion(Device::AppVersion()),
      TkVersion(ZarquenConfig::Version()),
      PlexaUserId(AnalyticsUserIdHelper::GetUserId()),
      SessionStartDate(ToIsoFormat(_startTime)),
      PreviousSessionStartDate(Preferences::GetString(SessionStartKey)),
      AppOpenCountSinceInstall(AnalyticsStorageHelper::Instance().GetAppLaunchCount()),
      _attributionData(LoadRecord<HovraAttributionData>(AttributionKey)),
      _initialGameCount(AnalyticsStorageHelper::Instance().GetGameCount()) {
    // Without a known first launch the date stays empty.
    if (const auto date = AnalyticsStorageHelper::Instance().GetFirstLaunchDate())
        FirstAppLaunchDate = ToIsoFormat(*date);
    // Done last: stored any earlier, this session's start would be read back as the previous one.
    Preferences::SetString(SessionStartKey, SessionStartDate);
}

void HovraAppSignalsCollector::OnGameFinished(const GameFinishedInfo& game) {
    if (game.won) ++GameWonCount;
    // Each game is cut to whole seconds before it is added, so two games of 1,900 milliseconds
    // make 2 seconds, not 3.
    PlayTime += game.durationMilliseconds / HovraSignalsConstants::MILLIS_PER_SECOND;
}

void HovraAppSignalsCollector::OnAttributionChanged(const AttributionInfo& attribution) {
    // The whole record is replaced, so a value that the new attribution lacks does not survive
    // from the old one.
    _attributionData = {.Network = attribution.network,
                        .Campaign = attribution.campaign,
                        .CostType = attribution.costType,
                        .CostAmount = attribution.costAmount,
                        .CostCurrency = attribution.costCurrency};
}

void HovraAppSignalsCollector::StoreAttribution() const {
    Preferences::SetString(AttributionKey, _attributionData.Stored().Dump());
}

const std::string& HovraAppSignalsCollector::AttributionUserId() {
    // The id may not be known yet, so an empty one is asked for again at the next send. Once found
    // it is kept for the rest of the run.
    if (_attributionUserId.empty())
        _attributionUserId = AnalyticsManager::GetAttributionData().value_or(AttributionInfo()).userId;
    return _attributionUserId;
}

void HovraAppSignalsCollector::AddSignals(Json& signals) {
    const AnalyticsSession session = AnalyticsSessionManager::Instance().Session();
    const int gameCount = AnalyticsStorageHelper::Instance().GetGameCount();
    // Taken from the wall clock, which may be set back during a session; the negative span that
    // results is raised to 0 below.
    const auto elapsed = std::chrono::floor<std::chrono::seconds>(DateTimeExtension::UtcNow() - _startTime);

    AddIfNotNull(signals, HovraSignalsConstants::EngineVersionKey, EngineVersion);
    AddIfNotNull(signals, "tamkit_version", TkVersion);
    signals["plugin_version"] = HovraVersion::Plugin;
    AddIfNotNull(signals, "session_id", session.id);
    AddIfNotNull(signals, "install_date", FirstAppLaunchDate);
    AddIfNotNull(signals, "session_start_date", SessionStartDate);
    AddIfNotNull(signals, "prev_session_start_date", PreviousSessionStartDate);
    signals["app_open_count_since_install"] = AppOpenCountSinceInstall;
    signals["session_count_since_install"] = session.count;
    AddIfNotNull(signals, "plexa_user_id", PlexaUserId);
    AddIfNotNull(signals, "mmp_id", AttributionUserId());
    signals["game_count_since_install"] = gameCount;
    // The games of this session: a start at 40 and a count of 43 now give 3.
    signals["game_count"] = gameCount - _initialGameCount;
    signals["perf_metrics"] =
        Json::Object{{"bad_frames", _perfMetrics.badFrames}, {"terrible_frames", _perfMetrics.terribleFrames}};
    signals["game_count_success"] = GameWonCount;
    signals["play_time"] = PlayTime;
    // Time since construction, with or without a game running, whereas "play_time" sums the
    // finished games.
    signals["total_time"] = std::max<std::int64_t>(elapsed.count(), 0);
    signals["attribution"] = _attributionData.Signal();
}

}  // namespace frelm::Zarquen::HOVRA::Internal
