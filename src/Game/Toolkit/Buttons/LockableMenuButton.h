#pragma once

#include "Engine/UI/Label.h"
#include "Game/Toolkit/Buttons/CommonButton.h"

namespace Velkor {

/// A menu button that can stand aside, locked, naming the stage that opens it.
class LockableMenuButton : public CommonButton {
public:
    struct Settings {
        Ref<Label> levelLabel;
        /// {0} is the stage.
        std::string levelTextFormat = "<size=24>Reach</size>\nStage {0}";
        Vec2 defaultPosition;
        Vec2 lockedPosition;
        Ref<SceneObject> lockedView;
        FIELDS(levelLabel, levelTextFormat, defaultPosition, lockedPosition, lockedView)
    };

    Settings settings;
    FIELDS_WITH_BASE(CommonButton, settings)

    void Lock() { ToggleLock(true); }
    void Unlock() { ToggleLock(false); }
    void ToggleLock(bool locked);
    void SetLevelRequirement(int stage);
};

} // namespace Velkor
