#pragma once

#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/LevelSystem/Projectiles/ProjectilePool.h"
#include "Game/Gameplay/LevelSystem/Traps/TrapView.h"

namespace Velkor {

class EnemyRegistry;
class IAudioPlayer;
class EnemyView;
class IDamageUpgradeHandler;
class ITimeScale;
class ParticleSystem;
class RigidBody;
class SupplyBoostBonus;
struct RaycastHit;

/// The smoke and glow that follow a rocket, and stay where it burst.
class RocketProjectileTrail final : public Component {
public:
    std::vector<Ref<ParticleSystem>> glowParticles;
    FIELDS(glowParticles)

    void HideGlow();
};

/// A rocket of the launchers' pool: it flies straight, bursts on the first zombie that it touches, and goes back to
/// the pool a little later, whatever it hit.
class RocketProjectile final : public Component {
public:
    using Pool = ProjectileMemoryPool<RocketProjectile>;

    struct Settings {
        Ref<RigidBody> rigidBody;
        Ref<SceneObject> meshTransform;
        Template explosionEffect;
        Template trailTemplate;
        Asset<AudioClip> explosionAudio;
        FIELDS(rigidBody, meshTransform, explosionEffect, trailTemplate, explosionAudio)
    };

    static constexpr float BlastRadius = 1.5f;

    Settings settings;
    float speed = 25;
    FIELDS(settings, speed)

    float Damage() const { return _damage; }
    void SetDamage(float damage) { _damage = damage; }
    bool IsFired() const { return _isFired; }
    /// Runs once in a life, as it goes back.
    Callback<> ReturnAction;
    void Fire();

private:
    void HandleEnabled() override;
    void FixedTick() override;
    void HandleTriggerEnter(Collider& other) override;
    void Explode();
    void Hide();
    Task ReturnAfter(float seconds);

    Injected<ITimeScale> _timeScale{this};
    Injected<IAudioPlayer> _audioPlayer{this};
    float _damage = 0;
    bool _isFired = false;
    bool _isReturned = false;
    Ref<RocketProjectileTrail> _trail;
    TaskSlot _pendingReturn;
    Tween _spin;
};

class RocketProjectileInstaller final : public ProjectilePoolInstaller<RocketProjectile> {};

/// The gun's tracer. It hurts nothing: the shot's own cast does.
class TurretBulletProjectile final : public Component {
public:
    float speed = 25;
    FIELDS(speed)

private:
    void HandleCreated() override;
    void Tick() override;
};

/// A turret that picks the nearest zombie in reach, turns its barrel to it and fires at its own pace.
class EnemyTrackingTrap : public TrapView {
public:
    static constexpr float ScanRange = 5.5f;
    static constexpr float ShootRange = 6.5f;

    Ref<SceneObject> gunBarrel;
    OptionalRef<SceneObject> extraSpeedEffect;
    FIELDS_WITH_BASE(TrapView, gunBarrel, extraSpeedEffect)

    float ExtraDamage = 0;
    float ExtraSpeed = 0;
    float TimeScale = 1;
    float ShootDelay = 2;
    double LastShootTime = 0;

    /// The damage level and what the supply boost adds.
    float TotalDamage() const;
    bool CanShootEnemy() const;
    SceneObject* CurrentTarget() const { return _currentTarget.Get(); }

    void SyncWithPrevious(const TrapView&) override {}
    float GetTransformValue() const override { return 0; }

protected:
    void HandleCreated() override;
    void Tick() override;
    virtual void FollowTarget();
    virtual void Shoot() = 0;
    void DropTarget() { _currentTarget = {}; }

    Injected<EnemyRegistry> _enemyRegistry{this};
    Injected<IDamageUpgradeHandler> _damageUpgrade{this};

private:
    void ScanForTarget();

    Injected<ITimeScale> _timeScale{this};
    Injected<SupplyBoostBonus> _supplyBoost{this};
    Ref<SceneObject> _currentTarget;
    Vec3 _lookPosition{0};
};

/// Its shot goes through every zombie in its line, each taking half a point less than the one before.
class TurretTrap final : public EnemyTrackingTrap {
public:
    struct Settings {
        Ref<SceneObject> shootPoint;
        Ref<ParticleSystem> shootParticle;
        Template bulletParticleTemplate;
        float baseSpeed = 2.1f;
        float speedPerLevel = 0.1f;
        float damageMultiplier = 1;
        Asset<AudioClip> shootAudioClip;
        FIELDS(shootPoint, shootParticle, bulletParticleTemplate, baseSpeed, speedPerLevel, damageMultiplier,
               shootAudioClip)
    };

    static constexpr int MaxHits = 10;

    Settings settings;
    FIELDS_WITH_BASE(EnemyTrackingTrap, settings)

    void SetSpeed(int level) override;

private:
    void Shoot() override;
    void Recoil();
    Task DealDamage(std::vector<Ref<SceneObject>> hits);
};

/// Loads a rocket, and fires it a moment later; the rocket hurts every zombie around the one that it meets.
class RocketLauncherTrap final : public EnemyTrackingTrap {
public:
    struct Settings {
        Asset<AudioClip> shootAudio;
        Ref<SceneObject> shootPoint;
        Ref<ParticleSystem> shootParticle;
        FIELDS(shootAudio, shootPoint, shootParticle)
    };

    Settings settings;
    FIELDS_WITH_BASE(EnemyTrackingTrap, settings)

    void SetSpeed(int level) override;

private:
    void Shoot() override;
    Task Launch();
    void LoadRocket();

    Injected<RocketProjectile::Pool> _rocketPool{this};
    Ref<RocketProjectile> _loadedRocket;
    bool _willShoot = false;
};

/// Holds the turrets to the supply boost, and freezes them when the base falls.
class LevelTurretsHandler final : public Service {
    void Initialize() override;
    void ForEachTurret(auto action);

    LevelView& _levelView = Inject();
    SupplyBoostBonus& _supplyBoost = Inject();
    SignalBus& _signalBus = Inject();
};

} // namespace Velkor
