#pragma once

#include "Engine/Inject/Inject.h"

namespace Velkor {

class AbilityTemplateLoader;
class ISceneLoader;
class LevelDataProcessor;
class PackAutoOpenHandler;
class TubeTemplateLoader;

/// Opens the first real scene: the level for a new player, else any packs that are waiting, else home.
class EntrySceneLauncher : public Service {
public:
    Task Launch();

private:
    ISceneLoader& _sceneLoader = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    PackAutoOpenHandler& _packAutoOpenHandler = Inject();
    AbilityTemplateLoader& _abilityTemplateLoader = Inject();
    TubeTemplateLoader& _tubeTemplateLoader = Inject();
};

} // namespace Velkor
