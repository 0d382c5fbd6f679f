/*
 * Keeps two debug switches in the game's preferences, stored as integers. The debug page writes
 * them, and they are applied to the plugin when it is initialized.
 */
#pragma once

#include <string>

#include "engine/storage/Preferences.h"

// The plugin's stored debug switches.
namespace frelm::Zarquen::HOVRA::HovraPreferences {

// Renaming a key would lose the value already stored under it.
inline constexpr const char* TEST_ADS_KEY = "hovra_test_ads_enabled";
inline constexpr const char* DEBUG_MODE_KEY = "hovra_debug_mode_enabled";

inline bool GetBool(const std::string& key, bool fallback) {
    // Only 1 counts as true: a stored 2 reads as false, whatever the fallback.
    return Preferences::GetInt(key, fallback ? 1 : 0) == 1;
}
inline void SetBool(const std::string& key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

inline bool IsTestAdsEnabled() {
    return GetBool(TEST_ADS_KEY, false);
}
inline void SetTestAdsEnabled(bool enabled) {
    SetBool(TEST_ADS_KEY, enabled);
}
inline bool IsDebugModeEnabled() {
    return GetBool(DEBUG_MODE_KEY, false);
}
inline void SetDebugModeEnabled(bool enabled) {
    SetBool(DEBUG_MODE_KEY, enabled);
}

}  // namespace frelm::Zarquen::HOVRA::HovraPreferences

namespace frelm {
namespace HovraPreferences = Zarquen::HOVRA::HovraPreferences;
}  // namespace frelm
