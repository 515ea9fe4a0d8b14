#include "Game/Meta/LevelSystem/LevelLoader.h"

#include "Game/Core/LevelSystem/ICurrentLevel.h"

namespace Velkor {

bool LevelLoader::HoldsCurrentLevel() {
    const Template& wanted = _currentLevel.LevelSettings().levelGameplayReference;
    if (_activeLevel && _loadedReference == wanted)
        return true;
    // The stage may have changed under a level that was read for another, as when a player starts over.
    if (_activeLevel)
        ReleaseLevel();
    _loadedReference = wanted;
    return false;
}

TaskOf<Template> LevelLoader::LoadLevel() {
    if (!HoldsCurrentLevel())
        _activeLevel = co_await LoadAssetAsync(_loadedReference);
    co_return _activeLevel;
}

Template LevelLoader::LoadLevelImmediate() {
    if (!HoldsCurrentLevel())
        _activeLevel = LoadAssetImmediate(_loadedReference);
    return _activeLevel;
}

void LevelLoader::ReleaseLevel() {
    Release();
    _activeLevel = {};
    _loadedReference = {};
}

} // namespace Velkor
