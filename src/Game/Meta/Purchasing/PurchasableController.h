#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Meta/Purchasing/IPurchasable.h"

namespace Velkor {

class IPurchaseRestoreHandler;

/// The register of the in-app products, which also passes restored purchases on to them.
class PurchasableController : public Service {
public:
    void FetchProducts();
    /// Null when there is no such product.
    IPurchasable* GetPurchasable(std::string_view productId) const;

private:
    void Initialize() override;

    std::vector<IPurchasable*> _purchasables = Inject();
    IPurchaseRestoreHandler& _restoreHandler = Inject();
};

} // namespace Velkor
