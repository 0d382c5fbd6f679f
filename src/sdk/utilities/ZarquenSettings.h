#pragma once

#include <string>

namespace frelm {

class JsonReader;

// What the SDK is told about this game.
struct ZarquenSettings {
    std::string NoAdsBundleId;  // the store's id of the no-ads product
    bool VerboseLog = false;

    // Null when the asset is missing.
    static const ZarquenSettings* Get(bool forceReload = false);
    static ZarquenSettings Read(const JsonReader& asset);
};

}  // namespace frelm
