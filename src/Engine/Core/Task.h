#pragma once

#include "Engine/Core/TaskState.h"

namespace Velkor {

template <class T>
class TaskOf;

/// Something that ends later: a coroutine or a wait. Dropping the handle leaves a coroutine running.
///
/// A coroutine's first argument (`*this`, for a member) is its owner, whose end destroys it. It starts at once, so
/// take arguments by value. `co_await task` gives true if the task ran to its end and false if it was cut short.
class Task {
public:
    struct promise_type;

    /// Already completed.
    Task() = default;
    explicit Task(TaskState* state);
    Task(const Task& other) : Task(other._state) {}
    Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Task& operator=(Task other) noexcept;
    ~Task();

    bool IsRunning() const { return _state && _state->IsRunning(); }
    bool IsCompleted() const { return !_state || _state->GetStatus() == TaskState::Status::Completed; }
    void Cancel() const;

    TaskState* State() const { return _state; }

private:
    TaskState* _state = nullptr;
};

/// A task with a result. When it is cut short there is no result to go on with, so its awaiter ends too.
template <class T>
class TaskOf : public Task {
public:
    struct promise_type;

    explicit TaskOf(ValueState<T>* state) : Task(state) {}

    /// Only when completed.
    const T& Result() const { return static_cast<ValueState<T>*>(State())->value.value(); }
};

namespace Detail {

struct Awaiter {
    Coroutine& coroutine;
    Task task;

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<>) { return coroutine.Suspend(task.State()); }
    bool await_resume() const;
};

template <class T>
struct ValueAwaiter : Awaiter {
    T await_resume() const {
        Awaiter::await_resume();
        return *static_cast<ValueState<T>*>(task.State())->value;
    }
};

struct FinalAwaiter : std::suspend_always {
    Coroutine& coroutine;
    void await_suspend(std::coroutine_handle<>) const noexcept { coroutine.Finish(); }
};

struct Promise : Coroutine {
    template <class State>
    Promise(Owner& owner, CoroutineState<State>* state, std::coroutine_handle<> frame)
        : Coroutine(owner, *state, state->coroutine, frame) {}

    FinalAwaiter final_suspend() noexcept { return {{}, *this}; }
    Awaiter await_transform(Task task) { return {*this, std::move(task)}; }

    template <class T>
    ValueAwaiter<T> await_transform(TaskOf<T> task) {
        return {{*this, std::move(task)}};
    }
};

} // namespace Detail

struct Task::promise_type final : Detail::Promise {
    promise_type(Owner& owner, const auto&...)
        : Promise(owner, new CoroutineState<TaskState>, std::coroutine_handle<promise_type>::from_promise(*this)) {}

    Task get_return_object() { return Task(&_state); }
    void return_void() {}
};

template <class T>
struct TaskOf<T>::promise_type final : Detail::Promise {
    promise_type(Owner& owner, const auto&...)
        : Promise(owner, new CoroutineState<ValueState<T>>, std::coroutine_handle<promise_type>::from_promise(*this)) {}

    TaskOf get_return_object() { return TaskOf(static_cast<ValueState<T>*>(&_state)); }
    void return_value(T value) { static_cast<ValueState<T>&>(_state).value = std::move(value); }
};

/// Holds the latest run of something; assigning a new task cancels the one before.
class TaskSlot {
public:
    TaskSlot& operator=(Task task) {
        std::exchange(_task, std::move(task)).Cancel();
        return *this;
    }

    void Cancel() { *this = Task(); }
    bool IsRunning() const { return _task.IsRunning(); }
    const Task& Current() const { return _task; }

private:
    Task _task;
};

/// A task that is completed by hand. If the source goes first, whoever awaits it ends too.
template <class T = void>
class CompletionSource {
    static constexpr bool HasResult = !std::is_void_v<T>;
    using State = std::conditional_t<HasResult, ValueState<T>, TaskState>;
    using Handle = std::conditional_t<HasResult, TaskOf<T>, Task>;

public:
    CompletionSource() : _task(new State) { _task.State()->isEssential = true; }
    CompletionSource(CompletionSource&&) = default;
    CompletionSource& operator=(CompletionSource&& other) noexcept {
        std::exchange(_task, std::move(other._task)).Cancel();
        return *this;
    }
    ~CompletionSource() { _task.Cancel(); }

    Handle GetTask() const { return _task; }

    /// Takes the result, if there is one. Only the first call counts.
    template <class... Result>
    void Complete(Result&&... result) const {
        if (!_task.IsRunning())
            return;
        if constexpr (HasResult)
            static_cast<State*>(_task.State())->value.emplace(std::forward<Result>(result)...);
        _task.State()->Complete();
    }

private:
    Handle _task;
};

} // namespace Velkor
