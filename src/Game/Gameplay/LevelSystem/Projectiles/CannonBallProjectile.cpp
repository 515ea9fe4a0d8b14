/*
 * Launches a pooled cannonball and, on impact, stops its trail, shows a blast at the point of
 * contact and reports through OnHit. The blasts are separate objects that the ball keeps and
 * reuses between flights.
 */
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
    // Speed left from the last flight would otherwise add to the new force.
    rb->SetVelocity({});
    rb->AddForce(force);
}

void CannonBallProjectile::HandleCollisionEnter(const Collision& collision) {
    ToggleTrail(false);
    Explode(collision.point);
    OnHit.CallOnce();
}

void CannonBallProjectile::Explode(Vec3 point) {
    // Blasts that no longer exist must go first, because the search below dereferences each one.
    std::erase_if(_blasts, [](const Ref<SceneObject>& blast) { return !blast; });
    const auto spent = std::ranges::find_if(_blasts, [](const Ref<SceneObject>& blast) { return !blast->IsActive(); });
    if (spent == _blasts.end()) {
        _blasts.emplace_back(Instantiate(explosionFx, {.position = point, .active = true}));
        return;
    }
    (*spent)->SetPosition(point);
    (*spent)->SetActive(true);
}

void CannonBallProjectile::ToggleTrail(bool value) {
    trailParticles->SetEmissionEnabled(value);
}

} // namespace Velkor
