#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Core/Purchasing/ProductData.h"

namespace Velkor {

class IRemoteConfig;

/// Throws the `DataError` of a malformed remote value unless `product` holds no amount below 0: a product bought for
/// money never takes anything away. Its bonus hours may be negative, which means for ever.
void CheckProductAmounts(const ProductData& product, std::string_view id);

/// An asset that names one product, for a view to point at.
struct ProductDefinition {
    std::string ProductId;
    FIELDS(ProductId)
};

/// The catalogue: what each product contains. Prices are the store's.
class StoreProductsController {
public:
    /// Adds the built-in products that are missing, then lets the remote ones replace theirs. Start-up calls it.
    void Initialize();

    /// The catalogue's own record, so that a change to it is seen by every later reader. Never null: an unknown id is
    /// logged, and gets an empty record.
    std::shared_ptr<ProductData> GetProduct(const std::string& productId) const;
    /// An id that is there already keeps its record.
    void RegisterProduct(std::string id, std::shared_ptr<ProductData> product);
    /// For contents that are drawn anew, as a flash deal's: the latest stands.
    void ReplaceProduct(const std::string& id, std::shared_ptr<ProductData> product) {
        _products[id] = std::move(product);
    }

private:
    void AddBundledProducts();
    void ApplyRemoteProducts();

    IRemoteConfig& _remoteConfig = Inject();
    std::map<std::string, std::shared_ptr<ProductData>> _products;
};

} // namespace Velkor
