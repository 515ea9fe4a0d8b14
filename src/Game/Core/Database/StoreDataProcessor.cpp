/*
 * Keeps the saved store record current: it clears the flash deal time at start, flags claimed
 * offers and sets the next deal three minutes ahead.
 */
#include "Game/Core/Database/StoreDataProcessor.h"

#include "Game/Core/TimeTools/TimeUtils.h"

namespace Velkor {

void StoreDataProcessor::Initialize() {
    DataProcessor::Initialize();
    // Set after the base call, so whatever time that left in the record is overwritten.
    Data().nextFlashDealShowTime = 0;
}

void StoreDataProcessor::MarkOfferAsClaimed(const DailyOfferRewardData& reward) {
    if (!Data().currentRewards)
        return;
    // Entries are told apart by address, so two offers with the same card and price stay separate.
    for (DailyOfferRewardData& offer : *Data().currentRewards)
        if (&offer == &reward)
            offer.isClaimed = true;
}

void StoreDataProcessor::ScheduleNextFlashDealTime() {
    Data().nextFlashDealShowTime = TimeUtils::GetCurrentTime() + TimeUtils::Minutes(3);
}

} // namespace Velkor
