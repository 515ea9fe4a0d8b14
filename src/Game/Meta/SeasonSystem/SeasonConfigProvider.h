#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Meta/SeasonSystem/SeasonConfig.h"

namespace Velkor {

class IRemoteConfig;

class ISeasonConfigProvider {
public:
    virtual ~ISeasonConfigProvider() = default;

    /// Without a configuration it is that of a season long closed.
    virtual const SeasonConfig& Config() = 0;

    /// The fetched configuration has been read.
    Event<SeasonConfig> OnConfigReady;
};

class SeasonConfigProvider : public Service, public ISeasonConfigProvider {
public:
    const SeasonConfig& Config() override;

private:
    void Initialize() override;
    void ReadConfig();

    SignalBus& _signalBus = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    std::optional<SeasonConfig> _config;
};

} // namespace Velkor
