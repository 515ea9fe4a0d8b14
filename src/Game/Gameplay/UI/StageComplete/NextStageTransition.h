#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class ILevelController;
class ILoadingPresenter;
class ISceneLoader;
class LevelDataProcessor;
class LevelLoader;

/// The way from a finished stage to the home screen. It is run-long, because it ends after the level's scene does.
class NextStageTransition final : public Service {
public:
    /// Call it once the stage has moved on.
    Task ReloadScene();

private:
    ILoadingPresenter& _loadingPresenter = Inject();
    ISceneLoader& _sceneLoader = Inject();
    ILevelController& _levelController = Inject();
    LevelLoader& _levelLoader = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
};

} // namespace Velkor
