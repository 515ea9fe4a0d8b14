/*
 * Opens scenes by their enum value and turns each load report into a SceneChangeSignal. The path
 * table, the load call and the signal share the numbering of GameScene.
 */
#include "Game/Core/Scenes/SceneLoader.h"

#include "Game/Core/Signals/AppSignals.h"

namespace Velkor {

std::vector<std::string> SceneLoader::IndexedScenePaths() {
    // Stronghold comes last, so its value, 8, is also the number of scenes before it.
    std::vector<std::string> paths(static_cast<size_t>(GameScene::Stronghold));
    for (size_t index = 0; index < paths.size(); ++index)
        paths[index] = ScenePath(EnumNames<GameScene>[index]);
    return paths;
}

void SceneLoader::Initialize() {
    Runtime::Get<Scenes>().OnLoaded.Subscribe(
        *this, [this](int index) { _signalBus.Fire(SceneChangeSignal{static_cast<GameScene>(index)}); });
}

Task SceneLoader::LoadSceneAsync(GameScene scene, Bindings bindings) {
    return Runtime::Get<Scenes>().Load(static_cast<int>(scene), std::move(bindings));
}

} // namespace Velkor
