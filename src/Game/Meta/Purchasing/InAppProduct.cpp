/*
 * Takes a purchase from request to grant: Purchase hands the id and a callback to the purchase
 * service, and OnResult passes the outcome to the listeners, grants the goods and announces the
 * sale.
 */
#include "Game/Meta/Purchasing/InAppProduct.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Meta/Purchasing/StoreProductsController.h"
#include "Game/Services/Purchasing/IPurchaser.h"

namespace Velkor {

std::string InAppProduct::GetPriceString() const {
    return _purchaser.GetPriceString(_productId);
}

bool InAppProduct::IsPurchased() const {
    return _purchaser.IsProductPurchased(_productId);
}

void InAppProduct::Fetch() {
    // Shares the catalogue's record instead of copying it, so a subclass that writes to it changes
    // it for other readers too.
    _productData = _catalogue.GetProduct(_productId);
}

void InAppProduct::Purchase() {
    _purchaser.InitiatePurchase(_productId, {*this, &InAppProduct::OnResult});
}

void InAppProduct::OnResult(bool success, const StoreProductInfo& product) {
    OnPurchaseProcess.Raise(success, product);
    if (success) {
        OnPurchaseSuccess(product);
        // Fired after the grant, so a subscriber finds the goods already given.
        _signalBus.Fire(ProductPurchasedSignal{_productId});
    } else {
        OnPurchaseFailed();
        // A failed purchase lets go of whoever waited on it: the next attempt attaches its own.
        OnPurchaseProcess.UnsubscribeAll();
    }
}

} // namespace Velkor
