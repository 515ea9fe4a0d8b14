/*
 * Flies one lobbed shot: Shoot re-arms and launches it, and the first ground that it touches
 * spawns the burst, plays the sound and runs OnHit.
 */
#include "Game/Gameplay/LevelSystem/Projectiles/MagicMushroomProjectile.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Core/Audio/IAudioPlayer.h"

namespace Velkor {

class MagicMushroomProjectileInstaller : public ProjectilePoolInstaller<MagicMushroomProjectile> {};

REGISTER_COMPONENT(MagicMushroomProjectile)
REGISTER_COMPONENT(MagicMushroomProjectileInstaller)

void MagicMushroomProjectile::SetPosition(Vec3 position) {
    Object().SetPosition(position);
}

void MagicMushroomProjectile::Shoot(Vec3 direction) {
    _landed = false;
    // Speed and spin left from an earlier flight would otherwise add to the new throw.
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    rb->AddForce(direction);
    Tween::Scale(Object(), 1.0f, 0.4f, Ease::OutBack).From(0.0f);
}

void MagicMushroomProjectile::HandleTriggerEnter(Collider& other) {
    // The tag is tested first, so touching anything else does not use up the landing.
    if (other.Tag() != "Ground" || std::exchange(_landed, true))
        return;
    Instantiate(explosionFx, {.position = Object().Position(), .active = true});
    _audioPlayer->PlayTrapAudio(hitAudioClip);
    OnHit.CallOnce();
}

} // namespace Velkor
