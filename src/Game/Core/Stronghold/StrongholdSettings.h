#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

/// The remote record "stronghold_settings".
struct StrongholdSettings {
    int featureUnlockStage = 0;
    /// What one rewarded ad takes off an upgrade or an action.
    float buildingSkipHours = 0;
    float raidCheckIntervalHours = 0;
    float raidOccurChance = 0;
    float raidBlobsStealRatePerHour = 0;
    float raidBricksStealRatePerHour = 0;
    float raidStealMaxFluctuation = 0;
    float raidDamageMaxHours = 0;
    int raidStealMaxBlobs = 0;
    int raidStealMaxBricks = 0;
    /// The defence points that give full protection.
    int defenseProtectionCeiling = 0;
    float defenseMaxProtectionRate = 0;
    FIELDS_SNAKE_CASE(featureUnlockStage, buildingSkipHours, raidCheckIntervalHours, raidOccurChance,
                      raidBlobsStealRatePerHour, raidBricksStealRatePerHour, raidStealMaxFluctuation,
                      raidDamageMaxHours, raidStealMaxBlobs, raidStealMaxBricks, defenseProtectionCeiling,
                      defenseMaxProtectionRate)

    int SkipSeconds() const { return RoundToInt(buildingSkipHours * 60 * 60); }
};

} // namespace Velkor
