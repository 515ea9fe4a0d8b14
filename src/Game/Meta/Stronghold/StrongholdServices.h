#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Container.h"
#include "Game/Core/Stronghold/BuildingConfig.h"
#include "Game/Core/Stronghold/BuildingType.h"
#include "Game/Core/Stronghold/StrongholdSettings.h"

namespace Velkor {

class ICurrentLevel;
class IRemoteConfig;
class StrongholdDataProcessor;

// What the other scenes may ask about the stronghold.

class IStrongholdSettings {
public:
    virtual ~IStrongholdSettings() = default;

    virtual const StrongholdSettings& Settings() = 0;
};

class StrongholdSettingsHandler : public Service, public IStrongholdSettings {
public:
    const StrongholdSettings& Settings() override;

private:
    void Initialize() override;
    void Fetch();

    SignalBus& _signalBus = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    std::optional<StrongholdSettings> _settings;
};

class BuildingAccessChecker {
public:
    /// By the stage alone, whether it is built or not. It reads the settings that the building itself reads, the
    /// bundled ones where the remote ones are unusable, so that nothing outside asks for a building before the
    /// stronghold opens it. A building without usable settings, remote or bundled, stays closed.
    bool CanAccessBuilding(BuildingType type);

private:
    IRemoteConfig& _remoteConfig = Inject();
    ICurrentLevel& _currentLevel = Inject();
    /// Read once for the run.
    std::map<std::string, int> _unlockStages;
};

class IStrongholdAlertService {
public:
    virtual ~IStrongholdAlertService() = default;

    /// An action or an upgrade has finished, or the town hall is full.
    virtual const Reactive<bool>& HasAlert() const = 0;
};

/// Goes by the saved record alone: nothing accrues or completes outside the stronghold.
class StrongholdAlertService : public Service, public IStrongholdAlertService {
public:
    const Reactive<bool>& HasAlert() const override { return _hasAlert; }

private:
    void Initialize() override;
    void Tick() override;
    bool ComputeHasAlert() const;

    StrongholdDataProcessor& _stronghold = Inject();
    Reactive<bool> _hasAlert;
    /// In the engine's time.
    double _nextRefreshTime = 0;
};

} // namespace Velkor
