/*
 * Takes the player from the level to Home: EnterHome saves the session, shows the loading cover
 * and then loads the scene. The store button does the same with a binding that picks the tab.
 */
#include "Game/Gameplay/UI/BackHomeButtonPresenter.h"

#include "Engine/UI/Input.h"
#include "Game/Core/Home/TabPage.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Gameplay/SavedSession/SavedSessionManager.h"
#include "Game/Gameplay/UI/StageComplete/StageCompletePresenter.h"
#include "Game/Services/Advertisement/IGracePeriod.h"
#include "Game/Toolkit/Buttons/CommonButton.h"
#include "Game/Toolkit/Covers/ILoadingPresenter.h"

namespace Velkor {

void BackButtonPresenter::Initialize() {
    if (_gracePeriod.IsOnGrace()) {
        _button->Object().SetActive(false);
        _gracePeriod.OnGraceEnded.Subscribe(*this, [this] { _button->Object().SetActive(true); });
    }
    _button->OnClickEvent.Subscribe(*this, [this] { OnClick(); });
}

// The stage check comes first, so a refusal leaves _isLeaving clear for a later try. Once it is
// set, further taps during the delay return at once. The bindings are taken by value, as they must
// last through the wait.
Task BackButtonPresenter::EnterHome(Bindings bindings) {
    // Once the stage has moved on, this field would be saved as the next stage's.
    if (_stageComplete.IsBusy() || std::exchange(_isLeaving, true))
        co_return;
    _savedSessionManager.SaveSession();
    _loadingPresenter.Show();
    co_await Delay(0.33f);
    _sceneLoader.LoadScene(GameScene::Home, std::move(bindings));
}

void BackHomeButtonPresenter::Initialize() {
    BackButtonPresenter::Initialize();
    Input::Current().OnBack.Subscribe(*this, [this] { EnterHome({}); });
}

void BackStoreButtonPresenter::OnClick() {
    EnterHome([](Container& scene) { scene.BindValue(TabSceneSettings{TabPage::Store}); });
}

} // namespace Velkor
