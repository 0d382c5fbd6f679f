#pragma once

#include "sdk/RemoteRecord.h"
#include "sdk/mediation/MediationType.h"

namespace frelm::Zarquen::Ads::Mediation {

// The remote item that names a mediation.
struct MediationConfig {
    static constexpr std::string_view TypeName = "MediationConfig";

    std::string mediation;

    void Read(const RemoteItem& item) { item.Field("mediation", mediation); }
    std::optional<MediationType> GetMediationType() const { return ParseMediationType(mediation); }
};

// The remote item with the number of advertisements to keep loaded. Less than 1 means the default.
struct AdMobConfig {
    static constexpr std::string_view TypeName = "AdMobConfig";

    int interstitialBufferSize = 0;
    int rewardedVideoBufferSize = 0;

    void Read(const RemoteItem& item) {
        item.Field("interstitialBufferSize", interstitialBufferSize);
        item.Field("rewardedVideoBufferSize", rewardedVideoBufferSize);
    }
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
