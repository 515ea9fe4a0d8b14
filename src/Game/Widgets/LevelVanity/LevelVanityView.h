#pragma once

#include "Engine/Engine.h"

namespace Velkor {

/// A stage's preview on the home screen.
class LevelVanityView : public Component {
public:
    Ref<SceneObject> lockedView, defaultView;
    FIELDS(lockedView, defaultView)

    void ToggleLock(bool locked);
};

} // namespace Velkor
