/*
 * Supplies the two frame limits by which AnalyticsManager's watch sorts slow frames; without the
 * asset the watch still times games but counts no frames.
 */
#include "sdk/analytics/AnalyticsSettings.h"

#include "sdk/utilities/SettingsAsset.h"
#include "sdk/utilities/ZarquenLog.h"

namespace frelm {

const AnalyticsSettings* AnalyticsSettings::Load() {
    const auto* settings = LoadSettingsAsset<AnalyticsSettings>("TKSettings/AnalyticsSettings");
    if (!settings) {
        ZarquenLog::LogError(ZarquenLog::Module::Analytics, "AnalyticsSettings",
                             "Please refresh the Tamblor Settings.");
    }
    return settings;
}

AnalyticsSettings AnalyticsSettings::Read(const JsonReader& asset) {
    // Both are whole milliseconds in the asset, so 50 there means a limit of 50 ms.
    return {.badFrame = std::chrono::milliseconds(asset["badFrameMilliseconds"].As<int>()),
            .terribleFrame = std::chrono::milliseconds(asset["terribleFrameMilliseconds"].As<int>())};
}

}  // namespace frelm
