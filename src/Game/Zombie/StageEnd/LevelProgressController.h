#pragma once

#include "Engine/Engine.h"
#include "Game/Gameplay/UI/Progress/ILevelProgress.h"

namespace Velkor {

class ZombieDataProcessor;
struct ZombieLevelSettings;

namespace ZombieOutbreak {

class GameRewardController;
class SessionDatabase;

/// The stage's progress towards its target. Reaching it wins the stage, once, unless the base has already fallen.
class LevelProgressController final : public Service, public LevelProgressReadout {
private:
    void Initialize() override;
    void OnProgress(LargeNumber progress);
    void CompleteStage();

    const ZombieLevelSettings& _levelSettings = Inject();
    SessionDatabase& _sessionDatabase = Inject();
    ZombieDataProcessor& _zombieDataProcessor = Inject();
    GameRewardController& _rewardController = Inject();
    SignalBus& _signalBus = Inject();
    LargeNumber _target;
    bool _isWatching = true;
};

} // namespace ZombieOutbreak
} // namespace Velkor
