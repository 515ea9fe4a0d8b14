/*
 * Carries the player between the home scene and the stronghold behind a cloud cover, and hands out
 * copies of the building views. Entering and leaving share one task, so at most one passage runs
 * at a time. The views are loaded on entry before the scene is, so that `SpawnBuilding` can answer
 * without waiting.
 */
#include "Game/Meta/Stronghold/StrongholdLoader.h"
#include "Engine/Engine.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Core/Stronghold/BuildingDefinition.h"
#include "Game/Toolkit/Covers/ICloudTransition.h"

namespace Velkor {

namespace {

constexpr float CloudClosingSeconds = 0.75f;

} // namespace

REGISTER_ASSET(BuildingDefinition, BuildingDefinition::PathPrefix)

void StrongholdLoader::EnterStronghold() {
    if (!_passage.IsRunning())
        _passage = Enter();
}

void StrongholdLoader::LeaveStronghold() {
    if (!_passage.IsRunning())
        _passage = Leave();
}

SceneObject* StrongholdLoader::SpawnBuilding(const std::string& assetId) {
    // Before the first entry no view is loaded, so this gives null for every path.
    return _views.contains(assetId) ? &Instantiate(Template(assetId)) : nullptr;
}

Task StrongholdLoader::Enter() {
    _cloudTransition.Show();
    co_await LoadBuildings();
    co_await Delay(CloudClosingSeconds);
    co_await _assetSceneLoader.LoadSceneAsync(EnumName(GameScene::Stronghold), false);
    co_await _assetSceneLoader.ActivateSceneAsync(EnumName(GameScene::Stronghold));
    _cloudTransition.Hide();
}

Task StrongholdLoader::Leave() {
    _cloudTransition.Show();
    // Gives the clouds time to close, so that the scene does not vanish in plain sight.
    co_await Delay(CloudClosingSeconds);
    co_await _assetSceneLoader.UnloadSceneAsync(EnumName(GameScene::Stronghold));
    co_await _sceneLoader.LoadSceneAsync(GameScene::Home);
    _cloudTransition.Hide();
}

Task StrongholdLoader::LoadBuildings() {
    for (auto& [path, view] : _views)
        view.Release();
    _views.clear();

    for (const std::string& path : Runtime::Get<Resources>().List(BuildingDefinition::PathPrefix, ".json")) {
        const Asset<BuildingDefinition> building(path);
        // A building may lack either view; an empty reference is skipped.
        for (const Template& view : {building->buildingViewAssetReference, building->constructionViewAssetReference})
            if (view)
                co_await _views[view.Path()].LoadAssetAsync(view);
    }
}

} // namespace Velkor
