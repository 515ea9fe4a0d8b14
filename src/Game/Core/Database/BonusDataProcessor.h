#pragma once

#include "Engine/Core/Event.h"
#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

/// When the timed bonuses end.
struct BonusData {
    static constexpr const char* FileName = "BonusData.json";
    /// The expiry date of a bonus that never ends.
    static constexpr uint64_t Forever = 1;

    uint64_t GateX2ExpiryDate = 0;
    uint64_t DoubleEarningsExpiryDate = 0;
    /// Only carried over from old saves.
    uint64_t NoAdsExpiryDate = 0;
    FIELDS(GateX2ExpiryDate, DoubleEarningsExpiryDate, NoAdsExpiryDate)
};

class BonusDataProcessor : public DataProcessor<BonusData> {
public:
    Event<> OnBonusActivated;

    /// Adds to the time that is left. Negative hours make it last for ever.
    void ActivateGateX2(float hours) { Activate(Data().GateX2ExpiryDate, hours); }
    void ActivateDoubleEarnings(float hours) { Activate(Data().DoubleEarningsExpiryDate, hours); }

private:
    void Activate(uint64_t& expiry, float hours);
};

} // namespace Velkor
