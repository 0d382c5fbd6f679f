#pragma once

#include <string_view>

#include "game/skins/PlanetSkin.h"

namespace frelm {

// The entries of the asset skins.json, in its order.
struct SkinCatalogue {
    // Read on first use and kept for the run. Throws DataError when the asset is not fit to play with.
    static const SkinCatalogue& Shipped();

    std::vector<Skin> colors;
    std::vector<Skin> playerShapes;
    std::vector<Skin> botShapes;
    std::vector<PlanetSkin> planetSkins;

    // A colour or one of the player's shapes; null when there is none of that id.
    const Skin* Find(std::string_view id) const;
};

}  // namespace frelm
