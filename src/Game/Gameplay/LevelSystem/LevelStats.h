#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

class IStageProperties;

class ITrapStat {
public:
    virtual ~ITrapStat() = default;

    /// How many traps are switched on.
    virtual const Reactive<int>& TrapLevel() const = 0;
};

class ISpeedStat {
public:
    virtual ~ISpeedStat() = default;

    /// The level that the traps run at. Whoever has locked it may set it.
    virtual Reactive<int>& SpeedLevel() = 0;
};

class ILockableSpeedStat {
public:
    virtual ~ILockableSpeedStat() = default;

    /// While locked, the speed level ignores the stage's; unlocking catches up at once.
    virtual void LockSpeed(bool value) = 0;
};

class IEnemyStat {
public:
    virtual ~IEnemyStat() = default;

    virtual const Reactive<int>& EnemyLevel() const = 0;
};

/// The stage's upgrade levels as the traps see them.
class LevelStats final : public Service,
                         public ITrapStat,
                         public ILockableSpeedStat,
                         public ISpeedStat,
                         public IEnemyStat {
public:
    const Reactive<int>& TrapLevel() const override { return _trapLevel; }
    Reactive<int>& SpeedLevel() override { return _speedLevel; }
    const Reactive<int>& EnemyLevel() const override { return _enemyLevel; }
    void LockSpeed(bool value) override;

private:
    void Initialize() override;
    void FollowStageSpeed();

    IStageProperties& _stageProperties = Inject();
    Reactive<int> _trapLevel, _speedLevel, _enemyLevel;
    bool _lockSpeed = false;
};

} // namespace Velkor
