#pragma once

#include "Engine/Engine.h"
#include "Game/Gameplay/UI/Progress/ILevelProgress.h"

namespace Velkor {

class ICurrentLevel;
class LevelDataProcessor;

namespace Gameplay {

class SessionDatabase;

/// Announces, once in a scene, that the blobs earned have reached the stage's target.
class LevelProgressController final : public Service, public LevelProgressReadout {
private:
    void Initialize() override;
    void Tick() override;
    void OnStageComplete();

    SessionDatabase& _sessionDatabase = Inject();
    SignalBus& _signalBus = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    ICurrentLevel& _currentLevel = Inject();
    int _currentLevelNumber = 0;
    LargeNumber _target;
    bool _isComplete = false;
    std::optional<LargeNumber> _shownProgress;
};

} // namespace Gameplay
} // namespace Velkor
