// The four skills of a colour, and their upgrades.

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "game/home/HomeManager.h"
#include "game/skins/SkinManager.h"
#include "sdk/TamblorBridge.h"

namespace frelm {
namespace {

// What sets one skill apart: the start of its preference key, the placement named to the video
// call, and the member that takes the video's result.
struct SkillNames {
    const char* keyPrefix;
    const char* placement;
    void (SkinManager::*rewarded)(bool);
};

SkillNames NamesOf(Skin::SKILLS skill) {
    // Indexed by the enum's value, so the rows must keep the order of SKILLS.
    constexpr std::array<SkillNames, 4> Names{
        {{Skin::SPEEDLEVEL, "UpgradeSpeed", &SkinManager::RewardedUpgradeSpeed},
         {Skin::FEVERLEVEL, "UpgradeFever", &SkinManager::RewardedUpgradeFever},
         {Skin::MAGNETLEVEL, "UpgradeMagnet", &SkinManager::RewardedUpgradeMagnet},
         {Skin::EARNINGLEVEL, "UpgradeEarning", &SkinManager::RewardedUpgradeEarning}}};
    return Names[static_cast<std::size_t>(skill)];
}

std::string UpgradesKey(Skin::SKILLS skill, const Skin& skin) {
    // The parentheses make a std::string first, as two character pointers cannot be added. SPEED
    // for an id "Red" gives "SpeedLevel_Red".
    return NamesOf(skill).keyPrefix + ("_" + skin.id);
}

}  // namespace

int SkinManager::GetUpgrades(Skin::SKILLS skill, const Skin& skin) {
    constexpr int MostUpgrades = 100;  // what it takes to raise any skill to the top
    return std::clamp(Preferences::GetInt(UpgradesKey(skill, skin)), 0, MostUpgrades);
}

float SkinManager::GetLevel(Skin::SKILLS skill, const Skin* skin) const {
    // Without a skin given, a colour must already be worn, or this dereferences null.
    const Skin& owner = skin ? *skin : *_mainPlayerColor;
    return static_cast<float>(owner.BaseLevel(skill)) + static_cast<float>(GetUpgrades(skill, owner));
}

int SkinManager::NextUpgradePrice(Skin::SKILLS skill) const {
    // Priced by the level to be reached: after 3 upgrades the next is the 4th, at 5 * 4 + 45 = 65.
    return GetPriceForLevel(GetUpgrades(skill, *_mainPlayerColor) + 1);
}

void SkinManager::AddUpgrade(Skin::SKILLS skill) {
    Preferences::AddInt(UpgradesKey(skill, *_mainPlayerColor), 1);
}

// Spend comes first, and a video is tried only when it fails. With neither to be had, nothing
// changes.
void SkinManager::Upgrade(Skin::SKILLS skill) {
    if (HomeManager::Instance->Spend(NextUpgradePrice(skill))) {
        AddUpgrade(skill);
    } else if (TamblorBridge::IsRewardedVideoAvailable()) {
        const SkillNames names = NamesOf(skill);
        // The upgrade comes later, through the callback, and goes to the colour worn at that
        // moment.
        TamblorBridge::ShowRewardedVideo(
            Bind(*this, [this, rewarded = names.rewarded](bool success) { (this->*rewarded)(success); }),
            names.placement);
    }
}

void SkinManager::RewardedUpgrade(Skin::SKILLS skill, bool success) {
    if (!success) return;
    AddUpgrade(skill);
    UpgradedByVideo.Raise();
    Tamblor::TrackCustomEvent("RV_SKILL");
}

}  // namespace frelm
