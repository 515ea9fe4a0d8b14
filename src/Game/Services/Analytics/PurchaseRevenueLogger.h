/*
 * Reports revenue to the progression service: ad impressions through one subscription at the
 * start, purchases one by one as they succeed. For a copy that is not from the store, both are
 * skipped.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "Game/Services/Analytics/ProgressionAnalytics.h"
#include "Game/Services/Purchasing/IPurchaser.h"

namespace Velkor {

/// Tells the progression service what purchases and ads bring in.
class PurchaseRevenueLogger : public ProgressionReporter {
    void Initialize() override {
        if (IProgressionAnalytics* service = Recipient())
            service->SubscribeToAdImpressions();
        _purchases.OnPurchaseSuccess.Subscribe(*this, &PurchaseRevenueLogger::Report);
    }

    void Report(const StoreProductInfo& product) {
        // The amount goes out in hundredths, so 4.99 becomes 499. It is rounded because the float
        // product can land just below the whole number.
        if (IProgressionAnalytics* service = Recipient())
            service->SendBusinessEvent({.currency = product.currencyCode,
                                        .amount = RoundToInt(static_cast<float>(product.price) * 100.0f),
                                        .itemType = "Default",
                                        .itemId = product.id,
                                        .cartType = "Default"});
    }

    IPurchaseEventHandler& _purchases = Inject();
};

} // namespace Velkor
