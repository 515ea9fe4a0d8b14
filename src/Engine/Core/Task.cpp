/*
 * Each non-empty handle holds one count on its state, and an empty one passes for completed.
 */
#include "Engine/Core/Task.h"

namespace Velkor {

Task::Task(TaskState* state) : _state(state) {
    if (_state)
        _state->Retain();
}

// The old state leaves in the parameter, whose destructor releases it.
Task& Task::operator=(Task other) noexcept {
    std::swap(_state, other._state);
    return *this;
}

Task::~Task() {
    if (_state)
        _state->Release();
}

void Task::Cancel() const {
    if (_state)
        _state->Cancel();
}

bool Detail::Awaiter::await_resume() const {
    if (!task.IsCompleted() && task.State()->isEssential)
        throw TaskCancelled();
    return task.IsCompleted();
}

} // namespace Velkor
