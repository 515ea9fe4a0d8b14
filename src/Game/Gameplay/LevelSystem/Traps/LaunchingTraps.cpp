#include "Game/Gameplay/LevelSystem/Projectiles/ArrowProjectile.h"
#include "Game/Gameplay/LevelSystem/Projectiles/CannonBallProjectile.h"
#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

// The animated kinds that launch a projectile at their clip's event "Shoot".

class CannonTrap : public AnimatedTrapView {
public:
    /// Acts on the ball for one physics step.
    float force = 250;
    Ref<SceneObject> ballSpawnPoint;
    /// For when the ball bursts.
    Asset<AudioClip> audioClip;
    FIELDS_WITH_BASE(AnimatedTrapView, force, ballSpawnPoint, audioClip)

    void Shoot() {
        CannonBallProjectile& ball = _cannonBallPool->Spawn(ballSpawnPoint->Position());
        ball.Shoot(ballSpawnPoint->Position(), ballSpawnPoint->Forward() * force);
        ball.OnHit = {*this, [this, &ball] {
                          _cannonBallPool->Despawn(ball);
                          PlayAudio(audioClip);
                      }};
    }

private:
    void HandleCreated() override { components.animator->On("Shoot").Subscribe(*this, &CannonTrap::Shoot); }

    Injected<CannonBallProjectile::Pool> _cannonBallPool{this};
};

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
