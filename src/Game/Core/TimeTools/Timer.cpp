/*
 * Runs a countdown against an absolute end in milliseconds, so slow frames don't stretch it. Both
 * ways to start lead to one routine, which stores the state, subscribes to the frame tick, raises
 * the start event and updates at once. Each update of a running timer raises a tick and, at the
 * end, completes it.
 */
#include "Game/Core/TimeTools/Timer.h"

#include "Engine/Core/Runtime.h"

namespace Velkor {
namespace {

int64_t NowInMilliseconds() {
    return static_cast<int64_t>(std::max(Time::UnixNow(), 0.0) * 1000);
}

int ToWholeSeconds(int64_t milliseconds) {
    return static_cast<int>(std::min<int64_t>(milliseconds / 1000, std::numeric_limits<int>::max()));
}

} // namespace

void Timer::StartDuration(int totalDurationSeconds) {
    const int64_t total = std::max(totalDurationSeconds, 0) * int64_t{1000};
    Start(NowInMilliseconds() + total, total);
}

void Timer::StartTimer(uint64_t endEpochSeconds, int totalDurationSeconds) {
    // Capping the seconds first keeps the multiplication by 1000 within a signed 64-bit value.
    constexpr uint64_t Latest = std::numeric_limits<int64_t>::max() / 1000 - 1;
    const auto end = static_cast<int64_t>(std::min(endEpochSeconds, Latest) * 1000);
    const int64_t left = std::max<int64_t>(end - NowInMilliseconds(), 0);
    Start(end, totalDurationSeconds > 0 ? totalDurationSeconds * int64_t{1000} : left);
}

void Timer::SkipSeconds(int seconds) {
    if (seconds <= 0 || !_isRunning)
        return;
    // The end is never put before now: skipping 100 seconds with 30 left moves it to now, not 70
    // seconds into the past.
    _endEpochMilliseconds = std::max(_endEpochMilliseconds - seconds * int64_t{1000}, NowInMilliseconds());
    Update();
}

int Timer::TotalDurationSeconds() const {
    return ToWholeSeconds(_totalDurationMilliseconds);
}

void Timer::Start(int64_t endMilliseconds, int64_t totalMilliseconds) {
    if (_isRunning)
        return;
    _isRunning = true;
    _endEpochMilliseconds = endMilliseconds;
    _totalDurationMilliseconds = totalMilliseconds;
    Runtime::Current().OnPhase(Phase::Tick).Subscribe(_tickLoop, [this] { Update(); });
    Started.Raise(EndEpochSeconds());
    Update();
}

void Timer::Update() {
    if (!_isRunning)
        return;
    const int64_t left = _endEpochMilliseconds - NowInMilliseconds();
    if (left <= 0) {
        _lastTick = {0, 1};
        // Listeners get zero seconds and full progress before the completion event.
        Tick.Raise(_lastTick);
        return Complete(TimerCompleteReason::Natural);
    }
    const int64_t total = _totalDurationMilliseconds;
    const float progress = total > 0 ? static_cast<float>(total - left) / static_cast<float>(total) : 0;
    // Adding 999 rounds up: 1 ms and 1000 ms left both read as 1 second, 1001 ms as 2.
    _lastTick = {ToWholeSeconds(left + 999), std::clamp(progress, 0.0f, 1.0f)};
    Tick.Raise(_lastTick);
}

void Timer::Complete(TimerCompleteReason reason) {
    // Flag and tick subscription are cleared before the event, so a handler can start the next run
    // without losing its ticks.
    if (!std::exchange(_isRunning, false))
        return;
    _tickLoop.Reset();
    Completed.Raise(reason);
}

} // namespace Velkor
