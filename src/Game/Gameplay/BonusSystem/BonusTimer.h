#pragma once

#include "Engine/Engine.h"

namespace Velkor {

/// A countdown in whole seconds. Its ticks end with it.
class BonusTimer : public Owner {
public:
    Event<> OnComplete;

    uint64_t RemainingTime() const { return _remainingTime; }
    virtual void StartTimer() = 0;

protected:
    /// Calls `Tick` every second from now on.
    void StartTicking(uint64_t remainingTime);
    /// Completes at 0.
    void SetRemainingTime(uint64_t seconds);

private:
    virtual void Tick() = 0;

    uint64_t _remainingTime = 0;
    TaskSlot _ticks;
};

/// Follows the wall clock.
class RealtimeBonusTimer final : public BonusTimer {
public:
    explicit RealtimeBonusTimer(uint64_t endDate) : _endDate(endDate) {}
    void StartTimer() override { StartTicking(SecondsLeft()); }

private:
    void Tick() override { SetRemainingTime(SecondsLeft()); }
    uint64_t SecondsLeft() const;

    uint64_t _endDate;
};

/// Runs only while the level does.
class SessionBonusTimer final : public BonusTimer {
public:
    explicit SessionBonusTimer(float duration) : _duration(duration) {}
    void StartTimer() override { StartTicking(static_cast<uint64_t>(std::max(0, FloorToInt(_duration)))); }

private:
    void Tick() override { SetRemainingTime(RemainingTime() - 1); }

    float _duration;
};

} // namespace Velkor
