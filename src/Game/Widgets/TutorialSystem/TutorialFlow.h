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
    TutorialOverlay& _overlay = Inject();
    bool _isTutorialActive = false;
};

} // namespace Velkor
