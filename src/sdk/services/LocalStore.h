#pragma once

#include "sdk/services/IStore.h"

namespace frelm {

// A store that takes no money: it asks for a confirmation, and notes the product in the purchase file.
class LocalStore final : public IStore {
public:
    std::optional<ProductInfo> Find(const std::string& productId) const override;
    void Buy(const ProductInfo& product, PurchaseValidator validator, Outcome outcome) override;
    std::vector<std::string> OwnedProductIds() const override;
};

}  // namespace frelm
