/*
 * Keeps a bonus in step with its expiry date in the bonus record, and moves play-time countdowns
 * in and out of the saved session.
 */
#include "Game/Gameplay/BonusSystem/GameBonuses.h"

#include "Game/Core/TimeTools/TimeUtils.h"

namespace Velkor {

void RecordedBonus::Initialize() {
    SyncChanges();
    _bonusDataProcessor.OnBonusActivated.Subscribe(*this, &RecordedBonus::SyncChanges);
}

// An expiry date already past changes nothing here, so a play-time countdown under way goes on.
void RecordedBonus::SyncChanges() {
    if (IsInfinite())
        ActivateForever();
    else if (TimeUtils::GetCurrentTime() < ExpiryDate())
        ActivateForRealtime(ExpiryDate());
}

void RecordedBonus::LoadSession(const SavedSessionData& sessionData) {
    // A bonus without end has no timer, so the cast alone would miss it.
    const bool followsRecord = IsInfinite() || dynamic_cast<RealtimeBonusTimer*>(Timer());
    if (sessionData.*_duration > 0 && !followsRecord)
        ActivateForSession(sessionData.*_duration);
}

void RecordedBonus::SaveSession(SavedSessionData& sessionData) {
    // Any other kind of timer leaves the saved duration as it was.
    if (dynamic_cast<SessionBonusTimer*>(Timer()))
        sessionData.*_duration = static_cast<float>(Timer()->RemainingTime());
}

void Gameplay::BonusInstaller::Install(Container& container) {
    container.Bind<DoubleGateBonus>().As<IGameBonus, ISavedSession>();
    container.Bind<DoubleEarningsBonus>().As<IGameBonus, ISavedSession>();
}

} // namespace Velkor
