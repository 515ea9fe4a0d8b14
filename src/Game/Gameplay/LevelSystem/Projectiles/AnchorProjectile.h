#pragma once

#include "Game/Gameplay/LevelSystem/Projectiles/ProjectilePool.h"

namespace Velkor {

class ParticleSystem;
class RigidBody;

/// Flies in an arc, flukes first, and is spent on the first solid thing that it meets or after three seconds.
class AnchorProjectile : public Component {
public:
    using Pool = ProjectileMemoryPool<AnchorProjectile>;
    static constexpr float Lifetime = 3;

    Ref<RigidBody> rb;
    Ref<SceneObject> meshTransform;
    std::vector<Ref<ParticleSystem>> trailParticles;
    /// Degrees by which the mesh is turned from the way that it flies.
    Vec3 facingRotationOffset;
    FIELDS(rb, meshTransform, trailParticles, facingRotationOffset)

    /// Runs once, when it is spent.
    Callback<> OnHit;

    /// The force acts for one physics step.
    void Shoot(Vec3 pos, Vec3 force);

private:
    void HandleCreated() override;
    void HandleDisabled() override;
    void FixedTick() override;
    void HandleCollisionEnter(const Collision& collision) override;
    void ToggleTrail(bool value);

    double _spawnTime = 0;
    Vec3 _defaultScale{1};
    float _randomXRotation = 0;
};

} // namespace Velkor
