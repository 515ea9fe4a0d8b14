#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class AbilityTemplateLoader;
class ILoadingPresenter;
class ISceneLoader;
class LevelLoader;
class TubeTemplateLoader;

/// Leaves the home screen for the current stage, reading what the level needs behind the loading screen.
class LevelStarter : public Service {
public:
    /// A step that fails is logged and ends the start.
    Task PlayLevel();

private:
    ISceneLoader& _sceneLoader = Inject();
    ILoadingPresenter& _loadingPresenter = Inject();
    LevelLoader& _levelLoader = Inject();
    AbilityTemplateLoader& _abilityLoader = Inject();
    TubeTemplateLoader& _tubeLoader = Inject();
};

} // namespace Velkor
