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
        co_await Open(GameScene::FreshStart);
    } else if (_levelDataProcessor.Data().currentLevel == 1) {
        co_await WhenAll(_abilityTemplateLoader.LoadAsync(), _tubeTemplateLoader.LoadAsync());
        co_await Open(GameScene::Game);
    } else if (_packAutoOpenHandler.TryOpenPacks()) {
        // It has opened the packs' own scene.
    } else if (_fortuneWheelManager.CanSpinWheelForFree()) {
        co_await Open(GameScene::FortuneWheel);
    } else {
        co_await Open(GameScene::Home);
    }
}

Task EntrySceneLauncher::Open(GameScene scene) {
    // Its templates are read in a frame of the loading screen, which leaves the scene's own first frame less to do.
    co_await Runtime::Get<Scenes>().Preload(Template(ScenePath(EnumName(scene))));
    co_await NextFrame();
    co_await _sceneLoader.LoadSceneAsync(scene);
}

class LoadingInstaller : public Installer {
    void InstallBindings(Container& container) override { container.Bind<EntrySceneLauncher>().Eager(); }
};

REGISTER_COMPONENT(LoadingInstaller)

} // namespace Velkor
