/*
 * Extends a bonus from its expiry or from now, whichever is later; a timed grant leaves an endless
 * one alone, without an event.
 */
#include "Game/Core/Database/BonusDataProcessor.h"

#include "Game/Core/TimeTools/TimeUtils.h"

namespace Velkor {

void BonusDataProcessor::Activate(uint64_t& expiry, float hours) {
    if (hours < 0)
        expiry = BonusData::Forever;
    else if (expiry == BonusData::Forever)
        return;
    else
        expiry = std::max(expiry, TimeUtils::GetCurrentTime()) + TimeUtils::HoursToEpoch(hours);
    OnBonusActivated.Raise();
}

} // namespace Velkor
