#pragma once

#include "Engine/Engine.h"
#include "Engine/Scene/Instantiate.h"

namespace Velkor {

class CommonButton;
class IGracePeriod;
class ILoadingPresenter;
class ISceneLoader;
class SavedSessionManager;
class StageCompletePresenter;

/// Leaves the level so that it can be resumed. The buttons wait for the end of the grace period.
class BackButtonPresenter : public Service {
protected:
    void Initialize() override;
    /// Opens Home, with `bindings` for its scene.
    Task EnterHome(Bindings bindings);

private:
    virtual void OnClick() = 0;

    Ref<CommonButton> _button = Inject();
    ISceneLoader& _sceneLoader = Inject();
    ILoadingPresenter& _loadingPresenter = Inject();
    SavedSessionManager& _savedSessionManager = Inject();
    IGracePeriod& _gracePeriod = Inject();
    StageCompletePresenter& _stageComplete = Inject();
    bool _isLeaving = false;
};

/// Home, by the button or by the back key, which is honoured during the grace period too.
class BackHomeButtonPresenter final : public BackButtonPresenter {

    void Initialize() override;
    void OnClick() override { EnterHome({}); }
};

/// Home, opened on the store.
class BackStoreButtonPresenter final : public BackButtonPresenter {

    void OnClick() override;
};

} // namespace Velkor
