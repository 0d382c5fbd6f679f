#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Controls.h"
#include "game/skins/Skin.h"

namespace frelm {

// One skill of the skin that is worn: its level, and a button that raises it for coins or a video.
class UISkillElement : public Component {
public:
    struct References {
        Image* Icon = nullptr;
        Image* FillgaujeMask = nullptr;
        Text* FillGaujeText = nullptr;
        Text* PriceOK = nullptr;
        SceneObject* UpgradeNOK = nullptr;
        SceneObject* UpgradeOK = nullptr;
        SceneObject* UpgradeMax = nullptr;
        SceneObject* RewardedButton = nullptr;
        frelm::Button* Button = nullptr;
        Text* Name = nullptr;
        std::vector<Image*> ImageColor;
        std::vector<Image*> ImageShadowColor;
    };

    References references;
    // By skill.
    std::vector<Sprite> Icons;
    std::vector<Color> Colors;
    std::vector<Color> ShadowColors;

    void Populate(Skin::SKILLS skill);
    void Refresh() { Populate(_skillType); }
    void ON_CLICK_UPGRADE();
    void ColorForIndex(int index);
    static int GetArrIndex(Skin::SKILLS skill) { return static_cast<int>(skill); }

private:
    void ShowButton(bool atMaximum, bool canPay);

    std::function<void()> _upgradeAction;
    Skin::SKILLS _skillType{};
};

// A row for each skill that the skin has.
class UISKills : public Component {
public:
    struct References {
        Template (*SkillElementPrefab)(Skin::SKILLS) = nullptr;
    };

    References references;

    void ShowSkills(const Skin& skin);
    void RefreshSkillsButtons();

private:
    std::vector<Handle<UISkillElement>> _skills;
};

}  // namespace frelm
