/*
 * Preloads scenes by key, shows them on demand and releases them, logging a failure instead of
 * returning it to the caller. A key enters _loadedScenes after its load has succeeded, and both
 * activation and unloading turn away a key that is not in that map.
 */
#include "Game/Core/Scenes/AssetSceneLoader.h"

namespace Velkor {
namespace {

bool IsOpen(const std::string& key) {
    return Runtime::Get<Scenes>().OpenPath() == ScenePath(key);
}

} // namespace

Task AssetSceneLoader::LoadSceneAsync(std::string key, bool activateOnLoad) {
    if (IsSceneLoaded(key)) {
        Log::Warning("Scene already loaded: {}", key);
        co_return;
    }

    const Template scene(ScenePath(key));
    bool isLoaded = co_await Runtime::Get<Scenes>().Preload(scene);
    // With activateOnLoad the result of Load replaces that of Preload, so the key is recorded when
    // both have succeeded.
    if (isLoaded && activateOnLoad)
        isLoaded = co_await Runtime::Get<Scenes>().Load(scene);

    if (isLoaded)
        _loadedScenes.emplace(key, scene);
    else
        Log::Error("Failed to load scene: {}", key);
}

Task AssetSceneLoader::ActivateSceneAsync(std::string key) {
    if (!IsSceneLoaded(key))
        Log::Warning("Scene not loaded: {}", key);
    else if (IsOpen(key))
        Log::Warning("Scene already active: {}", key);
    else if (!co_await Runtime::Get<Scenes>().Load(_loadedScenes.at(key)))
        Log::Error("Failed to activate scene: {}", key);
}

Task AssetSceneLoader::UnloadSceneAsync(std::string key) {
    if (!IsSceneLoaded(key)) {
        Log::Warning("Scene not loaded: {}", key);
        co_return;
    }

    // A scene that is already being replaced must not take its successor with it.
    Scenes& scenes = Runtime::Get<Scenes>();
    // The tests run from left to right, so Unload is awaited for the open scene when no switch is
    // under way. In the other cases the entry is dropped at once.
    if (IsOpen(key) && !scenes.IsSwitching() && !co_await scenes.Unload()) {
        Log::Error("Failed to unload scene: {}", key);
        co_return;
    }
    _loadedScenes.erase(key);
    Runtime::Get<Resources>().Forget(TypeOf<Blueprint>, ScenePath(key));
}

Task AssetSceneLoader::UnloadAllAsync() {
    // Walks a copy, because UnloadSceneAsync erases from _loadedScenes and would invalidate the
    // loop's iterator.
    for (const auto scenes = _loadedScenes; const auto& [key, scene] : scenes)
        co_await UnloadSceneAsync(key);
}

} // namespace Velkor
