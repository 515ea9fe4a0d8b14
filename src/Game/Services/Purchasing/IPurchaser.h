#pragma once

#include "Engine/Core/Event.h"
#include "Platform/PurchaseErrorCode.h"
#include "Platform/StoreProductInfo.h"

namespace Velkor {

// The four faces of the purchase service. A failure also fires `PurchaseFailedSignal`.

class IProductRestoreSource {
public:
    virtual ~IProductRestoreSource() = default;

    /// With the id of each product that a restore finds owned.
    Event<std::string> OnProductRestore;
};

class IPurchaser : public virtual IProductRestoreSource {
public:
    /// Empty for a product that the store does not list.
    virtual std::string GetPriceString(const std::string& productId) const = 0;
    /// `onProcess` hears whether it succeeded: exactly once, and perhaps before this returns.
    virtual void InitiatePurchase(const std::string& productId, Callback<bool, StoreProductInfo> onProcess) = 0;
    virtual bool IsProductPurchased(const std::string& productId) const = 0;
};

class IPurchaseRestoreHandler : public virtual IProductRestoreSource {
public:
    /// `onProcess` comes after the last `OnProductRestore`, and hears whether the store could be asked.
    virtual void RestorePurchases(Callback<bool> onProcess) = 0;
};

class IPurchaseEventHandler {
public:
    virtual ~IPurchaseEventHandler() = default;

    /// Always followed by exactly one `OnPurchaseResulted`.
    Event<> OnPurchaseStarted;
    Event<bool> OnPurchaseResulted;
    Event<StoreProductInfo> OnPurchaseSuccess;
};

class IPurchasingManager {
public:
    virtual ~IPurchasingManager() = default;

    virtual bool Initialized() const = 0;
};

} // namespace Velkor
