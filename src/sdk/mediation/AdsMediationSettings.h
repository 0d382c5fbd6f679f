#pragma once

#include "sdk/utilities/SettingsAsset.h"

namespace frelm::Zarquen::Ads::Mediation {

inline constexpr const char* RESOURCES_PATH = "TKSettings/";

template <class Settings>
struct AdsMediationSettings {
    // Null when the asset is missing.
    static const Settings* Get() {
        return LoadSettingsAsset<Settings>(std::string(RESOURCES_PATH) + Settings::ASSET_NAME);
    }
};

}  // namespace frelm::Zarquen::Ads::Mediation
