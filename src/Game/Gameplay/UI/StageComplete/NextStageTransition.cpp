#include "Game/Gameplay/UI/StageComplete/NextStageTransition.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Home/StageCompleteSceneParams.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Meta/LevelSystem/LevelLoader.h"
#include "Game/Toolkit/Covers/ILoadingPresenter.h"

namespace Velkor {

Task NextStageTransition::ReloadScene() {
    _loadingPresenter.Show();
    co_await Delay(0.5f);
    // The new stage's index is the old one's number.
    const StageCompleteSceneParams params{_levelController.LevelIndex()};
    co_await _sceneLoader.LoadSceneAsync(GameScene::Home, [params](Container& home) { home.BindValue(params); });
    _levelLoader.ReleaseLevel();
    // The old field went on earning, and saving, behind the cover.
    _levelDataProcessor.ResetLevel();
    _levelDataProcessor.Process();
}

} // namespace Velkor
