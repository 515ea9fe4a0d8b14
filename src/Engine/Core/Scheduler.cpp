/*
 * Asks each wait that is pending at the start of a run whether it is over. Waits removed meanwhile
 * leave a null slot, so positions hold still during the walk, and the list is closed up at the
 * end.
 */
#include "Engine/Core/Scheduler.h"

#include "Engine/Core/Runtime.h"

namespace Velkor {

PolledWait::PolledWait() : _scheduler(&Runtime::Current().scheduler), _index(_scheduler->_waits.size()) {
    _scheduler->_waits.push_back(this);
}

PolledWait::~PolledWait() {
    if (_scheduler)
        _scheduler->Remove(*this);
}

Scheduler::~Scheduler() {
    // Once detached, a wait that is destroyed later no longer touches this scheduler.
    for (PolledWait* wait : _waits)
        if (wait)
            Remove(*wait);
}

void Scheduler::Remove(PolledWait& wait) {
    _waits[wait._index] = nullptr;
    wait._scheduler = nullptr;
}

void Scheduler::Run() {
    // Waits that begin in this phase are first asked in the next, so a loop of Delay(0) cannot hold the frame.
    const size_t count = _waits.size();

    for (size_t i = 0; i < _cancelled.size(); ++i)
        _cancelled[i].State()->NotifyWatchers();
    _cancelled.clear();

    for (size_t i = 0; i < count; ++i) {
        PolledWait* wait = _waits[i];
        if (!wait)
            continue;
        // Completing the wait may drop other holds on it, and it is still read below.
        const Task keepAlive(wait);
        try {
            if (wait->IsRunning() && wait->IsOver())
                wait->Complete();
        } catch (...) {
            Log::CurrentException();
            wait->Cancel();
        }
        if (!wait->IsRunning())
            Remove(*wait);
    }

    std::erase(_waits, nullptr);
    // `Remove` finds a wait by its index, which must match the closed-up list.
    for (size_t i = 0; i < _waits.size(); ++i)
        _waits[i]->_index = i;
}

} // namespace Velkor
