#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Services/Purchasing/IPurchaser.h"
#include "Platform/Billing.h"

namespace Velkor {

class IConnectionHandler;

/// The game's side of the store: one purchase at a time, each with exactly one result.
class PurchasingManager : public Service,
                          public IPurchaser,
                          public IPurchaseRestoreHandler,
                          public IPurchaseEventHandler,
                          public IPurchasingManager {
public:
    bool Initialized() const override { return _initialized; }

    std::string GetPriceString(const std::string& productId) const override { return Describe(productId).priceText; }
    bool IsProductPurchased(const std::string& productId) const override { return _billing.IsOwned(productId); }
    void InitiatePurchase(const std::string& productId, Callback<bool, StoreProductInfo> onProcess) override;
    void RestorePurchases(Callback<bool> onProcess) override { Restore(std::move(onProcess)); }

private:
    void Initialize() override { Connect(); }

    Task Connect();
    Task Purchase(StoreProductInfo product, Callback<bool, StoreProductInfo> onProcess);
    Task Restore(Callback<bool> onProcess);
    /// Why that purchase cannot even start.
    std::optional<BillingFailure> FindObstacle(const std::string& productId) const;
    void ReportFailure(const BillingFailure& error, const std::string& productId);
    /// Has only the id when the store does not list it.
    StoreProductInfo Describe(const std::string& productId) const;

    SignalBus& _signalBus = Inject();
    IBilling& _billing = Inject();
    IConnectionHandler& _connection = Inject();

    std::map<std::string, StoreProductInfo> _products;
    Task _purchase;
    bool _initialized = false;
};

} // namespace Velkor
