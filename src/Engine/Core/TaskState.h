#pragma once

#include "Engine/Core/Owner.h"
#include "Engine/Core/Recycled.h"

// The machinery under Task.h. Only those who write a new kind of wait need it.
namespace Velkor {

class TaskState;

/// Hears once that a task has ended.
class TaskWatcher {
public:
    TaskWatcher() = default;
    TaskWatcher(const TaskWatcher&) = delete;
    TaskWatcher& operator=(const TaskWatcher&) = delete;

    void Watch(TaskState& state);
    void StopWatching();

protected:
    ~TaskWatcher() { StopWatching(); }
    virtual void HandleTaskEnded(TaskState& state) = 0;

    TaskState* Watched() const { return _watched; }

private:
    friend TaskState;
    TaskState* _watched = nullptr;
    TaskWatcher* _nextWatcher = nullptr;
};

/// What a `Task` points to. It is deleted with its last handle, which is how an abandoned wait goes away.
class TaskState : public Recycled {
public:
    enum class Status : uint8_t { Running, Completed, Cancelled };

    /// Set where going on without the result would be wrong: cancelling this also ends whoever awaits it.
    bool isEssential = false;

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    virtual ~TaskState() = default;

    Status GetStatus() const { return _status; }
    bool IsRunning() const { return _status == Status::Running; }

    /// The awaiters go on at once.
    void Complete();
    /// The awaiters hear of it in the next task phase, so that no game code runs in the middle of a teardown.
    void Cancel();
    void NotifyWatchers();

    void Retain() { ++_handles; }
    void Release();
    int HandleCount() const { return _handles; }

    /// The owner of a running coroutine; null for other waits.
    virtual const Owner* CoroutineOwner() const { return nullptr; }

protected:
    /// Gives up the work; called when cancelled.
    virtual void Stop() {}

private:
    friend TaskWatcher;
    Status _status = Status::Running;
    int _handles = 0;
    TaskWatcher* _watchers = nullptr;
};

template <class T>
struct ValueState : TaskState {
    ValueState() { isEssential = true; }
    std::optional<T> value;
};

/// Thrown through a coroutine that awaited an essential task in vain. It ends the coroutine quietly.
struct TaskCancelled {};

/// The part of a coroutine's promise that does not depend on its result.
class Coroutine : public Recycled, Tie, TaskWatcher {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception();

    /// False when there is nothing to wait for. A coroutine that was stopped while it ran is destroyed here.
    bool Suspend(TaskState* awaited);
    /// Destroys the frame and only then lets the awaiters go on.
    void Finish();
    void Stop();

    using Tie::TiedOwner;

protected:
    Coroutine(Owner& owner, TaskState& state, Coroutine*& backLink, std::coroutine_handle<> frame);
    ~Coroutine();

    TaskState& _state;

private:
    void HandleOwnerEnded() override { _state.Cancel(); }
    const char* Kind() const override { return "task"; }
    void HandleTaskEnded(TaskState&) override;

    Coroutine*& _backLink;
    std::coroutine_handle<> _frame;
    const Owner* _startedBy;
    bool _isExecuting = true;
};

template <class State>
struct CoroutineState final : State {
    Coroutine* coroutine = nullptr;

    const Owner* CoroutineOwner() const override { return coroutine ? coroutine->TiedOwner() : nullptr; }
    void Stop() override {
        if (coroutine)
            coroutine->Stop();
    }
};

} // namespace Velkor
