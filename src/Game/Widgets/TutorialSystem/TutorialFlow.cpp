#include "Game/Widgets/TutorialSystem/TutorialFlow.h"

namespace Velkor {

TaskOf<bool> TutorialFlow::RunSteps(Task steps, float longestPause) {
    _isTutorialActive = true;
    // A pause holds the screen on purpose; a second more tells it from a dead end.
    const Task deadEnd = WatchForDeadEnd(std::max(_overlay.deadEndSeconds, longestPause + 1));
    const bool isTaught = co_await WhenAny(steps, deadEnd) == 0;
    _isTutorialActive = false;
    deadEnd.Cancel();
    if (!isTaught) {
        steps.Cancel();
        _overlay.ReturnToIdle();
        Log::Warning("A tutorial let go of the screen, where nothing could be tapped");
    }
    co_return isTaught;
}

Task TutorialFlow::WatchForDeadEnd(float limit) {
    // Looking for what a finger can reach is not free, and a tap between two looks must not go unseen: any change
    // that a step makes starts the count again.
    constexpr float Interval = 0.25f;
    for (float held = 0; held < limit;) {
        const uint32_t changes = _overlay.Changes();
        co_await RealDelay(Interval);
        held = _overlay.IsDeadEnd() && _overlay.Changes() == changes ? held + Interval : 0;
    }
}

} // namespace Velkor
