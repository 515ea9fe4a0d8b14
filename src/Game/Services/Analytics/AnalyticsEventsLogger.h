/*
 * Declares the app-analytics logger, whose public methods all end in the LogEvent overload that
 * takes parameters, so there is one place where events are stored and sent.
 */
#pragma once

#include "Engine/Inject/Inject.h"
#include "Game/Services/Analytics/EventLoggers.h"

namespace Velkor {

class AnalyticsServiceManager;
class EventLogStorage;
class SignalBus;

/// Events for the app-analytics service. Each goes into the local event log first, whatever the state of the service.
class AnalyticsEventsLogger : public Service, public IGameEventLogger, public IAdvancedEventsLogger {
public:
    void LogEvent(std::string_view eventName) override { LogEvent(eventName, {}); }
    void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) override;

    void LogLevelStartEvent(int level, std::string_view group = {}) override { LogLevel("Start", level, group); }
    void LogLevelCompleteEvent(int level, std::string_view group = {}) override { LogLevel("Complete", level, group); }
    // The group has no default here, unlike in the two methods above, so a caller using this class
    // directly must pass one.
    void LogLevelFailedEvent(int level, std::string_view group) override { LogLevel("Failed", level, group); }

private:
    void Initialize() override;
    // The status becomes part of the event name, so changing a word renames the events.
    void LogLevel(std::string_view status, int level, std::string_view group);

    SignalBus& _signalBus = Inject();
    AnalyticsServiceManager& _serviceManager = Inject();
    EventLogStorage& _eventLog = Inject();
};

} // namespace Velkor
