#pragma once

#include "Game/Widgets/TutorialSystem/TutorialOverlay.h"

namespace Velkor {

/// Only a class that implements this is given the `TutorialOverlay`.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual bool IsTutorialActive() const = 0;
};

/// A tutorial checks its trigger in `Initialize`, and runs its steps as one task, which ends with its scene.
class TutorialFlow : public Service, public ITutorial {
public:
    bool IsTutorialActive() const override { return _isTutorialActive; }
    void Initialize() override = 0;

protected:
    /// Runs the steps, during which the tutorial is active. A tutorial must never trap the player: steps that hold the
    /// screen with nothing to tap, such as a wait on a control that is locked, refused or covered, are ended once that
    /// has lasted `deadEndSeconds`, and the overlay is left idle. Gives whether they ran to their end; a trigger that
    /// holds still starts them again the next time that it is asked. Steps that pause for longer than the overlay
    /// allows name their longest pause.
    TaskOf<bool> RunSteps(Task steps, float longestPause = 0);

    TutorialOverlay& _overlay = Inject();
    bool _isTutorialActive = false;

private:
    Task WatchForDeadEnd(float limit);
};

} // namespace Velkor
