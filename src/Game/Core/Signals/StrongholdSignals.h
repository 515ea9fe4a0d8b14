/*
 * Defines the signals for buildings, loot and card trades in the stronghold, which carry copies
 * and no pointers.
 */
#pragma once

#include <string>

namespace Velkor {

enum class BuildingType;

struct BuildingConstructedSignal {};

struct BuildingUpgradeSignal {
    int NewLevel = 0;
    std::string BuildingId;
};

struct BuildingActionCompleteSignal {
    // The qualifier is needed because the member bears the same name as its type.
    Velkor::BuildingType BuildingType{};
};

struct BuildingSkillUpgradeSignal {
    std::string SkillId;
    int SkillLevel = 0;
};

struct StrongholdBlobsCollectSignal {
    int Amount = 0;
};

struct CardTradeStartedSignal {
    std::string TradingCard;
    std::string TargetCard;
};

} // namespace Velkor
