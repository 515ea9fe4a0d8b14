#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class HomeLevelController;
class ICurrentLevel;
class TabsController;
class TubeTemplateLoader;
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
    /// The tube that the player has equipped, which may have changed on another tab.
    void ShowEquippedTube();

    const Settings& _settings = Inject();
    HomeLevelController& _homeLevel = Inject();
    ICurrentLevel& _playerLevel = Inject();
    TabsController& _tabsController = Inject();
    TubeTemplateLoader& _tubeTemplateLoader = Inject();
    Ref<SceneObject> _vanity;
};

} // namespace Velkor
