#pragma once

#include <functional>

#include "sdk/Purchases.h"

namespace frelm {

// Sells products, and knows which the player owns.
class IStore {
public:
    // Without a reason the product is owned, and will be after a crash too.
    using Outcome = std::function<void(std::optional<PurchaseFailureReason> failure)>;

    virtual ~IStore() = default;

    virtual std::optional<ProductInfo> Find(const std::string& productId) const = 0;
    // A purchase that the validator rejects is not recorded.
    virtual void Buy(const ProductInfo& product, PurchaseValidator validator, Outcome outcome) = 0;
    // The oldest first.
    virtual std::vector<std::string> OwnedProductIds() const = 0;
};

}  // namespace frelm
