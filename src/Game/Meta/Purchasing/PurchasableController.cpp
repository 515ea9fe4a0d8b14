/*
 * Refreshes the injected products together, finds one by its store id, and hands each restored id
 * to the product that bears it.
 */
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Services/Purchasing/IPurchaser.h"

namespace Velkor {

void PurchasableController::FetchProducts() {
    for (IPurchasable* purchasable : _purchasables)
        purchasable->Fetch();
}

IPurchasable* PurchasableController::GetPurchasable(std::string_view productId) const {
    // Goes through the list in order, so the first match would win if an id were bound twice.
    const auto found = std::ranges::find(_purchasables, productId, &IPurchasable::ProductId);
    return found == _purchasables.end() ? nullptr : *found;
}

void PurchasableController::Initialize() {
    _restoreHandler.OnProductRestore.Subscribe(*this, [this](const std::string& productId) {
        // A restored id that matches no product is passed over without a message.
        if (IPurchasable* purchasable = GetPurchasable(productId))
            purchasable->Restore();
    });
}

} // namespace Velkor
