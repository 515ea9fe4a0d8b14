#include "Game/Meta/LevelSystem/LevelLoader.h"

#include "Game/Core/LevelSystem/ICurrentLevel.h"

namespace Velkor {

TaskOf<Template> LevelLoader::LoadLevel() {
    if (!_activeLevel)
        _activeLevel = co_await LoadAssetAsync(_currentLevel.LevelSettings().levelGameplayReference);
    co_return _activeLevel;
}

Template LevelLoader::LoadLevelImmediate() {
    if (!_activeLevel)
        _activeLevel = LoadAssetImmediate(_currentLevel.LevelSettings().levelGameplayReference);
    return _activeLevel;
}

void LevelLoader::ReleaseLevel() {
    Release();
    _activeLevel = {};
}

} // namespace Velkor
