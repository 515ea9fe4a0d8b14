/*
 * Writes each event to the local log and then hands it to AnalyticsServiceManager, which runs,
 * holds or drops it according to the state of the service. Ad revenue and level events are built
 * here and take the same route through LogEvent.
 */
#include "Game/Services/Analytics/AnalyticsEventsLogger.h"

#include "Engine/Core/NumberFormat.h"
#include "Engine/Inject/SignalBus.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Services/Analytics/AnalyticsServiceManager.h"
#include "Game/Services/Analytics/EventLogStorage.h"

namespace Velkor {

void AnalyticsEventsLogger::LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    _eventLog.Append(eventName, parameters);
    Log::Info("[ANALYTICS] Event: {}", eventName);
    // The call may be held until the service is up, so it owns copies of the name and parameters;
    // a string_view could dangle by then.
    _serviceManager.WhenInitialized(
        [name = std::string(eventName), parameters](IAppAnalytics& service) { service.LogEvent(name, parameters); });
}

void AnalyticsEventsLogger::Initialize() {
    _signalBus.Subscribe<AdRevenuePaidSignal>(*this, [this](const AdRevenuePaidSignal& paid) {
        LogEvent("ad_impression", {{"ad_platform", "AdMediator"},
                                   {"ad_source", paid.Network},
                                   {"ad_unit_name", paid.Unit},
                                   {"ad_format", paid.Format},
                                   {"value", paid.Revenue},
                                   {"currency", "USD"}});
    });
}

void AnalyticsEventsLogger::LogLevel(std::string_view status, int level, std::string_view group) {
    // The second underscore appears only with a group: "Level_Start_" without one,
    // "Level_Zombie_Start_" with one, each followed by the padded level.
    LogEvent(fmt::format("Level_{}{}{}_{}", group, group.empty() ? "" : "_", status, FormatPadded(level, 4)));
}

} // namespace Velkor
