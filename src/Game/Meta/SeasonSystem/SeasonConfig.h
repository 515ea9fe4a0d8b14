#pragma once

#include "Engine/Data/Codecs.h"
#include "Game/Core/SeasonSystem/SeasonRewardData.h"

namespace Velkor {

/// The remote record "season_config".
struct SeasonConfig {
    int unlockStage = 0;
    std::string seasonId;
    /// One copy comes with the premium pass.
    std::string seasonCard;
    uint64_t startDate = 0;
    /// The last second in which the season is open.
    uint64_t endDate = 0;
    /// Ascending token totals; the first reaches level 1.
    std::vector<int> levelTokenRequirements;
    std::vector<SeasonRewardData> freePassRewards;
    std::vector<SeasonRewardData> premiumPassRewards;
    SeasonRewardData endlessRewardFree;
    SeasonRewardData endlessRewardPremium;
    /// For each level past the end of the table; 0 for no such levels.
    int tokenPerInfiniteLevel = 0;
    FIELDS_SNAKE_CASE(unlockStage, seasonId, seasonCard, startDate, endDate, levelTokenRequirements, freePassRewards,
                      premiumPassRewards, endlessRewardFree, endlessRewardPremium, tokenPerInfiniteLevel)
    /// A reward never takes anything away.
    void Check() const;
};

} // namespace Velkor
