#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Game/Gameplay/LevelSystem/Projectiles/ProjectilePool.h"

namespace Velkor {

class IAudioPlayer;
class RigidBody;

/// A bolt of magic lobbed onto the lane, which bursts where it lands; the burst carries the volume that hurts.
class MagicMushroomProjectile : public Component {
public:
    using Pool = ProjectileMemoryPool<MagicMushroomProjectile>;

    Ref<RigidBody> rb;
    Template explosionFx;
    Asset<AudioClip> hitAudioClip;
    FIELDS(rb, explosionFx, hitAudioClip)

    /// Runs once, when it lands.
    Callback<> OnHit;

    void SetPosition(Vec3 position);
    /// The force acts for one physics step.
    void Shoot(Vec3 direction);

private:
    void HandleTriggerEnter(Collider& other) override;

    Injected<IAudioPlayer> _audioPlayer{this};
    /// A second ground under it in the same flight bursts nothing more.
    bool _landed = false;
};

} // namespace Velkor
