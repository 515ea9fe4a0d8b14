/*
 * Keeps the templates of the scenes loaded by key, so that a later activation can open one without
 * building its path again.
 */
#pragma once

#include "Game/Core/Scenes/ISceneLoader.h"

namespace Velkor {

class AssetSceneLoader : public Service, public IAssetSceneLoader {
public:
    Task LoadSceneAsync(std::string key, bool activateOnLoad) override;
    Task ActivateSceneAsync(std::string key) override;
    Task UnloadSceneAsync(std::string key) override;
    Task UnloadAllAsync() override;
    bool IsSceneLoaded(const std::string& key) const override { return _loadedScenes.contains(key); }

private:
    // Holds a key from a successful load until its unload.
    std::map<std::string, Template> _loadedScenes;
};

} // namespace Velkor
