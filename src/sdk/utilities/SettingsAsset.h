#pragma once

#include <optional>
#include <string>

#include "engine/scene/Run.h"
#include "engine/storage/Resources.h"

namespace frelm {

// The run's one Settings, read by Settings::Read from the asset `path`.json on first use. Null when there is no such
// asset, and the next call looks again; one that is invalid throws a DataError.
template <class Settings>
const Settings* LoadSettingsAsset(const std::string& path, bool forceReload = false) {
    auto& cached = Run::State<std::optional<Settings>>();
    if (!cached || forceReload) {
        const std::string name = path + ".json";
        if (!Resources::LoadIfThere(name, [&cached](const JsonReader& asset) { cached = Settings::Read(asset); }))
            return nullptr;
    }
    return &*cached;
}

// As above, for an asset that has to be there.
template <class Settings>
const Settings& RequireSettingsAsset(const std::string& path) {
    const Settings* settings = LoadSettingsAsset<Settings>(path);
    if (!settings) throw DataError("the asset " + Resources::Path(path) + ".json is missing");
    return *settings;
}

}  // namespace frelm
