#pragma once

#include "Engine/Core/Task.h"
#include "Platform/PurchaseErrorCode.h"
#include "Platform/StoreProductInfo.h"

namespace Velkor {

struct BillingFailure {
    PurchaseErrorCode code{};
    /// For the log, not for the player.
    std::string message;
};

/// The platform's store. Every task completes, in a later frame.
class IBilling {
public:
    virtual ~IBilling() = default;

    /// Gives what is for sale.
    virtual TaskOf<std::vector<StoreProductInfo>> Connect() = 0;
    /// Gives nothing when the player has paid.
    virtual TaskOf<std::optional<BillingFailure>> Purchase(std::string productId) = 0;
    /// The ids of what the player's account owns for good; nothing when the store cannot be reached.
    virtual TaskOf<std::optional<std::vector<std::string>>> QueryOwnedProducts() = 0;
    /// As far as this device knows.
    virtual bool IsOwned(const std::string& productId) const = 0;
};

} // namespace Velkor
