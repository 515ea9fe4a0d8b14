#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class IAlertPresenter;
class IPurchaseRestoreHandler;

/// Restores purchases behind an alert that then tells the result. It is run-long, as that alert is: only the result
/// takes its spinner away.
class PurchaseRestoreFlow final : public Service {
public:
    void RestorePurchases();

private:
    void ShowResult(bool success);

    IAlertPresenter& _alertPresenter = Inject();
    IPurchaseRestoreHandler& _purchaseRestoreHandler = Inject();
};

} // namespace Velkor
