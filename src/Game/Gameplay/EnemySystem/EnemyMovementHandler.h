#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

class EnemyView;
struct EnemyConfig;
struct EnemyGlobalSpeedController;

/// Walks an enemy straight ahead, and turns it little by little to the direction that it was last given.
class EnemyMovementHandler final : public Service {
public:
    /// Its own speed now, beside the global factor: the preset's, divided by 3 for each whirlwind that it is inside.
    float Speed() const;
    void SetPreset(const EnemyConfig& config);

    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void SetDirection(Vec3 direction) { _forward = direction; }
    /// Starts the short dash with which an enemy leaves its tube.
    void ResetSpawnTime();
    /// It stands still from now on, and nothing can push it.
    void StopMovement();

private:
    void FixedTick() override;

    EnemyView& _enemyView = Inject();
    const EnemyGlobalSpeedController& _enemyGlobalSpeed = Inject();
    float _speed = 1;
    Vec3 _forward = Axis::Forward;
    double _dashEndTime = 0;
};

} // namespace Velkor
