#pragma once

#include "Game/Gameplay/LevelSystem/Projectiles/ProjectilePool.h"

namespace Velkor {

class RigidBody;

/// Rolls straight ahead along its own forward until it reaches the finish. It never steers, so it belongs where the
/// lane runs straight from its trap to the finish.
class BoulderProjectile : public Component {
public:
    using Pool = ProjectileMemoryPool<BoulderProjectile>;

    Ref<RigidBody> rb;
    FIELDS(rb)

    /// Runs once, when it reaches the finish.
    Callback<> OnComplete;

    /// Units a second.
    void SetSpeed(float value) { _speed = value; }
    float Speed() const { return _speed; }

private:
    void FixedTick() override;
    void HandleTriggerEnter(Collider& other) override;

    float _speed = 0;
};

} // namespace Velkor
