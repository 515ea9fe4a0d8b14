/*
 * Drives an arrow along its own forward for a fixed time after Shoot, then goes idle and reports
 * through OnKill.
 */
#include "Game/Gameplay/LevelSystem/Projectiles/ArrowProjectile.h"

#include "Engine/Physics/RigidBody.h"

namespace Velkor {

namespace {

constexpr float FlightSeconds = 1;

} // namespace

class ArrowProjectilePoolInstaller : public ProjectilePoolInstaller<ArrowProjectile> {};

REGISTER_COMPONENT(ArrowProjectile)
REGISTER_COMPONENT(ArrowProjectilePoolInstaller)

void ArrowProjectile::Shoot() {
    _isActive = true;
    _spawnTime = Time::Now();
    rb->SetVelocity(Object().Forward() * speed);
}

void ArrowProjectile::Tick() {
    if (!_isActive)
        return;
    // Setting the velocity again on every tick undoes whatever gravity or contacts did to it since
    // the last one.
    rb->SetVelocity(Object().Forward() * speed);
    if (Time::Now() - _spawnTime > FlightSeconds) {
        _isActive = false;
        OnKill.CallOnce();
    }
}

} // namespace Velkor
