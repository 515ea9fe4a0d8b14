/*
 * Declares a service that offers a reactive flag for others to watch, along with the stage that
 * turns it on; both can be changed only from inside the class.
 */
#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Container.h"

namespace Velkor {

class ICurrentLevel;
class IRemoteConfig;

/// The stronghold's stage gate.
class StrongholdAccessHandler : public Service {
public:
    const Reactive<bool>& CanAccess() const { return _canAccess; }
    int UnlockStage() const { return _unlockStage; }

private:
    void Initialize() override;
    void FetchSettings();
    void UpdateState();

    SignalBus& _signalBus = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    ICurrentLevel& _currentLevel = Inject();
    Reactive<bool> _canAccess;
    int _unlockStage = 0;
};

} // namespace Velkor
