#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Meta/Purchasing/IPurchasable.h"

namespace Velkor {

class IPurchaser;
class StoreProductsController;

/// Buys through the purchase service and grants the goods. It lives for the whole run, so a grant needs no view.
class InAppProduct : public Service, public IPurchasable {
public:
    const std::string& ProductId() const final { return _productId; }
    const Velkor::ProductData& ProductData() const final { return *_productData; }
    std::string GetPriceString() const final;
    bool IsPurchased() const override;

    void Fetch() override;
    void Purchase() override;
    /// Most products are used up, and have nothing to restore.
    void Restore() override {}

protected:
    /// Grants and saves.
    virtual void OnPurchaseSuccess(const StoreProductInfo& product) = 0;
    virtual void OnPurchaseFailed() {}

    SignalBus& _signalBus = Inject();
    std::shared_ptr<Velkor::ProductData> _productData = std::make_shared<Velkor::ProductData>();

private:
    void OnResult(bool success, const StoreProductInfo& product);

    const std::string& _productId = Inject();
    IPurchaser& _purchaser = Inject();
    StoreProductsController& _catalogue = Inject();
};

} // namespace Velkor
