/*
 * Stores the VIP state and the time of the next daily tickets.
 */
#pragma once

#include "Game/Core/Database/DataProcessor.h"
#include "Game/Core/TimeTools/TimeUtils.h"

namespace Velkor {

struct VipData {
    static constexpr const char* FileName = "Vip.json";

    bool isActive = false;
    /// When the daily tickets are due.
    uint64_t nextSkipsTime = 0;
    uint64_t activationTime = 0;
    FIELDS(isActive, nextSkipsTime, activationTime)
};

class VipDataProcessor : public DataProcessor<VipData> {
public:
    // Changes the flag alone; activationTime and nextSkipsTime keep their values.
    void ToggleVip(bool value) { Data().isActive = value; }
    // The old due time plays no part, so missed days do not add up.
    void PostponeNextSkips() { Data().nextSkipsTime = TimeUtils::GetNextDayMorning(); }
};

} // namespace Velkor
