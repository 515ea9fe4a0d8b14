#pragma once

#include "Engine/Core/Event.h"

namespace Velkor {

struct TickInfo {
    int RemainingSeconds = 0;
    float Progress01 = 0;
};

enum class TimerCompleteReason {
    /// The end was reached, also by skipping.
    Natural,
    Forced,
};

/// A countdown on the wall clock. Its holder saves the end and the duration to resume it after a restart.
class Timer : public Owner {
public:
    /// With the end, in Unix seconds.
    Event<uint64_t> Started;
    /// At the start and then every frame.
    Event<TickInfo> Tick;
    Event<TimerCompleteReason> Completed;

    /// Starts are ignored while it runs.
    void StartDuration(int totalDurationSeconds);
    /// Without a positive total, progress is measured from now.
    void StartTimer(uint64_t endEpochSeconds, int totalDurationSeconds);
    void Resume(uint64_t endEpochSeconds, int totalDurationSeconds) {
        StartTimer(endEpochSeconds, totalDurationSeconds);
    }
    void SkipSeconds(int seconds);
    void ForceComplete() { Complete(TimerCompleteReason::Forced); }

    bool IsRunning() const { return _isRunning; }
    uint64_t EndEpochSeconds() const { return _endEpochMilliseconds / 1000; }
    int TotalDurationSeconds() const;
    /// Rounded up.
    int RemainingSeconds() const { return _lastTick.RemainingSeconds; }
    float Progress01() const { return _lastTick.Progress01; }

private:
    void Start(int64_t endMilliseconds, int64_t totalMilliseconds);
    void Update();
    void Complete(TimerCompleteReason reason);

    bool _isRunning = false;
    int64_t _endEpochMilliseconds = 0;
    int64_t _totalDurationMilliseconds = 0;
    TickInfo _lastTick;
    Scope _tickLoop{*this};
};

} // namespace Velkor
