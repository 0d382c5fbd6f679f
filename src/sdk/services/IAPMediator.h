#pragma once

#include <memory>

#include "engine/storage/Json.h"
#include "sdk/services/IStore.h"

namespace frelm {

// Stands between the store and the purchase delegates, and has one purchase under way at a time. Delegates may come
// and go while they are being told.
class IAPMediator {
public:
    std::unique_ptr<IStore> store;

    IAPMediator();
    static IAPMediator& Instance();

    void Initialize();
    bool IsInitialized() const { return _initialized; }

    void AddDelegate(IPurchaseDelegateWithInfo& delegate);
    void RemoveDelegate(IPurchaseDelegateWithInfo& delegate);

    // The context goes with the purchase's analytics event.
    void Buy(const std::string& productId, PurchaseValidator validator = {}, const Json& eventContextProperties = {});
    void Restore();
    // The oldest first.
    std::vector<ProductInfo> PurchasedProducts() const;

private:
    void Tell(const std::function<void(IPurchaseDelegateWithInfo&)>& news);
    void Deliver(const ProductInfo& product, PurchaseValidation validation);
    void Fail(PurchaseFailureReason reason, const ProductInfo* product);

    std::vector<IPurchaseDelegateWithInfo*> _delegates;
    bool _initialized = false;
    bool _buying = false;
};

}  // namespace frelm
