/*
 * Sells a level's three upgrades for meat. Each purchase prices the current level, takes the meat,
 * then raises the level; raising first would charge the next level's price. Traps and speed also
 * fire a signal with the new level, while damage is announced by its reactive value alone.
 */
#include "Game/Zombie/Meat/LevelUpgradesController.h"

#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Zombie/Level/ZombieLevelServices.h"

namespace Velkor::ZombieOutbreak {

void LevelUpgradesController::Initialize() {
    _trapLevel.Set(1);
    _damageLevel.Set(1);
    _speedLevel.Set(1);
}

LargeNumber LevelUpgradesController::GetTrapCost() const {
    const std::vector<int>& costs = _levelSettings.trapCosts;
    // An empty list makes traps free, and must return here because the clamp below would get an
    // upper bound of -1.
    if (costs.empty())
        return 0;
    // The button reads the price even at the last level, where the list may have run out.
    const int index = std::clamp(_trapLevel.Value() - 1, 0, static_cast<int>(costs.size()) - 1);
    // With three prices, level 1 reads index 0, and level 5 is clamped from 4 to 2.
    return costs[index];
}

LargeNumber LevelUpgradesController::GetDamageCost() const {
    return IdleUtils::ZombieEvent::GetDamageCost(_damageLevel.Value());
}

LargeNumber LevelUpgradesController::GetSpeedCost() const {
    return IdleUtils::ZombieEvent::GetFireRateCost(_speedLevel.Value());
}

void LevelUpgradesController::Spend(LargeNumber cost) {
    // The cast drops any fraction: a cost of 12.7 takes 12 meat.
    _sessionDatabase.AddMeat(-static_cast<int>(cost.ToDouble()));
}

void LevelUpgradesController::UpgradeTrap() {
    Spend(GetTrapCost());
    _trapLevel.Set(_trapLevel.Value() + 1);
    _signalBus.Fire(UpgradeTrapSignal{_trapLevel.Value()});
}

void LevelUpgradesController::UpgradeDamage() {
    Spend(GetDamageCost());
    _damageLevel.Set(_damageLevel.Value() + 1);
}

void LevelUpgradesController::UpgradeSpeed() {
    Spend(GetSpeedCost());
    _speedLevel.Set(_speedLevel.Value() + 1);
    _signalBus.Fire(UpgradeSpeedSignal{_speedLevel.Value()});
}

} // namespace Velkor::ZombieOutbreak
