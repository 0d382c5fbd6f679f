#pragma once

#include "game/skins/Skin.h"

namespace frelm {

// On the root of a tile of the home screen's map. The tile runs from z = 0 for Ground's local z scale, with its top at
// y = 0, and keeps 5 units on either side of x = 0 clear for the path.
class HomeMapElement : public Component {
public:
    struct References {
        SceneObject* Ground = nullptr;
    } references;
};

// A dressing for the planet and the home screen. The entry with the empty id is the fallback.
struct PlanetSkin {
    struct ECSSkinData {
        int randomWeight = 1;
        Template ECSSkinPrefab;
    };

    std::string id;
    Skin::SkinUnlockMode unlockMode = Skin::SkinUnlockMode::Free;
    Sprite Icon;
    int PriceAchievement = 0;
    int PriceRaw = 0;
    MaterialPtr PlanetMaterial;
    MaterialPtr HomePlanetMat;
    Template HomeSkinPrefab;  // scenery round a figure that stands at its origin, on top of a globe of radius 6
    Template HomeMap;
    Color HomeTextColor;
    std::vector<ECSSkinData> ECSSkinDatas;
    Template TrailEffectPrefab;
    std::vector<Template> ParticleEffectsPrefabs;
    int density = 50;

    bool IsFree() const { return unlockMode == Skin::SkinUnlockMode::Free; }
    int Price() const;
    bool IsUnlocked() const;
    void Unlock() const;
};

}  // namespace frelm
