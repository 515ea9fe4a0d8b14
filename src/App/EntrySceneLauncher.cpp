#include "App/EntrySceneLauncher.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Meta/CardSystem/CardTemplateLoaders.h"
#include "Game/Meta/PackSystem/PackAutoOpenHandler.h"
#include "Game/Store/FortuneWheel/FortuneWheelManager.h"
#include "Game/Store/FreshStart/FreshStartHandler.h"

namespace Velkor {

Task EntrySceneLauncher::Launch() {
    if (_freshStartHandler.CanSeeFreshStart()) {
        _sceneLoader.LoadScene(GameScene::FreshStart);
    } else if (_levelDataProcessor.Data().currentLevel == 1) {
        co_await WhenAll(_abilityTemplateLoader.LoadAsync(), _tubeTemplateLoader.LoadAsync());
        _sceneLoader.LoadScene(GameScene::Game);
    } else if (_packAutoOpenHandler.TryOpenPacks()) {
        // It has opened the packs' own scene.
    } else if (_fortuneWheelManager.CanSpinWheelForFree()) {
        co_await _sceneLoader.LoadSceneAsync(GameScene::FortuneWheel);
    } else {
        _sceneLoader.LoadScene(GameScene::Home);
    }
}

class LoadingInstaller : public Installer {
    void InstallBindings(Container& container) override { container.Bind<EntrySceneLauncher>().Eager(); }
};

REGISTER_COMPONENT(LoadingInstaller)

} // namespace Velkor
