#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace frelm {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductInfo {
    std::string id;
    std::string title;
    ProductType type = ProductType::NonConsumable;
    std::optional<double> price;
    std::string currency;        // the ISO code
    std::string localizedPrice;  // as it is shown
};

struct PurchaseValidation {
    bool restored = false;
};

// Judges a purchase that the store has completed, before it is recorded, as a server would judge its receipt.
using PurchaseValidator = std::function<bool(const ProductInfo& product)>;

enum class PurchaseFailureReason {
    UserCancelled,
    ProductUnavailable,
    ExistingPurchasePending,
    Unknown,
    SignatureInvalid
};

// Hears of every purchase, whoever began it. It must unregister before it is destroyed.
class IPurchaseDelegateWithInfo {
public:
    virtual ~IPurchaseDelegateWithInfo() = default;

    virtual void OnInitializeSuccess() {}
    virtual void OnInitializeFailure(const std::string& /*reason*/) {}
    // Answers whether it dealt with the product.
    virtual bool OnPurchaseComplete(const ProductInfo& product, PurchaseValidation validation) = 0;
    // The product is null when the store does not know it. Each failure comes once, with a description; a delegate
    // that overrides only the form without one hears it there.
    virtual void OnPurchaseFailure(PurchaseFailureReason reason, const ProductInfo* product,
                                   const std::string& /*description*/) {
        OnPurchaseFailure(reason, product);
    }
    virtual void OnPurchaseFailure(PurchaseFailureReason /*reason*/, const ProductInfo* /*product*/) {}
    // Logs that it is not implemented.
    virtual void OnIAPProductsListChanged(const std::vector<std::string>& productIds);
};

}  // namespace frelm
