#pragma once

#include "Game/Gameplay/LevelSystem/Projectiles/ProjectilePool.h"

namespace Velkor {

class RigidBody;

/// Flies straight ahead for a second, through everything.
class ArrowProjectile : public Component {
public:
    using Pool = ProjectileMemoryPool<ArrowProjectile>;

    Ref<RigidBody> rb;
    float speed = 10;
    FIELDS(rb, speed)

    /// Runs once, when the flight is over.
    Callback<> OnKill;

    void Shoot();

private:
    void Tick() override;

    double _spawnTime = 0;
    bool _isActive = false;
};

} // namespace Velkor
