#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

enum class StageGoals {
    CompleteAll,
    EnemyKills,
    EliteKills,
    TrapLevel,
    EnemiesLevel,
    SpeedLevel,
    AbilityUses,
    EnemyKillsInSeconds,
    MysteryBoxOpen,
    GoldenEnemyKills
};

/// One challenge of a stage, in a level asset or in the remote level settings.
struct StageGoalConfig {
    /// The count or level to reach.
    int target = 0;
    /// The seconds of `EnemyKillsInSeconds`.
    int param1 = 0;
    StageGoals goalType{};
    /// As a fraction of the stage's target.
    float blobRewardPercentage = 0;
    int goldReward = 0;

    void Describe(auto& fields) {
        fields.AddAll("target, param1, type, blob_reward, gold_reward", target, param1, goalType, blobRewardPercentage,
                      goldReward);
    }
};

} // namespace Velkor
