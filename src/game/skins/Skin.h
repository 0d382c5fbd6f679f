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
    // What the keys of a skin's upgrades begin with, by skill.
    static constexpr const char* SPEEDLEVEL = "SpeedLevel";
    static constexpr const char* FEVERLEVEL = "FeverLevel";
    static constexpr const char* MAGNETLEVEL = "MagnetLevel";
    static constexpr const char* EARNINGLEVEL = "EarningLevel";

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
    Color UIColor;                         // reads well on mainColor
    std::vector<Template> ECSSkinPrefabs;  // each stands along its forward axis
    // About 1.8 units wide, facing forward. A free one stands on y = -0.5. A creature stands on y = -0.25, as the home
    // screen lowers it by the rest, and has an animator with Idle and Run.
    Template SkinCubePrefab;
    MaterialPtr CustomTrailMaterial;
    Sprite shapeIcon;       // white, to be tinted
    std::string shapeData;  // lines of "x,y", from 0 to 256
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

// The preference that records an unlock.
std::string UnlockKey(Skin::SkinType type, const std::string& id);

}  // namespace frelm
