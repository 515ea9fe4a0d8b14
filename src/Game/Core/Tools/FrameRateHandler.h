#pragma once

#include "Engine/Inject/Container.h"

namespace Velkor {

/// Menus run as fast as the display allows; levels a little slower, which leaves time for their physics.
class FrameRateHandler : public Service {
    void Initialize() override;

    SignalBus& _signalBus = Inject();
};

} // namespace Velkor
