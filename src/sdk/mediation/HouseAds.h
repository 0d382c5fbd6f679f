#pragma once

#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace frelm {

struct HouseAd {
    std::string id;
    std::string title;
    std::string text;
    std::string icon;
    Color color;
};

// The game's advertisements for itself. There is at least one.
struct HouseAds {
    std::vector<HouseAd> all;

    static const HouseAds& Get();
    static HouseAds Read(const JsonReader& asset);

    // The first, for an id that none has.
    const HouseAd& Find(const std::string& id) const;
};

}  // namespace frelm
