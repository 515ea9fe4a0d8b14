#include "Game/Gameplay/LevelSystem/Projectiles/CannonBallProjectile.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Physics.h"

namespace Velkor {

class CannonBallProjectileInstaller : public ProjectilePoolInstaller<CannonBallProjectile> {};

REGISTER_COMPONENT(CannonBallProjectile)
REGISTER_COMPONENT(CannonBallProjectileInstaller)

void CannonBallProjectile::Shoot(Vec3 pos, Vec3 force) {
    ToggleTrail(true);
    Object().SetPosition(pos);
    rb->SetVelocity({});
    rb->AddForce(force);
}

void CannonBallProjectile::HandleCollisionEnter(const Collision& collision) {
    ToggleTrail(false);
    Instantiate(explosionFx, {.position = collision.point, .active = true});
    OnHit.CallOnce();
}

void CannonBallProjectile::ToggleTrail(bool value) {
    trailParticles->SetEmissionEnabled(value);
}

} // namespace Velkor
