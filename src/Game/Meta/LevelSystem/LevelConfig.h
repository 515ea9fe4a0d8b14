#pragma once

#include "Engine/Data/LargeNumberCodec.h"
#include "Game/Core/LevelSystem/StageGoalConfig.h"

namespace Velkor {

/// Remote values for one stage. They replace the asset's even when 0, except the gold and the goals.
struct LevelParameters {
    LargeNumber targetMoney;
    LargeNumber goldReward;
    int bricksReward = 0;
    int trapOffset = 0;
    int maxTrapRV = 0;
    int enemiesOffset = 0;
    int speedOffset = 0;
    std::vector<StageGoalConfig> goals;

    void Describe(auto& fields) {
        fields.AddAll(
            "target, gold_reward, bricks_reward, trap_offset, max_trap_rv, enemies_offset, speed_offset, goals",
            targetMoney, goldReward, bricksReward, trapOffset, maxTrapRV, enemiesOffset, speedOffset, goals);
    }
};

/// The remote record "level_settings".
struct LevelConfig {
    /// The key of the target of every stage past the authored ones.
    static constexpr const char* InfiniteRealm = "infinite_realm";

    bool isOverride = false;
    /// By stage number.
    std::map<std::string, LevelParameters> levelParameterMap;
    /// The asset number for each level pick.
    std::vector<int> levelOrder;

    void Describe(auto& fields) {
        fields.AddAll("override, levels, level_order", isOverride, levelParameterMap, levelOrder);
    }
    /// The offsets may be negative; the targets and rewards may not.
    void Check() const;
};

} // namespace Velkor
