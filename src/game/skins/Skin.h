#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

// An entry of the catalogue: a colour with its creature, or the shape of a start zone. It lasts as long as the run.
struct Skin {
    enum class SkinType { Color, ShapeStart, Enviro };
    enum class SkinUnlockMode { Free, Achievement };
    enum class SKILLS { SPEED, FEVER, MAGNET, EARNING };
    static constexpr std::array AllSkills{SKILLS::SPEED, SKILLS::FEVER, SKILLS::MAGNET, SKILLS::EARNING};

    int PriceAchievement = 0;
    int PriceRaw = 0;
    SkinType skinType = SkinType::Color;
    std::string id;
    SkinUnlockMode unlockMode = SkinUnlockMode::Free;
    float homeScreenScale = 1;
    int order = 0;
    Sprite skinIcon;
    Color mainColor;
    Color zoneColor;
    Color shadowColor;
    Color UIColor;  // reads well on mainColor
    std::vector<Template> ECSSkinPrefabs;
    Template
        SkinCubePrefab;  // about 2 units high, standing on y = -0.5 and facing forward; its animator has Idle and Run
    MaterialPtr CustomTrailMaterial;
    Sprite shapeIcon;
    std::string shapeData;
    bool shapeReverse = false;
    float shapeScale = 1;
    int Speed = 0;
    int Fever = 0;
    int Magnet = 0;
    int PassiveEarning = 0;

    bool IsFree() const { return unlockMode == SkinUnlockMode::Free; }
    int Price() const;
    bool IsUnlocked() const;
    void Unlock() const;
    // A skill whose base is 0 has no row and gives no bonus.
    int BaseLevel(SKILLS skill) const {
        return std::array{Speed, Fever, Magnet, PassiveEarning}[static_cast<std::size_t>(skill)];
    }
};

}  // namespace frelm
