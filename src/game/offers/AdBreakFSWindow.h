#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Injection.h"
#include "game/offers/PurchaseManager.h"
#include "sdk/Purchases.h"

namespace frelm {

class AdBreakRewardWindow;
class Button;
class CanvasGroup;
class Image;
class RemoteConfigsLoader;

// The full-screen ad break: game time stops while a bar fills, with the offer to buy no-ads instead.
class AdBreakFSWindow : public Component, public IPurchaseDelegateWithInfo {
public:
    static constexpr const char* NOADSIAPID = PurchaseManager::NoAdsProductId;

    struct EditorReferences {
        Button* noadsButton = nullptr;
        Image* progressBar = nullptr;
        CanvasGroup* canvasGroup = nullptr;
        AdBreakRewardWindow* rewardWindow = nullptr;
    };

    EditorReferences references;

    void Initialize();
    void OnDestroy() override;

    void ShowWindow();
    void StartCounting();
    void PauseCounting() { _fill.Pause(); }
    void ContinueCounting() { _fill.Resume(); }
    void FinishCounting();
    void OnComplete(bool shown) { HideWindow(!shown, shown); }
    // Stops whatever is under way, and fades out.
    void HideWindow(bool returnTimescale, bool showReward);

    void HandleNoAdsClicked();
    void RefreshNoAdsInteractable();
    bool OnPurchaseComplete(const ProductInfo& product, PurchaseValidation validation) override;
    // The described form comes here too.
    using IPurchaseDelegateWithInfo::OnPurchaseFailure;
    void OnPurchaseFailure(PurchaseFailureReason reason, const ProductInfo* product) override;

private:
    void SetTakesInput(bool takesInput);

    Injected<RemoteConfigsLoader> _remoteConfigsLoader;
    bool _noAdsBought = false;
    float _progressDuration = 0;
    Tween _fade;
    Tween _fill;
};

}  // namespace frelm
