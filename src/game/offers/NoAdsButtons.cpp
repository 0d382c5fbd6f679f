/*
 * Runs two pieces of the home screen: a bar that pulses its no-ads image, and a hub that picks the
 * layout. The hub waits for the SDK to finish initialising, then for the end of that frame, and
 * applies the remote flag to two opposite lists of objects. Without a loader it leaves the layout
 * as it was.
 */
#include "game/offers/NoAdsButtons.h"

#include "game/config/RemoteConfigsLoader.h"
#include "game/offers/PurchaseManager.h"
#include "sdk/Tamblor.h"

namespace frelm {

void NoAdsBar::OnFirstFrame() {
    Tweens::Delay(*this, 1, [this] { Flash(); });
}

void NoAdsBar::Flash() {
    constexpr float DimmedAlpha = 200.0f / 255;
    // The sequence at the end calls Flash again, so this return is what breaks the loop; nothing
    // here starts it again when the bar reappears.
    if (!Object().IsActive()) return;
    references.NoAds->color.a = 1;
    Sequence(*this).Append(references.NoAds->Fade(DimmedAlpha, 1)).Wait(1).Call([this] { Flash(); });
}

void NoAdsBar::TryBuyNoAds() {
    references.NoAdsButton->interactable = false;
    PurchaseManager::Instance->BuyNoAds();
}

void NoAdsButtonsHUB::OnCreate() {
    Tamblor::SubscribeOnInitFinishedEvent(*this, [this](const auto&) { OnTamblarInitFinished(); });
}

void NoAdsButtonsHUB::OnTamblarInitFinished() {
    StartRoutine(WaitAndInitNoAdsAnimated());
}

const RemoteConfigsLoader* NoAdsButtonsHUB::Loader() const {
    // The injected loader comes first; the holder's is the fallback for a hub whose field was not
    // filled.
    if (remoteConfigsLoader) return remoteConfigsLoader.Get();
    return ReferencesHolder::Instance ? &ReferencesHolder::Instance->RemoteConfigsLoader() : nullptr;
}

// By the end of the frame the loader has heard of the initialisation too.
Routine NoAdsButtonsHUB::WaitAndInitNoAdsAnimated() {
    co_await EndOfFrame{};
    if (const RemoteConfigsLoader* loader = Loader()) SetUIForABTest(loader->NoAdsAnimatedConfig.isEnabled);
}

void NoAdsButtonsHUB::SetUIForABTest(bool animated) {
    SetActiveObjects(animated);
    for (SceneObject* object : inverseActiveWithState) object->SetActive(!animated);
    skinPlayButtonsParentTransform->position.y = animated ? noadsYPosition : originYPosition;
}

void NoAdsButtonsHUB::SetActiveObjects(bool active) {
    for (SceneObject* object : activeWithState) object->SetActive(active);
}

void NoAdsButtonsHUB::SetActiveObjectsWithState(bool active) {
    const RemoteConfigsLoader* loader = Loader();
    // Touches only the animated list. The inverse list belongs to the other layout and keeps its
    // state.
    if (loader && loader->NoAdsAnimatedConfig.isEnabled) SetActiveObjects(active);
}

}  // namespace frelm
