/*
 * Keeps the current session behind a mutex, for readers on other threads.
 */
#include "sdk/analytics/AnalyticsSessionManager.h"

#include "engine/scene/Run.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/UniqueId.h"

namespace frelm {

AnalyticsSessionManager& AnalyticsSessionManager::Instance() {
    return Run::SharedState<AnalyticsSessionManager>();
}

AnalyticsSession AnalyticsSessionManager::Session() const {
    const std::scoped_lock lock(_mutex);
    return _session;
}

void AnalyticsSessionManager::Open() {
    constexpr const char* CountKey = "Tamblor_SessionCount";
    // Added before it is read back, so the session counts itself: a stored 4 becomes 5, and
    // `count` is 5.
    Preferences::AddInt(CountKey, 1);
    const std::scoped_lock lock(_mutex);
    _session = {.id = NewUniqueId(), .count = Preferences::GetInt(CountKey)};
}

}  // namespace frelm
