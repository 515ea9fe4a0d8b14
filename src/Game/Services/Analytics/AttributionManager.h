#pragma once

#include "Engine/Inject/Inject.h"

namespace Velkor {

class AnalyticsServiceManager;
class IAttribution;
class SignalBus;
struct AttributionSettings;

/// Starts the attribution service once the ads are up, and tells it their revenue.
class AttributionManager : public Service {
public:
    bool Initialized() const { return _initialized; }

private:
    void Initialize() override;
    void Start();

    IAttribution& _attribution = Inject();
    const AttributionSettings& _settings = Inject();
    SignalBus& _signalBus = Inject();
    bool _initialized = false;
};

/// Copies where the player came from into user properties of the app-analytics service.
class AttributionUserPropertyHandler : public Service {
    void Initialize() override;

    AnalyticsServiceManager& _serviceManager = Inject();
    SignalBus& _signalBus = Inject();
};

} // namespace Velkor
