/*
 * Starts the attribution SDK when the ads report that they are initialised, and forwards each ad
 * payment to it. What the SDK learns about the player's origin comes back as
 * AttributionUpdatedSignal, which the second class here turns into user properties.
 */
#include "Game/Services/Analytics/AttributionManager.h"

#include "Engine/Inject/SignalBus.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Services/Analytics/AnalyticsServiceManager.h"
#include "Game/Services/Analytics/AttributionSettings.h"

namespace Velkor {

void AttributionManager::Initialize() {
    _signalBus.Subscribe<AdsInitializedSignal>(*this, &AttributionManager::Start);
    _signalBus.Subscribe<AdRevenuePaidSignal>(*this, [this](const AdRevenuePaidSignal& paid) {
        _attribution.TrackAdRevenue({.source = "ad_mediation_sdk",
                                     .revenue = paid.Revenue,
                                     .currency = "USD",
                                     .network = paid.Network,
                                     .unit = paid.Unit,
                                     .placement = paid.Placement});
    });
}

void AttributionManager::Start() {
    // A repeated ads signal must not start the SDK twice.
    if (_initialized)
        return;
    _attribution.Start(_settings.appToken, _settings.environment, {*this, [this](const AttributionInfo& info) {
                                                                       _signalBus.Fire(AttributionUpdatedSignal{info});
                                                                   }});
    Log::Info("[ATTRIBUTION] The SDK is initialised");
    // Set before the signal is fired, so a listener that asks Initialized() gets true.
    // AttributionStageEventHandler polls the same flag.
    _initialized = true;
    _signalBus.Fire<AttributionInitializedSignal>();
}

void AttributionUserPropertyHandler::Initialize() {
    // An update may come before app analytics is ready; SetUserProperty then holds the values
    // until it is. A later update sets the same four properties again.
    _signalBus.Subscribe<AttributionUpdatedSignal>(*this, [this](const AttributionUpdatedSignal& updated) {
        _serviceManager.SetUserProperty("attribution_campaign", updated.Attribution.campaign);
        _serviceManager.SetUserProperty("attribution_network", updated.Attribution.network);
        _serviceManager.SetUserProperty("attribution_adgroup", updated.Attribution.adGroup);
        _serviceManager.SetUserProperty("attribution_creative", updated.Attribution.creative);
    });
}

} // namespace Velkor
