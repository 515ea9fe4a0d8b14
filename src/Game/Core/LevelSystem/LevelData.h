#pragma once

#include "Engine/Data/LargeNumberCodec.h"
#include "Engine/Scene/Blueprint.h"
#include "Game/Core/LevelSystem/StageGoalConfig.h"

namespace Velkor {

class Picture;

struct LevelGroupEntry {
    std::string groupName;
    FIELDS(groupName)
};

struct LevelPackRewards {
    int commonPacks = 0;
    int epicPacks = 0;
    int legendaryPacks = 0;
    FIELDS(commonPacks, epicPacks, legendaryPacks)

    void MultiplyAll(float multiplier);
};

/// One authored level, at "Levels/Level_1" and on. The save record of the same name is `Database::LevelData`.
struct LevelData {
    std::string assetName;

    Asset<LevelGroupEntry> levelGroup;
    /// The blobs that complete the stage.
    LargeNumber targetMoney;
    LargeNumber goldReward;
    int bricksReward = 0;
    LevelPackRewards packRewards;
    /// Empty for no backdrop.
    Asset<Picture> background;
    Color backgroundFogColor{0.161f, 0.757f, 0.996f, 1};
    Template eliteEnemyTemplate;

    /// How far into the three cost curves the stage begins.
    int TrapOffset = 0;
    int EnemiesOffset = 0;
    int SpeedOffset = 0;
    /// How many traps rewarded ads may pay for.
    int MaxTrapRV = 0;
    int TrapStartLevel = 0;
    /// Of regular enemies alive at once; -1 for no cap.
    int maxEnemyCount = -1;

    /// The preview on the home screen.
    Template levelVanityTemplate;
    Template levelGameplayReference;
    Template levelVanityReference;
    std::vector<StageGoalConfig> goals;

    // For the zombie event's levels alone.
    bool isZombieEvent = false;
    float baseThreatLevel = 0;
    float highestThreatLevel = 0;
    float threatIncreaseRate = 0.003f;
    std::vector<int> trapCosts;

    FIELDS(levelGroup, targetMoney, goldReward, bricksReward, packRewards, background, backgroundFogColor,
           eliteEnemyTemplate, TrapOffset, EnemiesOffset, SpeedOffset, MaxTrapRV, TrapStartLevel, maxEnemyCount,
           levelVanityTemplate, levelGameplayReference, levelVanityReference, goals, isZombieEvent, baseThreatLevel,
           highestThreatLevel, threatIncreaseRate, trapCosts)
};

} // namespace Velkor
