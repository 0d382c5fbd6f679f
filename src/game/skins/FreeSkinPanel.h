#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/skins/Skin.h"

namespace frelm {

class Button;
class FreeSkinPanel;
class Image;
class Text;

// One of the two skins on offer.
class FreeSkinOffer : public Component {
public:
    Image* skinIcon = nullptr;
    Button* button = nullptr;
    Text* priceTxt = nullptr;

    void SetupOffer(const Sprite& icon, const std::string& price, int index, FreeSkinPanel& panel);
    void SetOfferInteractable(bool interactable);
    void HandleClick();

private:
    int _offerIndex = 0;
    FreeSkinPanel* _freeSkinPanel = nullptr;
};

// Offers one of two skins for a video at the end of a match. However it ends, GameManager::OnFreeSkinEnd is called.
// Its object must be built active: it hides itself when created.
class FreeSkinPanel : public Component {
public:
    using Slots = std::array<const Skin*, 2>;

    // The skins on offer, kept until the next match is loaded; absent before the run's first match.
    static std::optional<Slots>& FreeSkins();
    // The first of them, or null.
    static const Skin* OfferedSkin();

    std::array<FreeSkinOffer*, 2> offers{};
    SceneObject* refuseButton = nullptr;

    void OnCreate() override;

    // Call it once the object is active.
    void OnPanelOpen();
    void ShowReward(int index);
    void ProcessRewardVideo(bool shown, int index);
    void SkipReward();

private:
    void Present(int index, const Skin& skin);
    Routine ShowRefuseButtonLater();
};

}  // namespace frelm
