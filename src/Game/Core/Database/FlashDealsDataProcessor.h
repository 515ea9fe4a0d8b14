#pragma once

#include "Game/Core/Database/DataProcessor.h"
#include "Game/Core/Purchasing/ProductData.h"

namespace Velkor {

struct FlashDealOfferData {
    std::string productId;
    /// Shared with the product catalogue while the deal runs.
    std::shared_ptr<ProductData> productData;
    uint64_t endTime = 0;
    bool isPurchased = false;
    FIELDS(productId, productData, endTime, isPurchased)
};

struct FlashDealsData {
    static constexpr const char* FileName = "FlashDeals.json";

    /// Null when no deal runs.
    std::shared_ptr<FlashDealOfferData> activeOffer;
    FIELDS(activeOffer)
};

class FlashDealsDataProcessor : public DataProcessor<FlashDealsData> {};

} // namespace Velkor
