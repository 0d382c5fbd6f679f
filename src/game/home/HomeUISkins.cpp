/*
 * Supplies what SkinPanel needs to work with player skins: which to list, which is worn, and how
 * to preview or choose one. The base panel drives these overrides, and changes to the figure go
 * through HomeManager. Opening this panel closes the one of planet skins.
 */
#include "game/home/HomeUISkins.h"

#include <algorithm>

#include "game/config/PellomirsConfigs.h"
#include "game/config/Save.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIWorldSkins.h"
#include "game/offers/NoAdsButtons.h"
#include "game/skins/SkinManager.h"

namespace frelm {

std::vector<const Skin*> HomeUISkins::Candidates() const {
    SkinManager& skins = *SkinManager::Instance;
    // The worn colour if it is free, otherwise a random one; the erase below then drops the other
    // free colours.
    const Skin* freeColor = InUse().IsFree() ? &InUse() : &skins.GetRandomColor();
    std::vector<const Skin*> candidates = skins.OfferedColors();
    std::erase_if(candidates, [freeColor](const Skin* skin) { return skin->IsFree() && skin != freeColor; });
    std::ranges::stable_sort(candidates, {}, &Skin::order);
    return candidates;
}

const Skin& HomeUISkins::InUse() const {
    return *SkinManager::Instance->MainPlayerColor();
}

void HomeUISkins::Preview(const Skin& skin) {
    HomeManager::Instance->ChangePlayerSkin(skin);
    UpdateSkinSkills();
}

// SetColors puts on the stored skin, which one that is only tried is not.
void HomeUISkins::Choose(const Skin& skin, bool save) {
    // Stored first, because SetColors works from the stored skin.
    if (save) Save::SetLastUsedSkin(skin.id);
    HomeManager::Instance->SetColors(false);
    if (&InUse() != &skin) HomeManager::Instance->ChangePlayerSkin(skin);
}

bool HomeUISkins::IsSoldForVideo() const {
    return Switches().RewardedBuySkin;
}

void HomeUISkins::OnOpenChanged(bool open) {
    noAdsButtonsHUB->SetActiveObjectsWithState(!open);
    if (!open) return;
    HomeUIWorldSkins::Instance->CloseAtOnce();
    // The base has set _selectedSkin before this call.
    UpdateSkinSkills();
}

void HomeUISkins::UpdateSkinSkills() {
    for (const Skin::SKILLS skill : Skin::AllSkills) {
        const auto [object, slider] = skillBars[static_cast<std::size_t>(skill)];
        object->SetActive(_selectedSkin->BaseLevel(skill) > 0);
        // Quick taps would otherwise leave two tweens writing to one slider.
        Tweens::Kill(*slider);
        Tweens::Value(*slider, slider->Value(), SkinManager::Instance->GetLevel(skill, _selectedSkin), 0.5f,
                      [bar = slider](float level) { bar->SetValue(level); });
    }
}

}  // namespace frelm
