/*
 * Prices a skin by a switch and records its unlock under a key made of type and id.
 */
#include "game/skins/Skin.h"

#include "engine/storage/Preferences.h"
#include "game/config/PellomirsConfigs.h"

namespace frelm {

std::string UnlockKey(Skin::SkinType type, const std::string& id) {
    // Indexed by the enum's value, so the order must follow SkinType; a ShapeStart "Star" gives
    // "ShapeStartStar".
    constexpr std::array TypeNames{"Color", "ShapeStart", "Enviro"};
    return TypeNames[static_cast<std::size_t>(type)] + id;
}

int Skin::Price() const {
    return Switches().BuySkinWithoutAchievement ? PriceRaw : PriceAchievement;
}

bool Skin::IsUnlocked() const {
    return IsFree() || Preferences::GetInt(UnlockKey(skinType, id)) != 0;
}

void Skin::Unlock() const {
    Preferences::SetInt(UnlockKey(skinType, id), 1);
}

}  // namespace frelm
