/*
 * Keeps the mediation override in the preferences as its enum number, with a copy in the run's
 * state that spares later reads the preferences.
 */
#include "sdk/mediation/MediationConfig.h"

#include "engine/scene/Run.h"
#include "engine/storage/Preferences.h"

namespace frelm::Zarquen::Ads::Mediation::MediationConfigLocalCache {
namespace {

struct Cache {
    std::optional<MediationType> type;
};

}  // namespace

std::optional<MediationType> CachedMediation() {
    auto& type = Run::State<Cache>().type;
    if (!type && Preferences::HasKey(MediationCacheKey))
        type = static_cast<MediationType>(Preferences::GetInt(MediationCacheKey));
    return type;
}

void SetCachedMediation(std::optional<MediationType> type) {
    // The copy and the preference change together; if the key stayed after clearing, the next read
    // would bring the old choice back.
    Run::State<Cache>().type = type;
    if (type) {
        Preferences::SetInt(MediationCacheKey, static_cast<int>(*type));
    } else {
        Preferences::DeleteKey(MediationCacheKey);
    }
}

}  // namespace frelm::Zarquen::Ads::Mediation::MediationConfigLocalCache
