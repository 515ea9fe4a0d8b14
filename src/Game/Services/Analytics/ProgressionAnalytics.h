#pragma once

#include "Engine/Inject/Inject.h"
#include "Game/Services/Analytics/EventLoggers.h"
#include "Game/Services/Analytics/InstallSourceValidator.h"
#include "Platform/ProgressionAnalytics.h"

namespace Velkor {

class SignalBus;

/// The base of what feeds the progression service, which hears nothing from a copy that is not from the store.
class ProgressionReporter : public Service {
protected:
    /// Null when nothing may be sent.
    IProgressionAnalytics* Recipient() const { return _installSource.IsLegitInstall() ? &_service : nullptr; }

private:
    IProgressionAnalytics& _service = Inject();
    const InstallSourceValidator& _installSource = Inject();
};

class ProgressionAnalyticsInitializer : public ProgressionReporter {
public:
    /// Also when the service is left alone, so that start-up does not wait for it.
    bool Initialized() const { return _initialized; }
    void StartInitialization();

private:
    bool _initialized = false;
};

/// The place to ask for the player's permission first, on a platform that wants it.
class ProgressionAnalyticsStarter : public Service {
    void Initialize() override { _progressionInitializer.StartInitialization(); }

    ProgressionAnalyticsInitializer& _progressionInitializer = Inject();
};

class ProgressionEventsLogger : public ProgressionReporter, public IGameEventLogger {
public:
    void LogEvent(std::string_view eventName) override;
    void LogLevelStartEvent(int level, std::string_view group = {}) override;
    void LogLevelCompleteEvent(int level, std::string_view group = {}) override;
    void LogLevelFailedEvent(int level, std::string_view group) override;

private:
    void LogLevel(ProgressionStatus status, int level, std::string_view group);
};

/// Tags the player with the experiment and the group that the remote configuration names, as "experiment/group".
class AbVariantDimensionUpdater : public ProgressionReporter {
    void Initialize() override;
    void SetDimensions(const std::string& variant);

    SignalBus& _signalBus = Inject();
};

} // namespace Velkor
