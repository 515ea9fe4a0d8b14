#pragma once

#include "Engine/Core/Task.h"

// Waits end in the frame's task phase. Seconds are scaled game time unless the name says real.
namespace Velkor {

Task Delay(float seconds);
Task RealDelay(float seconds);
Task NextFrame();

/// Asks now, and then once a frame.
Task Until(Owner& owner, std::function<bool()> condition);

/// Gives the index of the first to complete; ends its awaiter if none can any more. The others are left running.
TaskOf<int> WhenAny(std::vector<Task> tasks);
/// Completes when every one has ended, however it did.
Task WhenAll(std::vector<Task> tasks);

template <std::convertible_to<Task>... Tasks>
TaskOf<int> WhenAny(Tasks... tasks) {
    return WhenAny(std::vector<Task>{tasks...});
}

template <std::convertible_to<Task>... Tasks>
Task WhenAll(Tasks... tasks) {
    return WhenAll(std::vector<Task>{tasks...});
}

// Timers. Cancel the task to stop one early.

Task After(Owner& owner, float seconds, std::function<void()> action);
/// First after `seconds`, and at most once a frame.
Task Every(Owner& owner, float seconds, std::function<void()> action);
Task EveryFrame(Owner& owner, std::function<void()> action);

} // namespace Velkor
