#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Game/Gameplay/LevelSystem/Projectiles/ProjectilePool.h"

namespace Velkor {

class IAudioPlayer;
class Model;
class Picture;
class PlayerStats;
class RigidBody;
class SpriteRenderer;

/// Tumbles to the ground, hurts every enemy around it, and leaves a splash that fades.
class EggProjectile : public Component {
public:
    using Pool = ProjectileMemoryPool<EggProjectile>;

    Ref<RigidBody> rb;
    Ref<Model> eggRenderer;
    /// Holds the splash and the burst; off until then.
    Ref<SceneObject> explosionObj;
    Ref<SpriteRenderer> eggSplashSpriteRenderer;
    std::vector<Asset<Picture>> eggSplashSprites;
    Asset<AudioClip> hitAudioClip;
    FIELDS(rb, eggRenderer, explosionObj, eggSplashSpriteRenderer, eggSplashSprites, hitAudioClip)

    /// Runs once, when the splash has faded.
    Callback<> OnReturn;

    /// Acts once for each drop.
    void Explode();

private:
    void HandleEnabled() override;
    void HandleTriggerEnter(Collider& other) override;
    void HurtEnemies();
    Task ShowSplash();

    Injected<PlayerStats> _playerStats{this};
    Injected<IAudioPlayer> _audioPlayer{this};
    std::vector<Collider*> _caught;
    bool _exploded = false;
};

} // namespace Velkor
