/*
 * Connects coroutines to the tasks they await. Suspend puts the coroutine on the awaited state's
 * list of watchers; completing that state resumes them inside the call, while cancelling it stops
 * the work and leaves them to the scheduler. A coroutine keeps one handle on its own state until
 * its frame is destroyed.
 */
#include "Engine/Core/TaskState.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Waits.h"

namespace Velkor {

void TaskWatcher::Watch(TaskState& state) {
    StopWatching();
    _watched = &state;
    state.Retain();
    TaskWatcher** last = &state._watchers;
    while (*last)
        last = &(*last)->_nextWatcher;
    *last = this;
}

void TaskWatcher::StopWatching() {
    if (!_watched)
        return;
    TaskWatcher** link = &_watched->_watchers;
    while (*link != this)
        link = &(*link)->_nextWatcher;
    *link = std::exchange(_nextWatcher, nullptr);
    std::exchange(_watched, nullptr)->Release();
}

void TaskState::Complete() {
    if (!IsRunning())
        return;
    _status = Status::Completed;
    NotifyWatchers();
}

void TaskState::Cancel() {
    if (!IsRunning())
        return;
    const Task keepAlive(this);
    _status = Status::Cancelled;
    Stop();
    if (_watchers && Runtime::Exists())
        Runtime::Current().scheduler.NotifyLater(keepAlive);
}

void TaskState::NotifyWatchers() {
    const Task keepAlive(this);
    while (TaskWatcher* watcher = _watchers) {
        // Unhooked first, since the handler may watch another task or destroy the watcher.
        watcher->StopWatching();
        watcher->HandleTaskEnded(*this);
    }
}

void TaskState::Release() {
    if (--_handles == 0)
        delete this;
}

Coroutine::Coroutine(Owner& owner, TaskState& state, Coroutine*& backLink, std::coroutine_handle<> frame)
    : _state(state), _backLink(backLink), _frame(frame), _startedBy(&owner) {
    ++Census::tasks;
    _state.Retain();
    _backLink = this;
    // _isExecuting is still true here, so Cancel only marks the state; the first co_await then
    // destroys the frame in Suspend.
    if (!TieTo(owner))
        _state.Cancel();
}

Coroutine::~Coroutine() {
    --Census::tasks;
    _backLink = nullptr;
    _state.Release();
}

void Coroutine::unhandled_exception() {
    try {
        throw;
    } catch (const TaskCancelled&) {
        // What it waited for is gone. That is how flows end with their scene, and no error.
        _state.Cancel();
    } catch (...) {
        Log::CurrentException();
        _state.Cancel();
    }
}

bool Coroutine::Suspend(TaskState* awaited) {
    if (!_state.IsRunning()) {
        _frame.destroy();
        return true;
    }
    if (!awaited || awaited->GetStatus() == TaskState::Status::Completed)
        return false;
    if (awaited->IsRunning())
        Watch(*awaited);
    else if (awaited->isEssential)
        return false;
    else // A loop around something that fails at once, such as a tween of a destroyed object, must not hold the frame.
        Watch(*NextFrame().State());
    _isExecuting = false;
    return true;
}

void Coroutine::Finish() {
    // Keeps the state alive once the frame, and the coroutine's own handle with it, is gone.
    const Task finished(&_state);
    _frame.destroy();
    finished.State()->Complete();
}

void Coroutine::Stop() {
    if (_isExecuting)
        return;
    // A step of the same flow, which nobody else holds, stops with it.
    const Task step(Watched());
    // Copied out because this object lives inside the frame destroyed next.
    const Owner* owner = _startedBy;
    _frame.destroy();
    // Two handles mean nobody else holds the step: the local one and the one its own coroutine
    // keeps.
    if (step.IsRunning() && step.State()->CoroutineOwner() == owner && step.State()->HandleCount() == 2)
        step.Cancel();
}

void Coroutine::HandleTaskEnded(TaskState&) {
    _isExecuting = true;
    _frame.resume();
}

} // namespace Velkor
