#pragma once

#include "Engine/Core/Task.h"

namespace Velkor {

class Scheduler;

/// A wait that is asked once a frame whether it is over.
class PolledWait : public TaskState {
public:
    PolledWait();
    ~PolledWait() override;

    virtual bool IsOver() = 0;

private:
    friend Scheduler;
    Scheduler* _scheduler;
    size_t _index;
};

/// Runs the task phase: waits end in the order in which they began.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void Run();
    void NotifyLater(Task cancelled) { _cancelled.push_back(std::move(cancelled)); }

private:
    friend PolledWait;
    void Remove(PolledWait& wait);

    std::vector<PolledWait*> _waits;
    std::vector<Task> _cancelled;
};

} // namespace Velkor
