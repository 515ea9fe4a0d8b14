/*
 * Keeps the number of wheel spins and the time of the next free one; the setters change the record
 * and do not save it.
 */
#pragma once

#include "Engine/Core/Saturating.h"
#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

struct FortuneWheelData {
    static constexpr const char* FileName = "FortuneWheel.json";

    // The migration fills this record by position, so the spins must stay ahead of the time.
    int totalSpins = 0;
    /// Of the next free spin.
    uint64_t nextSpinTime = 0;
    FIELDS(totalSpins, nextSpinTime)
};

class FortuneWheelDataProcessor : public DataProcessor<FortuneWheelData> {
public:
    void SetNextSpinTime(uint64_t time) { Data().nextSpinTime = time; }
    void IncrementSpin() { Increase(Data().totalSpins); }
};

} // namespace Velkor
