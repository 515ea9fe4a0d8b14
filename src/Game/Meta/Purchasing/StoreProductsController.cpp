/*
 * Builds the catalogue from two tables and serves its records by id. The bundled table goes in
 * first and fills only the ids that are missing; the remote one then overwrites. When the remote
 * table cannot be parsed or holds a negative amount, the records already in place stand.
 */
#include "Game/Meta/Purchasing/StoreProductsController.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Data/Resources.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"

namespace Velkor {

namespace {

using ProductTable = OrderedMap<std::string, ProductData>;

constexpr const char* BundledProducts = "Products";

void CheckAmounts(const ProductTable& products) {
    for (const auto& [id, product] : products)
        CheckProductAmounts(product, id);
}

} // namespace

void CheckProductAmounts(const ProductData& product, std::string_view id) {
    // GateX2 and DoubleEarnings are absent from this list on purpose, since a negative length is
    // valid for them.
    RequireAmounts(std::array{product.Golds, product.SkipAds, product.Bricks, product.CommonPacks, product.EpicPacks,
                              product.LegendaryPacks, product.SeasonBoost},
                   id);
    if (product.Cards)
        for (const ProductCardData& card : *product.Cards)
            RequireAmount(card.Quantity, id);
}

REGISTER_ASSET(ProductTable, BundledProducts)

void StoreProductsController::Initialize() {
    AddBundledProducts();
    ApplyRemoteProducts();
}

std::shared_ptr<ProductData> StoreProductsController::GetProduct(const std::string& productId) const {
    if (const auto found = _products.find(productId); found != _products.end())
        return found->second;

    // The empty record is not stored: each request for an unknown id is logged again, and a
    // product registered later under that id is found as usual.
    Log::Error("Product metadata is missing for '{}'.", productId);
    return std::make_shared<ProductData>();
}

void StoreProductsController::RegisterProduct(std::string id, std::shared_ptr<ProductData> product) {
    _products.try_emplace(std::move(id), std::move(product));
}

void StoreProductsController::AddBundledProducts() {
    const auto bundled = Asset<ProductTable>::Find(BundledProducts);
    if (!bundled) {
        Log::Error("Bundled product metadata could not be loaded.");
        return;
    }

    try {
        // Every record is a copy, so a product that writes to its contents does not alter the
        // bundled asset.
        for (const auto& [id, product] : *bundled)
            RegisterProduct(id, std::make_shared<ProductData>(product));
    } catch (const DataError& error) {
        Log::Error("Failed to parse bundled product metadata. {}", error.what());
    }
}

void StoreProductsController::ApplyRemoteProducts() {
    try {
        if (const auto remote = _remoteConfig.ParseClass<ProductTable>(RemoteConfigKeys::StoreProducts)) {
            // The whole table is checked before the first record is stored. If one product out of
            // ten has a Golds of -5, the DataError skips the loop and none of the ten is applied.
            CheckAmounts(*remote);
            // Puts a new record under the id and leaves the old one untouched, so a product that
            // has already fetched sees the change only at its next Fetch.
            for (const auto& [id, product] : *remote)
                _products[id] = std::make_shared<ProductData>(product);
        }
    } catch (const DataError& error) {
        Log::Warning("Failed to parse remote product metadata. Using bundled product metadata. {}", error.what());
    }
}

} // namespace Velkor
