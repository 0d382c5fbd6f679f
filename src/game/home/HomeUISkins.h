/*
 * Declares the panel that lists player skins and shows a bar for each skill of the selected one.
 * SkinPanel calls the private overrides, while the skill bars and the group of no-ads buttons have
 * to be filled in from outside before the panel opens.
 */
#pragma once

#include <array>

#include "game/home/SkinPanel.h"

namespace frelm {

class NoAdsButtonsHUB;

using HomeUISkinItem = SkinCell<Skin>;

// The panel of player skins. Of the free colours it shows one.
class HomeUISkins final : public SkinPanel<Skin> {
public:
    struct SkillBar {
        SceneObject* object = nullptr;
        Slider* slider = nullptr;
    };

    static inline Handle<HomeUISkins> Instance;

    HomeUISkins() : SkinPanel({.trying = "TrySkin", .buying = "BuySkinWithRV"}) {}

    std::array<SkillBar, 4> skillBars;  // by Skin::SKILLS
    NoAdsButtonsHUB* noAdsButtonsHUB = nullptr;

    void UpdateSkinSkills();

    void OnCreate() override { Instance = this; }

private:
    std::vector<const Skin*> Candidates() const override;
    const Skin& InUse() const override;
    void Preview(const Skin& skin) override;
    void Choose(const Skin& skin, bool save) override;
    bool IsSoldForVideo() const override;
    // A player skin brings its own colours for the achievement bar.
    const Skin& ProgressColors(const Skin& skin) const override { return skin; }
    void OnOpenChanged(bool open) override;
};

}  // namespace frelm
