/*
 * Records which products were bought, as a plain list of ids that is searched from end to end.
 */
#pragma once

#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

struct PurchasingData {
    static constexpr const char* FileName = "Purchasing.json";

    /// An id is listed once for each purchase.
    std::vector<std::string> purchasedProducts;
    FIELDS(purchasedProducts)
};

class PurchasingDataProcessor : public DataProcessor<PurchasingData> {
public:
    bool IsProductPurchased(std::string_view productId) {
        return std::ranges::count(Data().purchasedProducts, productId) > 0;
    }
    // Appends without looking for the id, so a product bought twice has two entries.
    void MarkProductAsPurchased(std::string productId) { Data().purchasedProducts.push_back(std::move(productId)); }
};

} // namespace Velkor
