#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class CommonButton;
class IGracePeriod;
class ILoadingPresenter;
class ISceneLoader;
class SavedSessionManager;
class StageCompletePresenter;

/// Leaves the level so that it can be resumed. The button waits for the end of the grace period; the back key does not.
class BackHomeButtonPresenter final : public Service {
    void Initialize() override;
    Task EnterHome();

    Ref<CommonButton> _homeButton = Inject();
    ISceneLoader& _sceneLoader = Inject();
    ILoadingPresenter& _loadingPresenter = Inject();
    SavedSessionManager& _savedSessionManager = Inject();
    IGracePeriod& _gracePeriod = Inject();
    StageCompletePresenter& _stageComplete = Inject();
    bool _isLeaving = false;
};

} // namespace Velkor
