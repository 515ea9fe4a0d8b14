#pragma once

#include "Engine/Core/Event.h"
#include "Game/Core/Purchasing/ProductData.h"
#include "Platform/StoreProductInfo.h"

namespace Velkor {

/// One in-app product.
class IPurchasable {
public:
    virtual ~IPurchasable() = default;

    /// Reloads the contents from the catalogue.
    virtual void Fetch() = 0;
    virtual const Velkor::ProductData& ProductData() const = 0;
    virtual const std::string& ProductId() const = 0;
    virtual void Purchase() = 0;
    virtual void Restore() = 0;
    virtual bool IsPurchased() const = 0;
    virtual std::string GetPriceString() const = 0;

    /// Whether it succeeded, ahead of the grant. Subscribe before `Purchase`: it may fail at once.
    Event<bool, StoreProductInfo> OnPurchaseProcess;
};

} // namespace Velkor
