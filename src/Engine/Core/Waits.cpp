/*
 * Makes the waits that coroutines await, and builds the timers from them. Clock, frame and
 * condition waits are polled through IsOver, whereas a group watches its member tasks and counts
 * them down as they end. The timers are coroutines that await these in turn.
 */
#include "Engine/Core/Waits.h"

#include "Engine/Core/Runtime.h"

namespace Velkor {
namespace {

/// Keeps thirty frames of 1/60 s from falling just short of half a second.
constexpr double Tolerance = 1e-5;

class ClockWait final : public PolledWait {
public:
    // The clock is held by reference so that each poll sees it advance. A wait of 0.5 begun at 2.0
    // is over from 2.49999.
    ClockWait(const double& clock, double seconds) : _clock(clock), _end(clock + seconds - Tolerance) {}
    // Negated so that a NaN duration ends at once instead of never.
    bool IsOver() override { return !(_clock < _end); }

private:
    const double& _clock;
    double _end;
};

class FrameWait final : public PolledWait {
public:
    bool IsOver() override { return Time::FrameCount() != _frame; }

private:
    int64_t _frame = Time::FrameCount();
};

class ConditionWait final : public PolledWait, Tie {
public:
    explicit ConditionWait(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }
    using Tie::TieTo;

private:
    void HandleOwnerEnded() override { Cancel(); }
    const char* Kind() const override { return "task"; }
    std::function<bool()> _condition;
};

class GroupWait final : public ValueState<int> {
public:
    static TaskOf<int> Start(const std::vector<Task>& tasks, bool firstWins) {
        auto* group = new GroupWait(tasks.size(), firstWins);
        TaskOf<int> handle(group);
        for (size_t i = 0; i < tasks.size() && group->IsRunning(); ++i) {
            // Set before either branch below, as both lead to a Count through the member.
            group->_members[i].group = group;
            if (tasks[i].IsRunning())
                group->_members[i].Watch(*tasks[i].State());
            else
                group->Count(group->_members[i], tasks[i].IsCompleted());
        }
        return handle;
    }

private:
    struct Member final : TaskWatcher {
        GroupWait* group = nullptr;
        void HandleTaskEnded(TaskState& state) override { group->Count(*this, state.GetStatus() == Status::Completed); }
    };

    GroupWait(size_t count, bool firstWins) : _members(count), _running(count), _firstWins(firstWins) {}

    void Count(const Member& member, bool completed) {
        // _running starts at the full size, so members not yet looked at count as running and the
        // group cannot end too early.
        const bool wasLast = --_running == 0;
        if (IsRunning() && (_firstWins ? completed : wasLast)) {
            value = static_cast<int>(&member - _members.data());
            // Nothing of the group may be touched after this: the awaiters it resumes may drop the
            // last handle.
            Complete();
        } else if (wasLast) {
            // With _firstWins, this is where a group ends when no member completed. After a win it
            // does nothing.
            Cancel();
        }
    }

    std::vector<Member> _members;
    size_t _running;
    bool _firstWins;
};

} // namespace

Task Delay(float seconds) {
    return Task(new ClockWait(Runtime::Current().clock.now, seconds));
}

Task RealDelay(float seconds) {
    return Task(new ClockWait(Runtime::Current().clock.realNow, seconds));
}

Task NextFrame() {
    return Task(new FrameWait);
}

Task Until(Owner& owner, std::function<bool()> condition) {
    if (condition())
        return {};
    auto* wait = new ConditionWait(std::move(condition));
    Task task(wait);
    // Essential, so that the awaiter ends with the owner rather than going on as if the condition
    // held.
    wait->isEssential = true;
    if (!wait->TieTo(owner))
        task.Cancel();
    return task;
}

TaskOf<int> WhenAny(std::vector<Task> tasks) {
    TaskOf<int> any = GroupWait::Start(tasks, true);
    // Without members nothing would ever call Count, and the awaiter would hang.
    if (tasks.empty())
        any.Cancel();
    return any;
}

Task WhenAll(std::vector<Task> tasks) {
    return tasks.empty() ? Task() : GroupWait::Start(tasks, false);
}

// The unnamed owner is still used: the promise takes it from the arguments and ties the coroutine
// to it.
Task After(Owner&, float seconds, std::function<void()> action) {
    co_await Delay(seconds);
    action();
}

Task Every(Owner&, float seconds, std::function<void()> action) {
    // Counting from when it was due keeps the rate exact; after a stall it does not try to catch up.
    for (double due = Time::Now() + seconds;; due = std::max(due + seconds, Time::Now())) {
        // If due at 10 but run at 10.02, the next is due at 11 and waits 0.98. If run at 13.5, it
        // waits zero.
        co_await Delay(static_cast<float>(due - Time::Now()));
        Guarded(action);
    }
}

Task EveryFrame(Owner&, std::function<void()> action) {
    while (true) {
        co_await NextFrame();
        Guarded(action);
    }
}

} // namespace Velkor
