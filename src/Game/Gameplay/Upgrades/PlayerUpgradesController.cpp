/*
 * Works out the player's stats from the saved skill levels, mostly as a start value plus a fixed
 * step for each level. The results are set on `PlayerStats`, where other code can read them.
 */
#include "Game/Gameplay/Upgrades/PlayerUpgradesController.h"

#include "Engine/Core/Saturating.h"
#include "Game/Core/Database/UpgradeDataProcessor.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"

namespace Velkor {
namespace {

float Stepped(float start, float step, int level) {
    return start + step * static_cast<float>(level);
}

} // namespace

float PlayerUpgradesController::GetIncomeMultiplier() const {
    // The first level doubles the income, so that the first purchase is felt.
    const int level = _upgradeDataProcessor.Data().incomeLevel;
    // Level 0 gives 1, level 1 gives 2, level 2 gives 2.2 and level 6 gives 3. The step counts
    // from the level after the first, hence the -1.
    return level == 0 ? 1 : Stepped(2, 0.2f, SaturatingSum(level, -1));
}

void PlayerUpgradesController::UpdateStats() {
    const UpgradeData& skills = _upgradeDataProcessor.Data();
    // One more than the level, so a player without the skill still deals 1.
    _playerStats.Damage().Set(SaturatingSum(skills.damageLevel, 1));
    _playerStats.IncomeMultiplier().Set(GetIncomeMultiplier());
    // Starts above 1 even without the skill: level 0 gives 2.25 and level 10 gives 2.75.
    _playerStats.ClickSpeedMultiplier().Set(Stepped(2.25f, 0.05f, skills.clickPowerLevel));
    _playerStats.Luck().Set(Stepped(1, 0.1f, skills.luckLevel));
    _playerStats.EnemyLevelIncrease().Set(skills.toughEnemyLevel);
    _playerStats.BrickBoostMultiplier().Set(Stepped(1, 0.2f, skills.brickBoostLevel));
    Log::Info("brick mult: {}", _playerStats.BrickBoostMultiplier().Value());
}

} // namespace Velkor
