/*
 * Runs the offer of two skins, from drawing them to handing over the chosen one. OnPanelOpen draws
 * the pair and presents it; a click goes from the offer to ShowReward, and the video's result
 * arrives in ProcessRewardVideo. The slots live in the run's state, so OfferedSkin can be asked
 * without a panel. Refusing, failing and winning all finish with GameManager::OnFreeSkinEnd.
 */
#include "game/skins/FreeSkinPanel.h"

#include "engine/scene/Run.h"
#include "engine/ui/Controls.h"
#include "game/config/Save.h"
#include "game/match/GameManager.h"
#include "game/skins/SkinManager.h"
#include "sdk/TamblorBridge.h"

namespace frelm {
namespace {

constexpr float SpringSeconds = 0.3f;
constexpr double RefuseDelaySeconds = 1.5;

struct Offered {
    std::optional<FreeSkinPanel::Slots> skins;
};

}  // namespace

void FreeSkinOffer::SetupOffer(const Sprite& icon, const std::string& price, int index, FreeSkinPanel& panel) {
    priceTxt->SetText(price);
    skinIcon->sprite = icon;
    _offerIndex = index;
    _freeSkinPanel = &panel;
    // The same offer is set up each time the panel opens; without this, one click would be handled
    // several times.
    button->Clicked.Unsubscribe(*this);
    button->Clicked.Subscribe(*this, [this] { HandleClick(); });
}

void FreeSkinOffer::SetOfferInteractable(bool interactable) {
    button->interactable = interactable;
}

void FreeSkinOffer::HandleClick() {
    _freeSkinPanel->ShowReward(_offerIndex);
}

std::optional<FreeSkinPanel::Slots>& FreeSkinPanel::FreeSkins() {
    return Run::State<Offered>().skins;
}

const Skin* FreeSkinPanel::OfferedSkin() {
    const Slots slots = FreeSkins().value_or(Slots{});
    // After a win the losing slot is null, so this gives the won skin even if it was in slot 1.
    return slots[0] ? slots[0] : slots[1];
}

void FreeSkinPanel::OnCreate() {
    FreeSkins() = Slots{};
    Object().SetActive(false);
}

void FreeSkinPanel::OnPanelOpen() {
    Slots drawn{};
    if (TamblorBridge::IsRewardedVideoAvailable()) {
        drawn[0] = SkinManager::Instance->GetRandomNotOwnedSkin();
        drawn[1] = SkinManager::Instance->GetRandomNotOwnedSkin(drawn[0]);
    }
    // Both skins or none: if the second slot stays empty, the first is dropped too and the panel
    // closes at once.
    FreeSkins() = drawn[1] ? drawn : Slots{};
    if (!drawn[1]) {
        Object().SetActive(false);
        GameManager::Instance->OnFreeSkinEnd();
        return;
    }
    for (int index = 0; index < 2; ++index) Present(index, *drawn[index]);
    StartRoutine(ShowRefuseButtonLater());
}

void FreeSkinPanel::Present(int index, const Skin& skin) {
    FreeSkinOffer& offer = *offers[index];
    offer.SetupOffer(skin.skinIcon, std::to_string(skin.Price()), index, *this);
    // No click is accepted until the offer has grown to full size.
    offer.SetOfferInteractable(false);
    offer.Object().SetLocalScale(0);
    Tweens::Scale(offer.Object(), 1, SpringSeconds).SetEase(Ease::OutBack).InRealTime().OnComplete([&offer] {
        offer.SetOfferInteractable(true);
    });
}

Routine FreeSkinPanel::ShowRefuseButtonLater() {
    refuseButton->SetActive(false);
    // Waits in real time, as the offers' animation does, so a slowed or paused game does not hold
    // the button back.
    co_await RealSeconds{RefuseDelaySeconds};
    refuseButton->SetActive(true);
}

void FreeSkinPanel::ShowReward(int index) {
    TamblorBridge::ShowRewardedVideo(Bind(*this, [this, index](bool shown) { ProcessRewardVideo(shown, index); }),
                                     "FreeSkin");
}

void FreeSkinPanel::ProcessRewardVideo(bool shown, int index) {
    // Refers to the shared slots, so clearing one below also changes what OfferedSkin returns. It
    // throws if no offer was ever set, which OnCreate rules out.
    Slots& slots = FreeSkins().value();
    if (const Skin* won = slots[index]; won && shown) {
        slots[1 - index] = nullptr;
        SkinManager::Instance->UnlockSkin(*won);
        // The price is 0 because the video has paid for the skin.
        SkinManager::Buy(0, won->id);
        Save::SetLastUsedSkin(won->id);
    }
    GameManager::Instance->OnFreeSkinEnd();
}

void FreeSkinPanel::SkipReward() {
    GameManager::Instance->OnFreeSkinEnd();
}

}  // namespace frelm
