#pragma once

#include "Engine/Data/Codecs.h"
#include "Game/Core/CardSystem/CardRarity.h"

namespace Velkor {

enum class SeasonRewardType { Gold = 0, Pack = 1, Card = 2, Skips = 3 };

/// One reward of a season's track.
struct SeasonRewardData {
    SeasonRewardType rewardType = SeasonRewardType::Gold;
    int amount = 0;
    /// Of a `Card` reward.
    std::string cardId;
    /// Of a `Pack` reward.
    CardRarity rarity = CardRarity::Common;
    FIELDS_SNAKE_CASE(rewardType, amount, cardId, rarity)

    SeasonRewardData MultiplyAmount(float multiplier) const {
        return {rewardType, RoundToInt(static_cast<float>(amount) * multiplier), cardId, rarity};
    }
};

} // namespace Velkor
