#pragma once

#include "Game/Gameplay/LevelSystem/Projectiles/ProjectilePool.h"

namespace Velkor {

class ParticleSystem;
class RigidBody;

/// Flies in an arc and bursts on the first solid thing that it meets.
class CannonBallProjectile : public Component {
public:
    using Pool = ProjectileMemoryPool<CannonBallProjectile>;

    Ref<RigidBody> rb;
    /// Carries the blast's hit volume, and ends by itself.
    Template explosionFx;
    Ref<ParticleSystem> trailParticles;
    FIELDS(rb, explosionFx, trailParticles)

    /// Runs once, when it bursts.
    Callback<> OnHit;

    /// The force acts for one physics step.
    void Shoot(Vec3 pos, Vec3 force);

private:
    void HandleCollisionEnter(const Collision& collision) override;
    void Explode(Vec3 point);
    void ToggleTrail(bool value);

    /// Used again once they have switched themselves off; the last may still smoke when the ball next lands.
    std::vector<Ref<SceneObject>> _blasts;
};

} // namespace Velkor
