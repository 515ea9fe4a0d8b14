#pragma once

#include "Engine/Scene/Instantiate.h"
#include "Game/Core/Scenes/GameScene.h"

namespace Velkor {

/// Replaces the open scene at the end of the frame. `bindings` are the new scene's parameters:
/// `LoadScene(GameScene::PackOpen, [=](Container& scene) { scene.BindValue(settings); })`.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    virtual Task LoadSceneAsync(GameScene scene, Bindings bindings = {}) = 0;
    void LoadScene(GameScene scene, Bindings bindings = {}) { LoadSceneAsync(scene, std::move(bindings)); }
};

/// For scenes that are known by a key and are read ahead of being shown. Failures are logged, never thrown.
class IAssetSceneLoader {
public:
    virtual ~IAssetSceneLoader() = default;

    virtual Task LoadSceneAsync(std::string key, bool activateOnLoad) = 0;
    /// Replaces the open scene with one that was loaded without being activated.
    virtual Task ActivateSceneAsync(std::string key) = 0;
    virtual Task UnloadSceneAsync(std::string key) = 0;
    virtual Task UnloadAllAsync() = 0;
    virtual bool IsSceneLoaded(const std::string& key) const = 0;
};

} // namespace Velkor
