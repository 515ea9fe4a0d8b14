/*
 * Raises a loading alert, asks the handler to restore, and turns its answer into a success or an
 * error alert. The loading alert goes up first, so that even an immediate answer comes after it.
 */
#include "Game/Widgets/Settings/PurchaseRestoreFlow.h"

#include "Game/Services/Purchasing/IPurchaser.h"
#include "Game/Toolkit/Popups/IAlertPresenter.h"

namespace Velkor {

void PurchaseRestoreFlow::RestorePurchases() {
    _alertPresenter.ShowAlert({.Title = "Processing", .Message = "Restoring purchases", .Loading = true});
    _purchaseRestoreHandler.RestorePurchases({*this, &PurchaseRestoreFlow::ShowResult});
}

void PurchaseRestoreFlow::ShowResult(bool success) {
    if (success)
        _alertPresenter.ShowAlert("Success", "Purchases restored successfully!");
    else
        _alertPresenter.ShowAlert("Error", "Failed to restore purchases");
}

} // namespace Velkor
