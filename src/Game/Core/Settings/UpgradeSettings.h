#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

struct SkillSettings {
    std::string name;
    /// Shifts the cost curve of a skill that has no fixed costs.
    int costOffset = 0;
    int maxLevel = 0;
    int requiredStage = 0;
    /// Whether a rewarded ad may pay for a level.
    bool canWatchRv = false;
    /// Gold by current level; the last serves for all later ones.
    std::vector<int> fixedCosts;
    FIELDS(name, costOffset, maxLevel, requiredStage, canWatchRv, fixedCosts)
};

/// The permanent skills.
struct UpgradeSettings {
    SkillSettings incomeSkill;
    SkillSettings damageSkill;
    SkillSettings clickPowerSkill;
    SkillSettings luckSkill;
    SkillSettings enemySwarmSkill;
    SkillSettings tougherEnemiesSkill;
    SkillSettings brickBoostSkill;
    int unlockLevel = 0;
    FIELDS(incomeSkill, damageSkill, clickPowerSkill, luckSkill, enemySwarmSkill, tougherEnemiesSkill, brickBoostSkill,
           unlockLevel)
};

} // namespace Velkor
