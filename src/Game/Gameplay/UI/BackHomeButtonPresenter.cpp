#include "Game/Gameplay/UI/BackHomeButtonPresenter.h"

#include "Engine/UI/Input.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Gameplay/SavedSession/SavedSessionManager.h"
#include "Game/Gameplay/UI/StageComplete/StageCompletePresenter.h"
#include "Game/Services/Advertisement/IGracePeriod.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Covers/ILoadingPresenter.h"

namespace Velkor {

void BackHomeButtonPresenter::Initialize() {
    if (_gracePeriod.IsOnGrace()) {
        _homeButton->Object().SetActive(false);
        _gracePeriod.OnGraceEnded.Subscribe(*this, [this] { _homeButton->Object().SetActive(true); });
    }
    _homeButton->OnClickEvent.Subscribe(*this, [this] { EnterHome(); });
    Input::Current().OnBack.Subscribe(*this, [this] { EnterHome(); });
}

Task BackHomeButtonPresenter::EnterHome() {
    // Once the stage has moved on, this field would be saved as the next stage's.
    if (_stageComplete.IsBusy() || std::exchange(_isLeaving, true))
        co_return;
    _savedSessionManager.SaveSession();
    _loadingPresenter.Show();
    co_await Delay(0.33f);
    _sceneLoader.LoadScene(GameScene::Home);
}

} // namespace Velkor
