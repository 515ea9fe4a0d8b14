#include "Game/Gameplay/LevelSystem/Projectiles/ArrowProjectile.h"
#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"
#include "Game/Gameplay/LevelSystem/Traps/CannonTrap.h"

namespace Velkor {

// The animated kinds that launch a projectile at their clip's event "Shoot".

/// Fires a cannon from a clip other than the cannon's own.
class CannonShooter : public Component {
public:
    Ref<Animator> animator;
    Ref<CannonTrap> cannonTrap;
    FIELDS(animator, cannonTrap)

    void Shoot() { cannonTrap->Shoot(); }

private:
    void HandleCreated() override { animator->On("Shoot").Subscribe(*this, &CannonShooter::Shoot); }
};

class WallTrap : public AnimatedTrapView {
public:
    /// Without one, arrows start at the trap's own place and fly the way that it faces.
    OptionalRef<SceneObject> arrowSpawnPoint;
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(AnimatedTrapView, arrowSpawnPoint, audioClip)

    void Shoot() {
        PlayAudio(audioClip);
        const SceneObject& from = arrowSpawnPoint ? *arrowSpawnPoint : Object();
        ArrowProjectile& arrow = _arrowPool->Spawn(from.Position(), from.Rotation());
        arrow.Shoot();
        arrow.OnKill = {*this, [this, &arrow] { _arrowPool->Despawn(arrow); }};
    }

private:
    void HandleCreated() override { components.animator->On("Shoot").Subscribe(*this, &WallTrap::Shoot); }

    Injected<ArrowProjectile::Pool> _arrowPool{this};
};

REGISTER_COMPONENT(CannonTrap)
REGISTER_COMPONENT(CannonShooter)
REGISTER_COMPONENT(WallTrap)

} // namespace Velkor
