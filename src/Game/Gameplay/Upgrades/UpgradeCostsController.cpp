/*
 * Prices the next level of each upgrade from the current level plus an offset that the stage sets.
 * Traps and speed look their price up in tables, while enemies follow a formula with a base and an
 * offset from the remote config. `Initialize` must have run before a price is asked for, since it
 * loads both.
 */
#include "Game/Gameplay/Upgrades/UpgradeCostsController.h"

#include "Engine/Core/Tables.h"
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/RemoteConfig/RemoteConfigKeys.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"

namespace Velkor {
namespace {

// With a table of 10, 20, 30, level 2 and offset 1 give index 2, so 30. A level past the end keeps
// the last price. The index is summed in 64 bits so that a large level and offset cannot overflow.
LargeNumber CostInTable(const std::vector<int>& table, int level, int offset) {
    // A table that arrives empty must not give the upgrade away.
    if (table.empty())
        return std::numeric_limits<int>::max();
    return ClampedAt(table, int64_t{level} + offset - 1);
}

} // namespace

void GameplayCostConfig::Check() const {
    RequireAmounts(TrapCosts, "trap_costs");
    RequireAmounts(SpeedCosts, "speed_costs");
}

void IdleCostFactor::Check() const {
    for (const UpgradeCostData* cost : {&TrapCost, &SpeedCost, &EnemyCost})
        RequireAmount(cost->Base, "base");
}

void UpgradeCostsController::Initialize() {
    _costConfig = _remoteConfig.GetClass<GameplayCostConfig>(RemoteConfigKeys::GameplayCostConfig);
    // Read once straight away, so there is a curve to price by before the signal comes.
    ReadCostFactors();
    // The price is asked for at every kill, and the remote values change only here.
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &UpgradeCostsController::ReadCostFactors);
}

void UpgradeCostsController::ReadCostFactors() {
    _costFactors = _remoteConfig.GetClass<IdleCostFactor>(RemoteConfigKeys::IdleCostFactors);
}

LargeNumber UpgradeCostsController::GetTrapCost() {
    const int level = _stageProperties.TrapLevel().Value();
    // The first trap is free whatever the table or the offset says, and the button then shows
    // `freeText`.
    return level == 0 ? 0 : CostInTable(_costConfig.TrapCosts, level, _currentLevel.LevelSettings().TrapOffset);
}

LargeNumber UpgradeCostsController::GetSpeedCost() {
    // Has no free first level: level 0 with offset 0 gives index -1, which is clamped to the first
    // price.
    return CostInTable(_costConfig.SpeedCosts, _stageProperties.SpeedLevel().Value(),
                       _currentLevel.LevelSettings().SpeedOffset);
}

LargeNumber UpgradeCostsController::GetEnemyCost() {
    // Held as a double so that adding the offset cannot overflow an `int`; the sum is then clamped
    // back into range.
    const double level = _stageProperties.EnemyLevel().Value();
    return IdleUtils::GetEnemyCost(ClampTo<int>(level + _currentLevel.LevelSettings().EnemiesOffset),
                                   _costFactors.EnemyCost.Base, _costFactors.EnemyCost.Offset);
}

} // namespace Velkor
