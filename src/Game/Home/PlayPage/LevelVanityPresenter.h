#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class HomeLevelController;
class ICurrentLevel;
struct LevelData;

/// Keeps the model of the stage on show in front of the preview camera.
class LevelVanityPresenter : public Service {
public:
    struct Settings {
        /// For every stage past the authored ones.
        Template finalVanityView;
        FIELDS(finalVanityView)
    };

private:
    void Initialize() override;
    void Show(const LevelData& level);

    const Settings& _settings = Inject();
    HomeLevelController& _homeLevel = Inject();
    ICurrentLevel& _playerLevel = Inject();
    Ref<SceneObject> _vanity;
};

} // namespace Velkor
