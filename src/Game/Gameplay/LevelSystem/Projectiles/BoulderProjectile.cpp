#include "Game/Gameplay/LevelSystem/Projectiles/BoulderProjectile.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"

namespace Velkor {

class BoulderProjectileInstaller : public ProjectilePoolInstaller<BoulderProjectile> {};

REGISTER_COMPONENT(BoulderProjectile)
REGISTER_COMPONENT(BoulderProjectileInstaller)

void BoulderProjectile::FixedTick() {
    rb->SetVelocity(Object().Forward() * _speed);
}

void BoulderProjectile::HandleTriggerEnter(Collider& other) {
    // The finish is deep, and a boulder may touch two of its volumes in one step: it goes back once.
    if (other.Tag() == "Finish")
        OnComplete.CallOnce();
}

} // namespace Velkor
