#pragma once

#include "sdk/mediation/MediationType.h"

namespace frelm::Zarquen::Ads::Mediation {

// The remote item that names a mediation.
struct MediationConfig {
    std::string mediation;

    std::optional<MediationType> GetMediationType() const { return ParseMediationType(mediation); }
};

// The remote item with the number of advertisements to keep loaded. Less than 1 means the default.
struct AdMobConfig {
    int interstitialBufferSize = 0;
    int rewardedVideoBufferSize = 0;
};

// The mediation chosen in the debug menu, which holds over the remote item from the next run on.
namespace MediationConfigLocalCache {

inline constexpr const char* MediationCacheKey = "Tamblor.SelectedMediationType";

std::optional<MediationType> CachedMediation();
void SetCachedMediation(std::optional<MediationType> type);

}  // namespace MediationConfigLocalCache
}  // namespace frelm::Zarquen::Ads::Mediation

namespace frelm {
using Zarquen::Ads::Mediation::AdMobConfig;
using Zarquen::Ads::Mediation::MediationConfig;
namespace MediationConfigLocalCache = Zarquen::Ads::Mediation::MediationConfigLocalCache;
}  // namespace frelm
