/*
 * Prices a planet skin by the PlanetSkinAchievement switch and records its unlock as a preference,
 * which a free skin counts as unlocked without.
 */
#include "game/skins/PlanetSkin.h"

#include "engine/storage/Preferences.h"
#include "game/config/PellomirsConfigs.h"

namespace frelm {

int PlanetSkin::Price() const {
    return Switches().PlanetSkinAchievement ? PriceAchievement : PriceRaw;
}

bool PlanetSkin::IsUnlocked() const {
    return IsFree() || Preferences::GetInt(UnlockKey(Skin::SkinType::Enviro, id)) != 0;
}

void PlanetSkin::Unlock() const {
    Preferences::SetInt(UnlockKey(Skin::SkinType::Enviro, id), 1);
}

}  // namespace frelm
