#pragma once

#include "Engine/Inject/Container.h"

namespace Velkor {

class IAlertPresenter;

/// Tells the player why a purchase failed.
class PurchasingErrorHandler : public Service {
    void Initialize() override;

    SignalBus& _signalBus = Inject();
    IAlertPresenter& _alertPresenter = Inject();
};

} // namespace Velkor
