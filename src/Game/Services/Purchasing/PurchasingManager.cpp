/*
 * Connects to the store, keeps its product list and runs purchases and restores against it. A
 * purchase first passes `FindObstacle`; one that is refused there reports its failure without
 * raising the started and resulted events. `_purchase` holds the running purchase and is what
 * blocks a second one.
 */
#include "Game/Services/Purchasing/PurchasingManager.h"
#include "Engine/Engine.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Services/Connection/IConnectionHandler.h"

namespace Velkor {

void PurchasingManager::InitiatePurchase(const std::string& productId, Callback<bool, StoreProductInfo> onProcess) {
    if (const std::optional<BillingFailure> obstacle = FindObstacle(productId)) {
        // This happens before the method returns, so the caller must be ready for its callback by
        // then.
        onProcess(false, Describe(productId));
        ReportFailure(*obstacle, productId);
    } else {
        _purchase = Purchase(Describe(productId), std::move(onProcess));
    }
}

Task PurchasingManager::Connect() {
    for (const StoreProductInfo& product : co_await _billing.Connect())
        _products[product.id] = product;
    // Set after the list is filled, so `FindObstacle` does not take a list that is still loading
    // for an empty one.
    _initialized = true;
}

// Both parameters are taken by value, because the coroutine goes on after the caller's own
// variables may be gone.
Task PurchasingManager::Purchase(StoreProductInfo product, Callback<bool, StoreProductInfo> onProcess) {
    OnPurchaseStarted.Raise();
    const std::optional<BillingFailure> error = co_await _billing.Purchase(product.id);

    // Whoever hears the result may start the next purchase.
    _purchase = {};
    OnPurchaseResulted.Raise(!error);
    onProcess(!error, product);
    if (error)
        ReportFailure(*error, product.id);
    else
        OnPurchaseSuccess.Raise(product);
}

Task PurchasingManager::Restore(Callback<bool> onProcess) {
    const std::optional<std::vector<std::string>> owned = co_await _billing.QueryOwnedProducts();
    // No value means that the store could not be asked. An empty list is a success: no product is
    // raised and `onProcess` hears true.
    if (owned)
        for (const std::string& productId : *owned)
            OnProductRestore.Raise(productId);
    onProcess(owned.has_value());
}

// The first obstacle found is the one reported, so the order goes from general to specific: an
// empty list would otherwise show up as `ProductNotFound`.
std::optional<BillingFailure> PurchasingManager::FindObstacle(const std::string& productId) const {
    using enum PurchaseErrorCode;
    if (!_initialized)
        return BillingFailure{NotInitialized, "The store has not answered yet"};
    if (_purchase.IsRunning())
        return BillingFailure{DeveloperError, "Another purchase is under way"};
    if (_products.empty())
        return BillingFailure{NoProductIdsFound, "The store lists no products"};
    if (!_products.contains(productId))
        return BillingFailure{ProductNotFound, "The store does not list it"};
    if (_connection.Status() == ConnectionStatus::Disconnected)
        return BillingFailure{NetworkFailed, "There is no connection"};
    return std::nullopt;
}

void PurchasingManager::ReportFailure(const BillingFailure& error, const std::string& productId) {
    Log::Info("[PURCHASE] {} failed with code {}: {}", productId, static_cast<int>(error.code), error.message);
    _signalBus.Fire(PurchaseFailedSignal{error.code, error.message, productId});
}

StoreProductInfo PurchasingManager::Describe(const std::string& productId) const {
    const auto found = _products.find(productId);
    // An unlisted product still carries its id, so the callback of a refused purchase can tell
    // which one it was.
    return found == _products.end() ? StoreProductInfo{.id = productId} : found->second;
}

class PurchasingInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<PurchasingManager>()
            .As<IPurchaser, IPurchaseRestoreHandler, IPurchaseEventHandler, IPurchasingManager>();
    }
};

REGISTER_COMPONENT(PurchasingInstaller)

} // namespace Velkor
