#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Core/UpgradeSystem/UpgradeType.h"

namespace Velkor {

struct AbilityConfig;
class IMysteryBoxReward;
class Transform;

/// Carries the stage that the player has just moved to.
struct NextStageSignal {
    int Stage = 0;
};

/// Also when a level opens on a stage that is complete and has not been left yet.
struct StageCompleteSignal {
    int Stage = 0;
};

struct StageCompleteFirstTimeSignal {
    int Stage = 0;
};

struct LevelCreateSignal {
    std::vector<Ref<Transform>> SpawnPoints;
};

struct GameStartedSignal {};

struct TutorialStartSignal {
    std::string TutorialName;
};

/// A permanent skill was bought for gold.
struct PlayerUpgradeSignal {
    int NewLevel = 0;
    Velkor::UpgradeType UpgradeType{};
};

// The upgrades inside a level, each with its new level.

struct UpgradeTrapSignal {
    int Level = 0;
};

struct UpgradeEnemySignal {
    int Level = 0;
};

struct UpgradeSpeedSignal {
    int Level = 0;
};

struct StageGoalCompleteSignal {};

struct StageGoalRewardClaimSignal {
    int ChallengeIndex = 0;
};

struct MysteryRewardGeneratedSignal {
    const IMysteryBoxReward* Reward = nullptr;
};

struct MysteryRewardClaimedSignal {};

// Casting an ability: aimed, then cancelled or activated. The configuration lives for the whole run.

struct AbilityCastStartedSignal {
    const Velkor::AbilityConfig* AbilityConfig = nullptr;
};

struct AbilityCastCancelledSignal {};

struct AbilityActivatedSignal {
    const Velkor::AbilityConfig* AbilityConfig = nullptr;
};

} // namespace Velkor
