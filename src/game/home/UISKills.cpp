/*
 * Fills the skill rows of the home screen and keeps their buttons in step with level and coins.
 * ShowSkills rebuilds the rows for a skin, while RefreshSkillsButtons updates those that exist.
 * Level and price are read from SkinManager on every Populate, so a row keeps just its skill and
 * the upgrade to run. The skin passed in decides only which rows there are.
 */
#include "game/home/UISKills.h"

#include <fmt/core.h>

#include "engine/ui/Localization.h"
#include "game/home/HomeManager.h"
#include "game/skins/SkinManager.h"
#include "kit/ListUtils.h"
#include "kit/PushButton.h"
#include "sdk/Tamblor.h"
#include "sdk/TamblorBridge.h"

namespace frelm {
namespace {

constexpr const char* SkillNames[] = {"SPEED", "FEVER", "MAGNET", "PASSIVE $"};
// Indexed by the value of Skin::SKILLS, like SkillNames and the icon and colour lists, so all must
// keep the order of that enum.
constexpr void (SkinManager::*Upgrades[])() = {&SkinManager::UpgradeSpeed, &SkinManager::UpgradeFever,
                                               &SkinManager::UpgradeMagnet, &SkinManager::UpgradeEarning};
constexpr float MaxLevel = 100;

}  // namespace

void UISkillElement::Populate(Skin::SKILLS skill) {
    _skillType = skill;
    const int index = GetArrIndex(skill);
    const float level = SkinManager::Instance->GetLevel(skill);
    const int price = SkinManager::Instance->NextUpgradePrice(skill);
    _upgradeAction = [upgrade = Upgrades[index]] { (SkinManager::Instance.Get()->*upgrade)(); };
    ColorForIndex(index);
    references.Icon->sprite = Icons[index];
    references.Name->SetText(Localization::Translate(SkillNames[index]));
    references.PriceOK->SetText(price);
    references.FillGaujeText->SetText(fmt::format("{}%", level));
    references.FillgaujeMask->fillAmount = level / MaxLevel;
    ShowButton(level >= MaxLevel, HomeManager::Instance->CanSpend(price));
}

void UISkillElement::ShowButton(bool atMaximum, bool canPay) {
    const bool wantsVideo = !atMaximum && !canPay;
    if (wantsVideo) Tamblor::OnRewardedVideoButtonShown("skill");
    const bool video = wantsVideo && TamblorBridge::IsRewardedVideoAvailable();
    references.UpgradeOK->SetActive(!atMaximum);
    references.UpgradeMax->SetActive(atMaximum);
    references.UpgradeNOK->SetActive(!canPay);
    references.RewardedButton->SetActive(video);
    // Short of coins at level 40, the button works only while a video is available; at the maximum
    // it is off either way.
    references.Button->interactable = video || (canPay && !atMaximum);

    PushButton& look = *references.Button->Object().Get<PushButton>();
    // Looks pressed whenever coins can't raise the level, even if a video makes it clickable.
    if (atMaximum || !canPay) {
        look.ForcePress();
    } else {
        look.ForceRelease();
    }
}

void UISkillElement::ON_CLICK_UPGRADE() {
    if (_upgradeAction) _upgradeAction();
    // An upgrade can change what the other rows can afford, so all are refreshed. Refreshing keeps
    // the rows, whereas ShowSkills would destroy this one during its own click.
    HomeManager::Instance->references.UISkills->RefreshSkillsButtons();
}

void UISkillElement::ColorForIndex(int index) {
    for (Image* image : references.ImageColor) image->color = Colors[index];
    for (Image* image : references.ImageShadowColor) image->color = ShadowColors[index];
}

void UISKills::ShowSkills(const Skin& skin) {
    for (const auto& row : _skills) row->Object().SetActive(false);  // out of the layout at once
    ListUtils::ClearAndDestroy(_skills);
    for (const Skin::SKILLS skill : Skin::AllSkills) {
        if (skin.BaseLevel(skill) <= 0) continue;
        _skills.emplace_back(Instantiate(references.SkillElementPrefab(skill), &Object()).Get<UISkillElement>())
            ->Populate(skill);
    }
}

void UISKills::RefreshSkillsButtons() {
    for (const auto& row : _skills) row->Refresh();
}

}  // namespace frelm
