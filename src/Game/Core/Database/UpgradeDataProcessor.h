/*
 * Stores the permanent upgrade levels and raises them, each method handing one level of the record
 * to Increase by itself. Nothing here checks a price or a maximum, so a caller settles those
 * before it upgrades.
 */
#pragma once

#include "Engine/Core/Saturating.h"
#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

/// The levels of the permanent upgrades.
struct UpgradeData {
    static constexpr const char* FileName = "Upgrades.json";

    // Levels start at 0, the state before the first upgrade.
    int incomeLevel = 0;
    int damageLevel = 0;
    int clickPowerLevel = 0;
    int luckLevel = 0;
    int toughEnemyLevel = 0;
    int brickBoostLevel = 0;
    FIELDS(incomeLevel, damageLevel, clickPowerLevel, luckLevel, toughEnemyLevel, brickBoostLevel)
};

class UpgradeDataProcessor : public DataProcessor<UpgradeData> {
public:
    /// Each returns the new level.
    int UpgradeIncome() { return Increase(Data().incomeLevel); }
    int UpgradeDamage() { return Increase(Data().damageLevel); }
    int UpgradeClickPower() { return Increase(Data().clickPowerLevel); }
    int UpgradeLuck() { return Increase(Data().luckLevel); }
    int UpgradeToughEnemies() { return Increase(Data().toughEnemyLevel); }
};

} // namespace Velkor
