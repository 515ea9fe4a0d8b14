#pragma once

#include "Game/Core/Settings/UpgradeSettings.h"

namespace Velkor {

class IRemoteConfig;

/// Only the costs are used.
struct PlayerUpgradeConfig {
    float startingValue = 0;
    float incrementPerLevel = 0;
    std::optional<std::vector<int>> goldCosts;
    FIELDS_SNAKE_CASE(startingValue, incrementPerLevel, goldCosts)
};

struct PlayerUpgradesRemoteConfig {
    PlayerUpgradeConfig income, damage, clickPower, luck, toughEnemies, brickBoost;
    FIELDS_SNAKE_CASE(income, damage, clickPower, luck, toughEnemies, brickBoost)
    void Check() const;
};

/// The authored skills with the remote prices laid over them, once, when it is made.
class PlayerUpgradesConfigProvider {
public:
    PlayerUpgradesConfigProvider(const IRemoteConfig& remoteConfig, UpgradeSettings authored);

    const UpgradeSettings& Settings() const { return _settings; }

private:
    UpgradeSettings _settings;
};

} // namespace Velkor
