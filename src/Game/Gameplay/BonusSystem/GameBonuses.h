#pragma once

#include "Game/Core/Database/BonusDataProcessor.h"
#include "Game/Core/Database/SavedSessionData.h"
#include "Game/Gameplay/BonusSystem/GameBonus.h"
#include "Game/Gameplay/SavedSession/ISavedSession.h"

namespace Velkor {

/// Follows an expiry date of the bonus record, and carries its play time over in the saved session.
class RecordedBonus : public GameBonus, public ISavedSession {
public:
    bool IsInfinite() const { return ExpiryDate() == BonusData::Forever; }

    void LoadSession(const SavedSessionData& sessionData) override;
    void SaveSession(SavedSessionData& sessionData) override;

protected:
    RecordedBonus(uint64_t BonusData::* expiryDate, float SavedSessionData::* duration)
        : _expiryDate(expiryDate), _duration(duration) {}

private:
    void Initialize() override;
    void SyncChanges();
    uint64_t ExpiryDate() const { return _bonusDataProcessor.Data().*_expiryDate; }

    BonusDataProcessor& _bonusDataProcessor = Inject();
    uint64_t BonusData::* _expiryDate;
    float SavedSessionData::* _duration;
};

/// A gate on the path copies the enemies that pass it.
class DoubleGateBonus final : public RecordedBonus {
public:
    DoubleGateBonus() : RecordedBonus(&BonusData::GateX2ExpiryDate, &SavedSessionData::DoubleGateDuration) {}
};

/// Hits and kills pay twice the blobs.
class DoubleEarningsBonus final : public RecordedBonus {
public:
    DoubleEarningsBonus()
        : RecordedBonus(&BonusData::DoubleEarningsExpiryDate, &SavedSessionData::DoubleEarningsDuration) {}
};

namespace Gameplay {

/// Comes before the saved session, whose play time gives way to a bonus that follows its record.
struct BonusInstaller {
    static void Install(Container& container);
};

} // namespace Gameplay
} // namespace Velkor
