#pragma once

#include "Engine/Engine.h"
#include "Game/Gameplay/Upgrades/UpgradeCostProviders.h"

namespace Velkor {

class ICurrentLevel;
class IRemoteConfig;
class IStageProperties;

/// The remote record "gameplay_cost_config". Each table is indexed by level + the stage's offset - 1.
struct GameplayCostConfig {
    std::vector<int> TrapCosts;
    std::vector<int> SpeedCosts;
    void Describe(auto& fields) { fields.AddAll("trap_costs, speed_costs", TrapCosts, SpeedCosts); }
    void Check() const;
};

struct UpgradeCostData {
    float Base = 0;
    /// Added to the exponent.
    int Offset = 0;
    void Describe(auto& fields) { fields.AddAll("base, offset", Base, Offset); }
};

/// The remote record "idle_cost_factors". Only the enemies' curve is in use.
struct IdleCostFactor {
    bool Override = false;
    UpgradeCostData TrapCost, SpeedCost, EnemyCost;
    void Describe(auto& fields) {
        fields.AddAll("override, add_trap, speed, enemies", Override, TrapCost, SpeedCost, EnemyCost);
    }
    /// A negative base would make every other price a payment.
    void Check() const;
};

/// The tables are those that the scene began with; the enemies' curve follows the remote value.
class UpgradeCostsController final : public Service,
                                     public ITrapUpgradeCostProvider,
                                     public ISpeedUpgradeCostProvider,
                                     public IEnemyUpgradeCostProvider {
public:
    LargeNumber GetTrapCost() override;
    LargeNumber GetSpeedCost() override;
    LargeNumber GetEnemyCost() override;

private:
    void Initialize() override;
    void ReadCostFactors();

    ICurrentLevel& _currentLevel = Inject();
    IStageProperties& _stageProperties = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    SignalBus& _signalBus = Inject();
    GameplayCostConfig _costConfig;
    IdleCostFactor _costFactors;
};

} // namespace Velkor
