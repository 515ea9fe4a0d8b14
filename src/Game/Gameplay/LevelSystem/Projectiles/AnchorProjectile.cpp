/*
 * Launches a pooled anchor, turns its mesh along its flight on each physics step, and reports
 * through OnHit when it collides or its time runs out. Shoot resets the state that the last flight
 * left behind.
 */
#include "Game/Gameplay/LevelSystem/Projectiles/AnchorProjectile.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/RigidBody.h"

namespace Velkor {

class AnchorProjectileInstaller : public ProjectilePoolInstaller<AnchorProjectile> {};

REGISTER_COMPONENT(AnchorProjectile)
REGISTER_COMPONENT(AnchorProjectileInstaller)

void AnchorProjectile::HandleCreated() {
    // The scale is recorded before any shot, since Shoot animates it up from zero and a later
    // reading could catch it halfway.
    _defaultScale = meshTransform->LocalScale();
}

void AnchorProjectile::Shoot(Vec3 pos, Vec3 force) {
    ToggleTrail(true);
    _randomXRotation = Random::Range(-20.0f, 20.0f);
    Object().SetPosition(pos);
    rb->SetVelocity({});
    rb->AddForce(force);
    _spawnTime = Time::Now();
    Tween::Scale(*meshTransform, _defaultScale, 0.3f, Ease::OutBack).From(Vec3(0));
}

void AnchorProjectile::FixedTick() {
    if (Time::Now() - _spawnTime > Lifetime) {
        OnHit.CallOnce();
        return;
    }
    const Vec3 velocity = rb->Velocity();
    // This compares squared speed, so the limit is 0.1 units a second. Below it the direction
    // means little, and the mesh keeps its last rotation.
    if (glm::dot(velocity, velocity) >= 0.01f)
        meshTransform->SetRotation(LookRotation(velocity) * Euler({facingRotationOffset.x + _randomXRotation,
                                                                   facingRotationOffset.y, facingRotationOffset.z}));
}

void AnchorProjectile::HandleCollisionEnter(const Collision&) {
    ToggleTrail(false);
    OnHit.CallOnce();
}

void AnchorProjectile::HandleDisabled() {
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
}

void AnchorProjectile::ToggleTrail(bool value) {
    for (const Ref<ParticleSystem>& trail : trailParticles)
        trail->SetEmissionEnabled(value);
}

} // namespace Velkor
