/*
 * Runs a countdown on a one-second task; each tick stores the seconds left, and 0 cancels the task
 * and raises completion.
 */
#include "Game/Gameplay/BonusSystem/BonusTimer.h"

#include "Game/Core/TimeTools/TimeUtils.h"

namespace Velkor {

void BonusTimer::StartTicking(uint64_t remainingTime) {
    // Scheduled before the time is set, so that a start at 0 finds the task and cancels it.
    _ticks = Every(*this, 1, [this] { Tick(); });
    SetRemainingTime(remainingTime);
}

void BonusTimer::SetRemainingTime(uint64_t seconds) {
    _remainingTime = seconds;
    if (seconds > 0)
        return;
    _ticks.Cancel();
    OnComplete.Raise();
}

uint64_t RealtimeBonusTimer::SecondsLeft() const {
    // An end date already past gives 0 instead of wrapping the unsigned subtraction.
    return _endDate - std::min(_endDate, TimeUtils::GetCurrentTime());
}

} // namespace Velkor
