#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class PlayerStats;
class UpgradeDataProcessor;

/// Turns the permanent skills into `PlayerStats`, once, as the level starts.
class PlayerUpgradesController final : public Service {
public:
    float GetIncomeMultiplier() const;

private:
    void Initialize() override { UpdateStats(); }
    void UpdateStats();

    UpgradeDataProcessor& _upgradeDataProcessor = Inject();
    PlayerStats& _playerStats = Inject();
};

} // namespace Velkor
