#pragma once

#include "Engine/Core/Saturating.h"
#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

struct DailyOfferRewardData {
    /// Null in a new offer.
    std::optional<std::string> cardId;
    int quantity = 0;
    int goldCost = 0;
    bool isClaimed = false;
    FIELDS(cardId, quantity, goldCost, isClaimed)
};

/// The daily offers and the pace of the flash deals.
struct StoreData {
    static constexpr const char* FileName = "Store.json";

    /// Back at 0 with every start.
    uint64_t nextFlashDealShowTime = 0;
    uint64_t offerResetTime = 0;
    std::optional<std::vector<DailyOfferRewardData>> currentRewards;
    int goldRewardsLeft = 0;
    bool offersNoticed = false;
    FIELDS(nextFlashDealShowTime, offerResetTime, currentRewards, goldRewardsLeft, offersNoticed)
};

class StoreDataProcessor : public DataProcessor<StoreData> {
public:
    void Initialize() override;

    /// `reward` must be an entry of the record itself: a copy claims nothing.
    void MarkOfferAsClaimed(const DailyOfferRewardData& reward);
    void ReduceGoldReward() { Decrease(Data().goldRewardsLeft); }
    void ScheduleNextFlashDealTime();
    void MarkNewOffersNoticed() { Data().offersNoticed = true; }
};

} // namespace Velkor
