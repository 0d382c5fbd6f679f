/*
 * Reads the house advertisements in the asset's order and finds them by id. An empty asset is
 * refused while reading, because Find falls back to the first entry and FakeMediationAdapter
 * divides by the size of the list.
 */
#include "sdk/mediation/HouseAds.h"

#include <algorithm>

#include "sdk/utilities/SettingsAsset.h"

namespace frelm {

const HouseAds& HouseAds::Get() {
    return RequireSettingsAsset<HouseAds>("TKSettings/HouseAds");
}

HouseAds HouseAds::Read(const JsonReader& asset) {
    HouseAds ads;
    for (const JsonReader& entry : asset.Items()) {
        HouseAd& ad = ads.all.emplace_back();
        entry.Read("id", ad.id);
        entry.Read("title", ad.title);
        entry.Read("text", ad.text);
        entry.Read("icon", ad.icon);
        entry.Read("color", ad.color);
    }
    if (ads.all.empty()) asset.Fail("is empty");
    return ads;
}

const HouseAd& HouseAds::Find(const std::string& id) const {
    const auto found = std::ranges::find(all, id, &HouseAd::id);
    return found != all.end() ? *found : all.front();
}

}  // namespace frelm
