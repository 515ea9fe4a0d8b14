#include "App/EntrySceneLauncher.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Meta/CardSystem/CardTemplateLoaders.h"
#include "Game/Meta/PackSystem/PackAutoOpenHandler.h"

namespace Velkor {

Task EntrySceneLauncher::Launch() {
    if (_levelDataProcessor.Data().currentLevel == 1) {
        co_await WhenAll(_abilityTemplateLoader.LoadAsync(), _tubeTemplateLoader.LoadAsync());
        _sceneLoader.LoadScene(GameScene::Game);
    } else if (!_packAutoOpenHandler.TryOpenPacks()) {
        _sceneLoader.LoadScene(GameScene::Home);
    }
}

class LoadingInstaller : public Installer {
    void InstallBindings(Container& container) override { container.Bind<EntrySceneLauncher>().Eager(); }
};

REGISTER_COMPONENT(LoadingInstaller)

} // namespace Velkor
