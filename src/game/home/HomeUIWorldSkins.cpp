/*
 * Supplies what SkinPanel needs to work with planet skins, with SkinManager holding the one in
 * use. Opening it closes the panel of player skins.
 */
#include "game/home/HomeUIWorldSkins.h"

#include "engine/platform/Log.h"
#include "game/config/PellomirsConfigs.h"
#include "game/home/HomeUISkins.h"
#include "game/skins/SkinManager.h"

namespace frelm {

std::vector<const PlanetSkin*> HomeUIWorldSkins::Candidates() const {
    std::vector<const PlanetSkin*> candidates;
    // The list points into the catalogue itself, so the entries must stay where they are while the
    // panel lives.
    for (const PlanetSkin& skin : SkinManager::Instance->PlanetSkins()) candidates.push_back(&skin);
    return candidates;
}

const PlanetSkin& HomeUIWorldSkins::InUse() const {
    return SkinManager::Instance->CurrentSelectedSkinPlanet();
}

void HomeUIWorldSkins::Preview(const PlanetSkin& skin) {
    // A preview takes the same path as a choice, just without saving.
    Choose(skin, false);
}

void HomeUIWorldSkins::Choose(const PlanetSkin& skin, bool save) {
    SkinManager::Instance->SetSkinPlanetToUse(skin, save);
}

bool HomeUIWorldSkins::IsSoldForVideo() const {
    return Switches().RewardedBuyPlanetSkin;
}

const Skin& HomeUIWorldSkins::ProgressColors(const PlanetSkin&) const {
    return *SkinManager::Instance->MainPlayerColor();
}

void HomeUIWorldSkins::OnOpenChanged(bool open) {
    if (open) return HomeUISkins::Instance->CloseAtOnce();
    Log::Info("{} / {}", InUse().id, _chosenSkin->id);
}

}  // namespace frelm
