#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Inject/Container.h"
#include "Game/Services/Connection/IConnectionHandler.h"

namespace Velkor {

class IPing;
class IRemoveAds;
class PopupView;

struct ConnectionSettings {
    /// Real seconds between checks.
    float pingInterval = 0;
    float pingIntervalWhenOffline = 0;
    /// When empty, the ping is answered on this machine.
    std::string pingTargetURL;
    int maxPingAttempts = 0;
    int pingTimeoutSeconds = 0;
    /// Not consulted: every player who sees ads needs the network.
    int offlineSessions = 0;
    int offlineMinLevel = 0;
    FIELDS(pingInterval, pingIntervalWhenOffline, pingTargetURL, maxPingAttempts, pingTimeoutSeconds, offlineSessions,
           offlineMinLevel)
};

/// Freezes the game behind a popup while the network is gone. Players without ads may play offline.
class ConnectionManager : public Service, public IConnectionHandler {
public:
    ConnectionStatus Status() const override { return _status; }

private:
    void Initialize() override { Monitor(); }

    Task Monitor();
    Task CheckWhileAdsAreOn();
    TaskOf<bool> Check();
    void OnPingSuccess();
    void OnPingFailed();
    void SetStatus(ConnectionStatus status);

    SignalBus& _signalBus = Inject();
    IPing& _ping = Inject();
    IRemoveAds& _removeAds = Inject();
    Ref<PopupView> _popup = Inject();
    const ConnectionSettings& _settings = Inject();
    ConnectionStatus _status = ConnectionStatus::Connected;
};

} // namespace Velkor
