/*
 * Sends purchase and restore requests to the SDK and receives the results as a registered
 * delegate. No-ads turns premium on and clears the ad space from the screens that exist; other
 * products go to the skin manager.
 */
#include "game/offers/PurchaseManager.h"

#include "engine/storage/Preferences.h"
#include "game/home/HomeManager.h"
#include "game/hud/UIManager.h"
#include "game/skins/SkinManager.h"
#include "kit/SingletonMB.h"
#include "sdk/Tamblor.h"

namespace frelm {
namespace {

void GrantNoAds() {
    Tamblor::EnablePremium();
    // Home screen and match HUB are each checked, since a purchase can complete while either is
    // absent.
    if (HomeManager::Instance) HomeManager::Instance->HideNoAds();
    if (UIManager::Instance) UIManager::Instance->HideBannerSpace();
}

}  // namespace

void PurchaseManager::OnCreate() {
    // Only the instance that becomes run-long registers, so a duplicate does not grant a purchase
    // a second time.
    if (BecomeRunLong(*this, Instance)) Tamblor::RegisterPurchaseDelegate(*this);
}

void PurchaseManager::OnDestroy() {
    Tamblor::UnregisterPurchaseDelegate(*this);
}

void PurchaseManager::BuyProduct(const std::string& productId) {
    // Only starts the purchase; nothing is granted until OnPurchaseComplete.
    Tamblor::Purchase(productId);
}

void PurchaseManager::RestoreIap() {
    Tamblor::RestorePurchases();
}

bool PurchaseManager::OnPurchaseComplete(const ProductInfo& product, PurchaseValidation) {
    if (product.id == NoAdsProductId) {
        GrantNoAds();
    } else if (SkinManager::Instance) {
        SkinManager::Instance->GrantProduct(product.id);
        Preferences::Save();  // the purchase is on the disk already, and the skin should not lag behind
    }
    return true;
}

}  // namespace frelm
