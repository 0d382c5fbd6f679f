/*
 * Creates the installation's id once, and caches it for the run.
 */
#include "sdk/analytics/AnalyticsUserIdHelper.h"

#include "engine/scene/Run.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/UniqueId.h"

namespace frelm::AnalyticsUserIdHelper {
namespace {

constexpr const char* Key = "Tamblor_UserId";

struct Cache {
    std::mutex mutex;
    std::string id;
};

}  // namespace

std::string GetUserId() {
    auto& cache = Run::SharedState<Cache>();
    const std::scoped_lock lock(cache.mutex);
    // An empty result is not held on to: the next call looks again, and so finds the id that
    // CreateIfNeeded stores after its own first look.
    if (cache.id.empty()) cache.id = Preferences::GetString(Key);
    return cache.id;
}

void CreateIfNeeded() {
    if (GetUserId().empty()) Preferences::SetString(Key, NewUniqueId());
}

}  // namespace frelm::AnalyticsUserIdHelper
