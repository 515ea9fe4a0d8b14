#pragma once

#include "Engine/Engine.h"
#include "Game/Core/Home/IHomeLaunchTrigger.h"

namespace Velkor {

/// Lets the popups and tutorials that want the opening home screen have it one at a time, by priority.
class HomeLaunchCoordinator : public Service {
public:
    Event<> AllCompleted;

    explicit HomeLaunchCoordinator(std::vector<IHomeLaunchTrigger*> triggers);

    void Initialize() override;
    /// As if the player had dismissed what is showing.
    void SkipCurrentAndContinue();

private:
    void TryRunNextFromQueue();

    /// By priority. Those before `_next` have had their turn.
    std::vector<IHomeLaunchTrigger*> _all;
    size_t _next = 0;
    IHomeLaunchTrigger* _current = nullptr;
    Scope _whileShowing{*this};
    bool _isFirstShown = false;
};

} // namespace Velkor
