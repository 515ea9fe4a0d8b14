#pragma once

#include "Engine/Core/LargeNumber.h"

/// The game's growth curves. Costs are rounded to steps that read well on a button.
namespace Velkor::IdleUtils {

inline constexpr float TrapCostPowerBase = 4;
inline constexpr float TrapCostPowerOffset = 3;
inline constexpr float SpeedCostPowerBase = 2.5f;
inline constexpr float SpeedCostPowerOffset = 4;
inline constexpr float EnemyCostPowerBase = 1.1f;
inline constexpr float EnemyCostPowerOffset = 10;

LargeNumber GetTrapCost(int level, float powerBase, int offset);
LargeNumber GetSpeedCost(int level, float powerBase, int offset);
LargeNumber GetEnemyCost(int level, float powerBase, int offset);
/// Of a permanent skill.
LargeNumber GetUpgradeCost(int level, int offset);

LargeNumber GenerateBonusBlobReward(int level);
int GenerateBonusGoldReward(int level);

/// "1.5k", "2k", "2.50m".
std::string FormatNumber(LargeNumber number);

namespace ZombieEvent {

LargeNumber GetTurretCost(int level);
LargeNumber GetDamageCost(int level);
LargeNumber GetFireRateCost(int level);
int GetBaseHealth(int level);
int GetStartingMeat(int level);
LargeNumber GetBaseUpgradeCost(int level);
float GetEnemyRate(float threatLevel);
LargeNumber GetGoldReward(int level, LargeNumber progress);
int GetRvMeatAmount(int baseLevel);

} // namespace ZombieEvent
} // namespace Velkor::IdleUtils
