/*
 * Ties price buttons to their products: a subclass hands in its views, a tap sends the product's
 * id to the purchase, and a purchase signal makes the subclass refresh. Products are looked up by
 * id on each call, so nothing is cached here.
 */
#include "Game/Store/Products/ProductListPresenter.h"

#include "Game/Core/Database/PurchasingDataProcessor.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Store/Products/StoreProductView.h"

namespace Velkor {

// A subclass that overrides this must still call it, or its views stop following purchases.
void ProductListPresenter::Initialize() {
    _signalBus.Subscribe<ProductPurchasedSignal>(*this, [this] { UpdateView(); });
}

void ProductListPresenter::InitializeProduct(StoreProductView& view) {
    PresentProduct(view);
    view.OnClick.Subscribe(*this, &ProductListPresenter::StartPurchase);
}

void ProductListPresenter::DisposeProduct(StoreProductView& view) {
    view.OnClick.Unsubscribe(*this);
}

// Both conditions count: a repeatable product stays on sale after it is bought. A hidden view is
// not switched on again here.
void ProductListPresenter::PresentProduct(StoreProductView& view) {
    const std::string& id = view.ProductId();
    if (GetProductData(id).IsSinglePurchase && WasPurchased(id)) {
        view.Object().SetActive(false);
        return;
    }
    view.SetPrice(GetPriceString(id));
}

std::string ProductListPresenter::GetPriceString(const std::string& id) const {
    const IPurchasable* product = _products.GetPurchasable(id);
    return product ? product->GetPriceString() : std::string();
}

// The static empty record outlives the call, so the returned reference stays valid for an unknown
// id.
const ProductData& ProductListPresenter::GetProductData(const std::string& id) const {
    if (const IPurchasable* product = _products.GetPurchasable(id))
        return product->ProductData();
    Log::Error("No product is registered as '{}'.", id);
    static const ProductData nothing;
    return nothing;
}

bool ProductListPresenter::WasPurchased(const std::string& id) const {
    return _purchasing.IsProductPurchased(id);
}

void ProductListPresenter::StartPurchase(const std::string& productId) {
    if (IPurchasable* product = _products.GetPurchasable(productId))
        product->Purchase();
    else
        Log::Error("No product is registered as '{}'.", productId);
}

} // namespace Velkor
