#pragma once

#include "game/skins/Skin.h"

namespace frelm {

// A tile of the world map. It runs forward from its origin, for its ground's local z scale; its surface is at height 0.
class HomeMapElement : public Component {
public:
    struct References {
        SceneObject* Ground = nullptr;
    } references;
};

// Dresses the planet of a match and the home screen's background. The entry with the empty id is the fallback.
struct PlanetSkin {
    struct ECSSkinData {
        int randomWeight = 1;
        Template ECSSkinPrefab;
    };

    // HomeSkinPrefab stands on a ball of this radius, whose top lies half a unit below the template's origin, and is
    // seen from behind.
    static constexpr float HomePlanetRadius = 5;

    std::string id;
    Skin::SkinUnlockMode unlockMode = Skin::SkinUnlockMode::Free;
    Sprite Icon;
    int PriceAchievement = 0;
    int PriceRaw = 0;
    MaterialPtr PlanetMaterial;  // both are for a ball of unit diameter
    MaterialPtr HomePlanetMat;
    Template HomeSkinPrefab;
    Template HomeMap;  // has a HomeMapElement
    Color HomeTextColor;
    std::vector<ECSSkinData> ECSSkinDatas;
    Template TrailEffectPrefab;                    // has a TrailRenderer
    std::vector<Template> ParticleEffectsPrefabs;  // each has a ParticleSystem
    int density = 50;                              // percent

    int Price() const;
    bool IsFree() const { return unlockMode == Skin::SkinUnlockMode::Free; }
    bool IsUnlocked() const;
    void Unlock() const;
};

}  // namespace frelm
