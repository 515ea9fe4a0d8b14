#pragma once

#include "Engine/Inject/Inject.h"

namespace Velkor {

class AnalyticsServiceManager;
class ICurrentLevel;
class SignalBus;

class LevelUserPropertiesListener : public Service {
    void Initialize() override;
    void Update();

    ICurrentLevel& _currentLevel = Inject();
    SignalBus& _signalBus = Inject();
    AnalyticsServiceManager& _serviceManager = Inject();
};

/// Marks payers, and those among them who no longer see ads.
class IAPUserPropertiesListener : public Service {
    void Initialize() override;

    SignalBus& _signalBus = Inject();
    AnalyticsServiceManager& _serviceManager = Inject();
};

} // namespace Velkor
