/*
 * Loads the SDK's settings through the shared loader, which calls Read and caches the result for
 * the run.
 */
#include "sdk/utilities/ZarquenSettings.h"

#include "sdk/utilities/SettingsAsset.h"

namespace frelm {

const ZarquenSettings* ZarquenSettings::Get(bool forceReload) {
    return LoadSettingsAsset<ZarquenSettings>("ZarquenSettings", forceReload);
}

ZarquenSettings ZarquenSettings::Read(const JsonReader& asset) {
    // Only VerboseLog has a default to fall back on.
    return {.NoAdsBundleId = asset["NoAdsBundleId"].As<std::string>(), .VerboseLog = asset.Or("VerboseLog", false)};
}

}  // namespace frelm
