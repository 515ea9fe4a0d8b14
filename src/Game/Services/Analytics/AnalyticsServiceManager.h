#pragma once

#include "Engine/Inject/Inject.h"
#include "Platform/AppAnalytics.h"

namespace Velkor {

class InstallSourceValidator;
class RemoteConfigManager;

/// Starts the app-analytics service, and with it the fetch of the remote configuration.
class AnalyticsServiceManager : public Service {
public:
    using Call = std::function<void(IAppAnalytics&)>;

    /// Stays false for the whole run when the service is not available.
    bool Initialized() const { return _state == State::Ready; }

    /// Calls are held while the service starts, and dropped if it never does.
    void WhenInitialized(Call call);
    void SetUserProperty(std::string name, std::string value);

private:
    enum class State { Starting, Ready, Unavailable };

    void Initialize() override;
    Task Start();

    IAppAnalytics& _service = Inject();
    RemoteConfigManager& _remoteConfigManager = Inject();
    const InstallSourceValidator& _installSource = Inject();
    State _state = State::Starting;
    std::vector<Call> _heldCalls;
};

} // namespace Velkor
