/*
 * Fades the window in, stops game time and fills a bar in real time, then asks for an
 * interstitial. HideWindow is the common way out: an ad that was shown leads to the reward window,
 * one that was not lets game time run again. Buying no-ads during the count skips the ad and still
 * gives the reward.
 */
#include "game/offers/AdBreakFSWindow.h"

#include "engine/scene/Time.h"
#include "engine/ui/Controls.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/offers/AdBreakController.h"
#include "game/offers/AdBreakRewardWindow.h"
#include "game/offers/PurchaseManager.h"
#include "sdk/Tamblor.h"

namespace frelm {
namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void AdBreakFSWindow::Initialize() {
    references.canvasGroup->alpha = 0;
    SetTakesInput(false);
    _noAdsBought = Tamblor::IsPremium();
    // A player who already has no-ads gets neither the click handler nor the purchase delegate.
    if (!_noAdsBought) {
        references.noadsButton->Clicked.Subscribe(*this, [this] { HandleNoAdsClicked(); });
        Tamblor::RegisterPurchaseDelegate(*this);
    }
    _progressDuration = _remoteConfigsLoader->AdBreakConfig.TimeDuration;
    RefreshNoAdsInteractable();
}

void AdBreakFSWindow::OnDestroy() {
    Tamblor::UnregisterPurchaseDelegate(*this);
}

void AdBreakFSWindow::ShowWindow() {
    _fade.Kill();
    references.canvasGroup->alpha = 0;
    _fade = references.canvasGroup->Fade(1, FadeSeconds).OnComplete([this] { StartCounting(); });
}

void AdBreakFSWindow::StartCounting() {
    // Time stops only now because the fade-in runs on game time and would never finish at scale 0.
    // The bar therefore has to fill in real time.
    Time::SetScale(0);
    references.progressBar->fillAmount = 0;
    _fill = references.progressBar->Fill(1, _progressDuration).SetEase(Ease::Linear).InRealTime().OnComplete([this] {
        FinishCounting();
    });
    SetTakesInput(true);
}

void AdBreakFSWindow::FinishCounting() {
    // The player can die or the match can end while the bar fills; then there is no ad and no
    // reward, and time resumes.
    if (_noAdsBought || !AdBreakController::IsPlayerInPlay()) return HideWindow(true, false);
    Tamblor::ShowInterstitial(Bind(*this, [this](bool shown) { OnComplete(shown); }), false,
                              AdBreakController::Placement);
}

void AdBreakFSWindow::HideWindow(bool returnTimescale, bool showReward) {
    _fade.Kill();
    _fill.Kill();
    // Buttons go dead at once, but blocksPointer is left alone until the fade ends, so a window
    // that was catching taps goes on catching them.
    references.canvasGroup->interactable = false;
    _fade = references.canvasGroup->Fade(0, FadeSeconds).InRealTime().OnComplete([=, this] {
        if (showReward) references.rewardWindow->Show();
        // Not asked for together with the reward: the reward window holds time at 0 itself and
        // releases it when hidden.
        if (returnTimescale) Time::SetScale(1);
        references.progressBar->fillAmount = 0;
        SetTakesInput(false);
    });
}

void AdBreakFSWindow::SetTakesInput(bool takesInput) {
    references.canvasGroup->interactable = references.canvasGroup->blocksPointer = takesInput;
}

void AdBreakFSWindow::HandleNoAdsClicked() {
    // Otherwise the bar could fill up and start an interstitial during the purchase.
    PauseCounting();
    PurchaseManager::Instance->BuyNoAds();
}

void AdBreakFSWindow::RefreshNoAdsInteractable() {
    references.noadsButton->interactable = !_noAdsBought;
}

bool AdBreakFSWindow::OnPurchaseComplete(const ProductInfo& product, PurchaseValidation) {
    if (product.id != NOADSIAPID) return false;
    Tamblor::EnablePremium();
    _noAdsBought = true;
    RefreshNoAdsInteractable();
    if (_fill) HideWindow(false, true);
    Tamblor::UnregisterPurchaseDelegate(*this);
    return true;
}

void AdBreakFSWindow::OnPurchaseFailure(PurchaseFailureReason reason, const ProductInfo* product) {
    if (reason == PurchaseFailureReason::ExistingPurchasePending) return;  // a second tap; the first is still open
    // A failure without a product is taken as this window's own, since the bar would otherwise
    // stay paused.
    if (!product || product->id == NOADSIAPID) ContinueCounting();
}

}  // namespace frelm
