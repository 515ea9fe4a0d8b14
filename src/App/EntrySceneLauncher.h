#pragma once

#include "Engine/Inject/Inject.h"
#include "Game/Core/Scenes/GameScene.h"

namespace Velkor {

class AbilityTemplateLoader;
class FreshStartHandler;
class ISceneLoader;
class LevelDataProcessor;
class PackAutoOpenHandler;
class TubeTemplateLoader;

namespace FortuneWheel {
class FortuneWheelManager;
}

/// Opens the first real scene: the offer to start over for a player past stage 10 who has not answered it, else the
/// level for a new player, else any packs that are waiting, else a free spin that is
/// due, else home.
class EntrySceneLauncher : public Service {
public:
    Task Launch();

private:
    Task Open(GameScene scene);

    ISceneLoader& _sceneLoader = Inject();
    FreshStartHandler& _freshStartHandler = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    PackAutoOpenHandler& _packAutoOpenHandler = Inject();
    FortuneWheel::FortuneWheelManager& _fortuneWheelManager = Inject();
    AbilityTemplateLoader& _abilityTemplateLoader = Inject();
    TubeTemplateLoader& _tubeTemplateLoader = Inject();
};

} // namespace Velkor
