#pragma once

#include "Game/Core/Settings/UpgradeSettings.h"

namespace Velkor {

class IRemoteConfig;

/// The authored skills with the remote prices laid over them, once, when it is made.
class PlayerUpgradesConfigProvider {
public:
    PlayerUpgradesConfigProvider(const IRemoteConfig& remoteConfig, UpgradeSettings authored);

    const UpgradeSettings& Settings() const { return _settings; }

private:
    UpgradeSettings _settings;
};

} // namespace Velkor
