#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

class CapsuleCollider;
class EnemyView;
class RigidBody;
class SceneObject;
struct EnemyConfig;
struct EnemyGlobalSpeedController;

/// Walks an enemy straight ahead, and turns it little by little to the direction that it was last given.
class EnemyMovementHandler final : public Service {
public:
    explicit EnemyMovementHandler(EnemyView& view);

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
    void PrefetchReach(Hook hook) const override;

    // The parts of its own enemy that every step touches, held here rather than reached through the view each time.
    SceneObject& _object;
    RigidBody& _body;
    const CapsuleCollider& _hitCollider;
    float _speed = 1;
    Vec3 _forward = Axis::Forward;
    double _dashEndTime = 0;
    const EnemyGlobalSpeedController& _enemyGlobalSpeed = Inject();
};

} // namespace Velkor
