#pragma once

#include "Game/Gameplay/LevelSystem/Projectiles/CannonBallProjectile.h"
#include "Game/Gameplay/LevelSystem/Traps/AnimatedTrapView.h"

namespace Velkor {

/// Lobs a ball at its clip's event "Shoot".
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

} // namespace Velkor
