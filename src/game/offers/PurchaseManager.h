#pragma once

#include "engine/scene/Component.h"
#include "sdk/Purchases.h"

namespace frelm {

// Begins the game's purchases, and grants what was bought or restored. A failure, in either form, changes nothing
// here: what began the purchase may try again. Run-long.
class PurchaseManager : public Component, public IPurchaseDelegateWithInfo {
public:
    static constexpr const char* NoAdsProductId = "io.zarquen.frelm4.iap.noads";
    static inline Handle<PurchaseManager> Instance;

    void OnCreate() override;
    void OnDestroy() override;

    void BuyNoAds() { BuyProduct(NoAdsProductId); }
    void BuyProduct(const std::string& productId);
    void RestoreIap();

    bool OnPurchaseComplete(const ProductInfo& product, PurchaseValidation validation) override;
};

}  // namespace frelm
