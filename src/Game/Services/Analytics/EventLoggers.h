#pragma once

#include "Game/Services/Analytics/EventKeys.h"
#include "Platform/AppAnalytics.h"

namespace Velkor {

/// Plain events and level events, for one analytics service. Injected, it is the app-analytics one.
class IGameEventLogger {
public:
    virtual ~IGameEventLogger() = default;

    virtual void LogEvent(std::string_view eventName) = 0;
    /// The regular stages are in no group.
    virtual void LogLevelStartEvent(int level, std::string_view levelGroup = {}) = 0;
    virtual void LogLevelCompleteEvent(int level, std::string_view levelGroup = {}) = 0;
    virtual void LogLevelFailedEvent(int level, std::string_view levelGroup) = 0;

    void LogUpgradeEvent(int level) { LogEvent(fmt::format("Upgrade_{}", level)); }
};

/// An event with parameters, for the app-analytics service: `LogEvent("IAP", {{"level", 5}, {"product_id", id}})`.
class IAdvancedEventsLogger {
public:
    virtual ~IAdvancedEventsLogger() = default;

    virtual void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) = 0;
};

/// One plain event for both analytics services.
class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;

    virtual void LogEventAll(std::string_view eventKey) = 0;
};

} // namespace Velkor
