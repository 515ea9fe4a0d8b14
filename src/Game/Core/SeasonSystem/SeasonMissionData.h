#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Data/LargeNumberCodec.h"

// The enums are saved as their numbers: add to the end.
namespace Velkor {

enum class SeasonMissionType {
    EarnBlobs,
    OpenPacks,
    KillEnemies,
    CastAbility,
    CollectCards,
    OpenMysteryBox,
    AddTraps,
    UpgradeTrapSpeed,
    CollectTax,
    TradeCards,
    TransmuteCards,
    StrongholdCollectBlobs,
    UpgradeBuilding,
};

enum class SeasonMissionPeriodType { Daily, Weekly, Seasonal };

enum class SeasonMissionStatus { Ongoing, Completed, RewardClaimed };

struct SeasonMissionData {
    /// Also the key of the mission's progress.
    std::string id;
    SeasonMissionType type = SeasonMissionType::EarnBlobs;
    SeasonMissionPeriodType period = SeasonMissionPeriodType::Daily;
    SeasonMissionStatus status = SeasonMissionStatus::Ongoing;
    int tokenReward = 0;
    /// The target of every kind but `EarnBlobs`.
    int numberParam = 0;
    /// The card that the mission is about.
    std::optional<std::string> stringParam;
    /// The target of `EarnBlobs`.
    LargeNumber largeNumberParam;

    void Describe(auto& fields) {
        fields.omitsNulls = true;
        fields.AddAll("id, type, period, status, tokenReward", id, type, period, status, tokenReward);
        fields.Add("numberParam", numberParam).omitsDefault = true;
        fields.Add("stringParam", stringParam);
        fields.Add("largeNumberParam", largeNumberParam).omitsDefault = true;
    }
};

} // namespace Velkor
