/*
 * Declares the link between game signals and the analytics loggers; other code can log its own
 * keys through IAnalyticsLogger.
 */
#pragma once

#include "Engine/Inject/Inject.h"
#include "Game/Services/Analytics/EventLoggers.h"

namespace Velkor {

class AnalyticsEventsLogger;
class ProgressionEventsLogger;
class SignalBus;

/// Turns the game's signals into plain events for both analytics services.
class AnalyticsController : public Service, public IAnalyticsLogger {
public:
    void LogEventAll(std::string_view eventKey) override;

private:
    using LevelEvent = void (IGameEventLogger::*)(int, std::string_view);

    void Initialize() override;
    void FollowStages();
    void FollowAds();
    void FollowCollection();
    // An empty group stands for the ordinary stages.
    void LogLevelAll(LevelEvent event, int level, std::string_view group = {});

    // Both loggers are injected by concrete type, since IGameEventLogger is bound to the app
    // logger alone.
    AnalyticsEventsLogger& _appAnalyticsLogger = Inject();
    ProgressionEventsLogger& _progressionLogger = Inject();
    SignalBus& _signalBus = Inject();
};

} // namespace Velkor
