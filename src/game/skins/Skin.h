#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

// One entry of the catalogue: a character with its colours, or the outline of a starting territory. Entries last for
// the whole run, so they are held by plain pointer.
struct Skin {
    enum class SkinType { Color, ShapeStart, Enviro };
    enum class SkinUnlockMode { Free, Achievement };
    enum class SKILLS { SPEED, FEVER, MAGNET, EARNING };

    static constexpr std::array AllSkills{SKILLS::SPEED, SKILLS::FEVER, SKILLS::MAGNET, SKILLS::EARNING};

    // What the preference of each skill's upgrades begins with.
    static constexpr const char* SPEEDLEVEL = "SpeedLevel";
    static constexpr const char* FEVERLEVEL = "FeverLevel";
    static constexpr const char* MAGNETLEVEL = "MagnetLevel";
    static constexpr const char* EARNINGLEVEL = "EarningLevel";

    // A character is about this wide, and faces forward. A free one stands half a unit below its origin; a creature a
    // quarter, as the home screen lowers it by the rest.
    static constexpr float ModelWidth = 1.8f;

    int PriceAchievement = 0;
    int PriceRaw = 0;
    SkinType skinType = SkinType::Color;
    std::string id;
    SkinUnlockMode unlockMode = SkinUnlockMode::Free;
    float homeScreenScale = 1;
    int order = 0;
    Sprite skinIcon;
    Color MainColor;
    Color ZoneColor;
    Color ShadowColor;
    Color UIColor;
    std::vector<Template> ECSSkinPrefabs;  // each stands along its forward axis
    Template SkinCubePrefab;               // a creature has an Animator with the states "Idle" and "Run"
    MaterialPtr CustomTrailMaterial;       // may be null
    Sprite shapeIcon;                      // white, to be tinted
    std::string shapeData;                 // lines of "x,y", from 0 to 256
    bool shapeReverse = false;
    float shapeScale = 1;
    int Speed = 0;
    int Fever = 0;
    int Magnet = 0;
    int PassiveEarning = 0;

    int Price() const;
    bool IsFree() const { return unlockMode == SkinUnlockMode::Free; }
    // By its own record alone; SkinManager::IsSkinUnlock heeds the switches too.
    bool IsUnlocked() const;
    void Unlock() const;
    // The authored level; a skin with 0 lacks the skill.
    int BaseLevel(SKILLS skill) const;
};

// The preference that records an unlock.
std::string UnlockKey(Skin::SkinType type, const std::string& id);
// The store product of a skin or planet skin.
std::string SkinProductId(const std::string& id);

}  // namespace frelm
