#pragma once

namespace Velkor {

struct SeasonMissionData;
struct SeasonRewardData;

// The records that the season's signals point to are good for as long as the signal is being handled.

struct SeasonMissionTokenClaimSignal {
    const SeasonMissionData* MissionData = nullptr;
    bool IsRewardDoubled = false;
};

struct SeasonRewardClaimSignal {
    const SeasonRewardData* RewardData = nullptr;
    int RewardLevel = 0;
    bool FromPremiumPass = false;
};

struct ZombieEventJoinSignal {};
struct BaseDestroyedSignal {};

struct ZombieStageStartSignal {
    int Stage = 0;
};

struct ZombieStageCompleteSignal {
    int Stage = 0;
};

struct ZombieStageFailedSignal {
    int Stage = 0;
};

} // namespace Velkor
