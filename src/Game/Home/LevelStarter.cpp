/*
 * Runs the way into a level: loading screen, level, templates, then the game scene.
 */
#include "Game/Home/LevelStarter.h"

#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Meta/CardSystem/CardTemplateLoaders.h"
#include "Game/Meta/LevelSystem/LevelLoader.h"
#include "Game/Toolkit/Covers/ILoadingPresenter.h"

namespace Velkor {

Task LevelStarter::PlayLevel() {
    _loadingPresenter.Show();
    co_await _levelLoader.LoadLevel();

    // Both loads are created before either is awaited, so that they can overlap.
    const Task ability = _abilityLoader.LoadAsync();
    const Task tube = _tubeLoader.LoadAsync();
    if (!co_await ability || !co_await tube)
        co_return;

    co_await Delay(0.33f);
    _sceneLoader.LoadScene(GameScene::Game);
}

} // namespace Velkor
