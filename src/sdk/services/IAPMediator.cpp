/*
 * Passes purchases from the store on to the registered delegates. Buy finds the product, claims
 * the single purchase slot and hands the store an outcome callback, which frees the slot and ends
 * in either Deliver or Fail. Restore skips the store's purchase step and delivers what is already
 * owned. All news reaches the delegates through Tell.
 */
#include "sdk/services/IAPMediator.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Run.h"
#include "sdk/services/AnalyticsReporter.h"
#include "sdk/services/LocalStore.h"

namespace frelm {

void IPurchaseDelegateWithInfo::OnIAPProductsListChanged(const std::vector<std::string>&) {
    Log::Error("OnIAPProductsListChanged is not implemented");
}

IAPMediator::IAPMediator() : store(std::make_unique<LocalStore>()) {}

IAPMediator& IAPMediator::Instance() {
    return Run::State<IAPMediator>();
}

// Delegates added after this are not told of it; they can ask IsInitialized.
void IAPMediator::Initialize() {
    _initialized = true;
    Tell(&IPurchaseDelegateWithInfo::OnInitializeSuccess);
}

// Removing first keeps a delegate from being listed, and told, twice; adding it again moves it to
// the end.
void IAPMediator::AddDelegate(IPurchaseDelegateWithInfo& delegate) {
    RemoveDelegate(delegate);
    _delegates.push_back(&delegate);
}

void IAPMediator::RemoveDelegate(IPurchaseDelegateWithInfo& delegate) {
    std::erase(_delegates, &delegate);
}

void IAPMediator::Buy(const std::string& productId, PurchaseValidator validator, const Json& eventContextProperties) {
    const auto product = store->Find(productId);
    if (!product) return Fail(PurchaseFailureReason::ProductUnavailable, nullptr);
    // The exchange claims the slot and tests it in one step. A refused purchase leaves the flag
    // set, as it belongs to the one under way.
    if (std::exchange(_buying, true)) return Fail(PurchaseFailureReason::ExistingPurchasePending, &*product);

    // The store may answer long after Buy has returned, so the callback holds copies of the
    // product and the context.
    const auto outcome = [this, product = *product,
                          context = eventContextProperties](std::optional<PurchaseFailureReason> failure) {
        // Cleared before anyone is told, so a delegate can start the next purchase from within its
        // callback.
        _buying = false;
        if (failure) return Fail(*failure, &product);
        AnalyticsReporter::Instance().Report("purchase", Json::Object{{"product", product.id}, {"context", context}});
        Deliver(product, {});
    };
    store->Buy(*product, std::move(validator), outcome);
}

void IAPMediator::Restore() {
    for (const ProductInfo& product : PurchasedProducts()) Deliver(product, {.restored = true});
}

std::vector<ProductInfo> IAPMediator::PurchasedProducts() const {
    std::vector<ProductInfo> products;
    // An owned id that the store no longer finds still comes back, as a product with nothing but
    // its id filled in.
    for (const std::string& id : store->OwnedProductIds())
        products.push_back(store->Find(id).value_or(ProductInfo{.id = id}));
    return products;
}

void IAPMediator::Tell(const std::function<void(IPurchaseDelegateWithInfo&)>& news) {
    // Walks a copy, so delegates can change the list meanwhile. One removed by an earlier delegate
    // is skipped; one added waits for the next news.
    for (IPurchaseDelegateWithInfo* delegate : std::vector(_delegates)) {
        if (std::ranges::count(_delegates, delegate) > 0) news(*delegate);
    }
}

void IAPMediator::Deliver(const ProductInfo& product, PurchaseValidation validation) {
    Tell([&](IPurchaseDelegateWithInfo& delegate) { delegate.OnPurchaseComplete(product, validation); });
}

void IAPMediator::Fail(PurchaseFailureReason reason, const ProductInfo* product) {
    // Indexed by the reason's number, so the texts must keep to the order of
    // PurchaseFailureReason. A new reason needs its text here.
    constexpr const char* Descriptions[] = {"The purchase was cancelled", "The store has no such product",
                                            "Another purchase is under way", "The purchase could not be recorded",
                                            "The purchase did not pass its validation"};
    Tell([&](IPurchaseDelegateWithInfo& delegate) {
        delegate.OnPurchaseFailure(reason, product, Descriptions[static_cast<int>(reason)]);
    });
}

}  // namespace frelm
