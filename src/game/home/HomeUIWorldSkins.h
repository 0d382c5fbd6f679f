#pragma once

#include "game/home/SkinPanel.h"

namespace frelm {

using HomeUIWorldSkinItem = SkinCell<PlanetSkin>;

// The panel of planet skins. One that is bought with coins is selected at once.
class HomeUIWorldSkins final : public SkinPanel<PlanetSkin> {
public:
    static inline Handle<HomeUIWorldSkins> Instance;

    HomeUIWorldSkins() : SkinPanel({.trying = "TryWorldSkin", .buying = "BuyWorldSkinWithRV"}) {}

    void OnCreate() override { Instance = this; }

private:
    std::vector<const PlanetSkin*> Candidates() const override;
    const PlanetSkin& InUse() const override;
    void Preview(const PlanetSkin& skin) override;
    void Choose(const PlanetSkin& skin, bool save) override;
    bool IsSoldForVideo() const override;
    const Skin& ProgressColors(const PlanetSkin& skin) const override;
    void OnOpenChanged(bool open) override;
    void OnBought() override { Button_OnSelectButton(true); }
};

}  // namespace frelm
