#pragma once

#include "Engine/Inject/Container.h"

namespace Velkor {

struct ProductData;
class PurchasableController;
class PurchasingDataProcessor;
class StoreProductView;

/// Fills price buttons from the products and buys on a tap. Each subclass owns a family of views, and refreshes them
/// after every purchase, wherever it was made.
class ProductListPresenter : public Service {
protected:
    void Initialize() override;
    virtual void UpdateView() = 0;

    /// Presents the view and buys its product on a tap.
    void InitializeProduct(StoreProductView& view);
    void DisposeProduct(StoreProductView& view);
    /// Hides what was bought once; otherwise shows the price.
    void PresentProduct(StoreProductView& view);
    std::string GetPriceString(const std::string& id) const;
    /// What the product holds now. For most that is the catalogue's record; some work theirs out, such as gold that
    /// grows with the stage.
    const ProductData& GetProductData(const std::string& id) const;
    bool WasPurchased(const std::string& id) const;
    void StartPurchase(const std::string& productId);

    PurchasableController& _products = Inject();
    SignalBus& _signalBus = Inject();
    PurchasingDataProcessor& _purchasing = Inject();
};

} // namespace Velkor
