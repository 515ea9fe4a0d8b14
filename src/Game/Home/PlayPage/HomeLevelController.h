#pragma once

#include "Engine/Engine.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"

namespace Velkor {

/// The stage that the play page shows: the player's own, but for while the stages are being browsed.
class HomeLevelController : public Service {
public:
    ReplayLast<LevelData> CurrentLevel;

    int CurrentLevelIndex() const { return _currentLevelIndex; }

    void ChangeLevelIndex(int newIndex) {
        _currentLevelIndex = newIndex;
        CurrentLevel.Raise(_levelRegistry.GetLevelData(newIndex));
    }

private:
    void Initialize() override { CurrentLevel.Raise(_playerLevel.LevelSettings()); }

    ICurrentLevel& _playerLevel = Inject();
    ILevelRegistry& _levelRegistry = Inject();
    int _currentLevelIndex = _playerLevel.LevelIndex();
};

} // namespace Velkor
