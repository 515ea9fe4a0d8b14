#pragma once

#include "Engine/Data/LargeNumberCodec.h"
#include "Game/Core/LevelSystem/StageGoalConfig.h"

namespace Velkor {

/// Remote values for one stage. They replace the asset's even when 0, except the gold and the goals.
struct LevelParameters {
    LargeNumber TargetMoney;
    LargeNumber GoldReward;
    int BricksReward = 0;
    int TrapOffset = 0;
    int MaxTrapRV = 0;
    int EnemiesOffset = 0;
    int SpeedOffset = 0;
    std::vector<StageGoalConfig> Goals;

    void Describe(auto& fields) {
        fields.AddAll(
            "target, gold_reward, bricks_reward, trap_offset, max_trap_rv, enemies_offset, speed_offset, goals",
            TargetMoney, GoldReward, BricksReward, TrapOffset, MaxTrapRV, EnemiesOffset, SpeedOffset, Goals);
    }
};

/// The remote record "level_settings".
struct LevelConfig {
    /// The key of the target of every stage past the authored ones.
    static constexpr const char* InfiniteRealm = "infinite_realm";

    bool Override = false;
    /// By stage number.
    std::map<std::string, LevelParameters> LevelParameterMap;
    /// The asset number for each level pick.
    std::vector<int> LevelOrder;

    void Describe(auto& fields) {
        fields.AddAll("override, levels, level_order", Override, LevelParameterMap, LevelOrder);
    }
    /// The offsets may be negative; the targets and rewards may not.
    void Check() const;
};

} // namespace Velkor
