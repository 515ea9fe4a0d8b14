/*
 * Mirrors the stage's three upgrade levels into values of its own; trap and enemy levels always
 * follow, the speed level only while unlocked.
 */
#include "Game/Gameplay/LevelSystem/LevelStats.h"

#include "Game/Gameplay/Upgrades/IStageProperties.h"

namespace Velkor {

void LevelStats::Initialize() {
    _stageProperties.TrapLevel().Subscribe(*this, [this](int level) { _trapLevel.Set(level); });
    _stageProperties.SpeedLevel().Subscribe(*this, &LevelStats::FollowStageSpeed);
    _stageProperties.EnemyLevel().Subscribe(*this, [this](int level) { _enemyLevel.Set(level); });
}

void LevelStats::LockSpeed(bool value) {
    // The flag must change first: locking then leaves the speed as it is, while unlocking at 9
    // with the stage at 4 sets 4.
    _lockSpeed = value;
    FollowStageSpeed();
}

void LevelStats::FollowStageSpeed() {
    if (!_lockSpeed)
        _speedLevel.Set(_stageProperties.SpeedLevel().Value());
}

} // namespace Velkor
