/*
 * Checks the service's dependencies, then either opens it and replays the calls held meanwhile, or
 * drops them and falls back to default remote configuration.
 */
#include "Game/Services/Analytics/AnalyticsServiceManager.h"

#include "Game/Core/RemoteConfig/RemoteConfigManager.h"
#include "Game/Services/Analytics/InstallSourceValidator.h"

namespace Velkor {

void AnalyticsServiceManager::WhenInitialized(Call call) {
    if (_state == State::Ready)
        Guarded([&] { call(_service); });
    else if (_state == State::Starting)
        _heldCalls.push_back(std::move(call));
}

void AnalyticsServiceManager::SetUserProperty(std::string name, std::string value) {
    WhenInitialized([name, value](IAppAnalytics& service) { service.SetUserProperty(name, value); });
}

void AnalyticsServiceManager::Initialize() {
    Start();
    _service.ReportUncaughtExceptionsAsFatal();
}

Task AnalyticsServiceManager::Start() {
    const DependencyStatus status = co_await _service.CheckDependencies();
    // Emptied on both paths; on failure the calls are dropped with this local.
    std::vector<Call> heldCalls = std::exchange(_heldCalls, {});
    if (status != DependencyStatus::Available) {
        _state = State::Unavailable;
        Log::Error("The analytics service cannot start: its dependencies are {}", EnumName(status));
        _remoteConfigManager.UseDefaults();
        co_return;
    }

    // Must come before the replay, or held events would be sent with collection still on.
    if (!_installSource.IsLegitInstall()) {
        _service.SetAnalyticsCollectionEnabled(false);
        _service.SetCrashCollectionEnabled(false);
    }
    // Must be set before the loop: in Starting, WhenInitialized would only put the calls back in
    // the queue.
    _state = State::Ready;
    for (Call& call : heldCalls)
        WhenInitialized(std::move(call));
    _remoteConfigManager.FetchRemoteConfig();
}

} // namespace Velkor
