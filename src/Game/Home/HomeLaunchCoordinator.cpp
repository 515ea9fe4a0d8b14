/*
 * Asks each trigger once, in priority order, and waits while one is showing. Its completion, or a
 * skip, resumes the queue where `_next` stands.
 */
#include "Game/Home/HomeLaunchCoordinator.h"

namespace Velkor {

HomeLaunchCoordinator::HomeLaunchCoordinator(std::vector<IHomeLaunchTrigger*> triggers) : _all(std::move(triggers)) {
    // Stable, so triggers of equal priority keep the order they were given in.
    std::ranges::stable_sort(_all, {}, [](IHomeLaunchTrigger* trigger) { return trigger->LaunchAttribute().Priority; });
}

void HomeLaunchCoordinator::Initialize() {
    if (!_current)
        TryRunNextFromQueue();
}

void HomeLaunchCoordinator::SkipCurrentAndContinue() {
    // With nothing showing, a repeated completion cannot advance the queue twice.
    if (!std::exchange(_current, nullptr))
        return;
    _whileShowing.Reset();
    TryRunNextFromQueue();
}

void HomeLaunchCoordinator::TryRunNextFromQueue() {
    while (_next < _all.size()) {
        IHomeLaunchTrigger& trigger = *_all[_next++];
        // Once something has been shown, triggers without `QueueAfterCurrent` are passed over for
        // good.
        const bool mayAsk = !_isFirstShown || trigger.LaunchAttribute().QueueAfterCurrent;
        if (mayAsk && trigger.TryLaunch()) {
            _current = &trigger;
            _isFirstShown = true;
            trigger.OnHomeLaunchComplete.Subscribe(_whileShowing, [this] { SkipCurrentAndContinue(); });
            return;
        }
    }
    AllCompleted.Raise();
}

} // namespace Velkor
