#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

struct BuildingUpgradeRequirements {
    /// What fills the level's bar.
    int requiredXp = 0;
    /// Of the upgrade to the next level.
    int goldCost = 0;
    uint64_t duration = 0;
    FIELDS_SNAKE_CASE(requiredXp, goldCost, duration)
};

/// The tables begin with level 1.
struct BuildingSettings {
    std::vector<BuildingUpgradeRequirements> upgradeRequirements;
    /// From which it may be built; at 0 it builds itself.
    int unlockStage = 0;
    std::vector<int> skillPointsGainedPerLevel;
    FIELDS_SNAKE_CASE(upgradeRequirements, unlockStage, skillPointsGainedPerLevel)
};

struct TownHallBenefits {
    int blobsCap = 0;
    /// Defence points.
    int dp = 0;
    FIELDS_SNAKE_CASE(blobsCap, dp)
};

struct TownHallBuildingSettings : BuildingSettings {
    std::vector<TownHallBenefits> upgradeBenefits;

    void Describe(auto& fields) {
        BuildingSettings::Describe(fields);
        fields.Add("upgrade_benefits", upgradeBenefits);
    }
};

/// The remote record "building_config".
struct BuildingConfig {
    std::optional<BuildingSettings> centralBank, abilityLab, tradeWagon;
    std::optional<TownHallBuildingSettings> townHall;
    FIELDS_SNAKE_CASE(centralBank, abilityLab, tradeWagon, townHall)

    /// An upgrade's gold, a level's skill points or a loot cap below 0 makes the record malformed: a negative cost
    /// would pay, and a negative cap would take blobs at the collect.
    void Check() const;
};

} // namespace Velkor
