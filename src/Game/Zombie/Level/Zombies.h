#pragma once

#include "Game/Gameplay/EnemySystem/EnemyBase.h"
#include "Game/Gameplay/EnemySystem/EnemyKillReward.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"
#include "Game/Gameplay/VFX/BlobText.h"

namespace Velkor {

class BlobText;
class EnemyMovementHandler;
class IDefenseTarget;
class ITimeScale;
struct EnemyGlobalSpeedController;

namespace ZombieOutbreak {
class SessionDatabase;
}

class ZombieEnemy;

class ZombieEnemyView final : public EnemyView {};

/// Walks to the base, stops in front of it and strikes it until it dies or the base falls.
class EnemyAttackHandler final : public Service {
public:
    struct Settings {
        /// The strike's damage is the hitbox's.
        float damage = 1;
        float attackDistance = 0.6f;
        float attackTimeMin = 1;
        FIELDS(damage, attackDistance, attackTimeMin)
    };

    bool IsAttacking() const { return _isAttacking; }
    bool IsStopped() const { return _isStopped; }
    /// For a new life: it walks again.
    void Reset();

private:
    void Initialize() override;
    void Tick() override;
    void ScanForTarget();
    Task StopAfterBaseFalls();

    ZombieEnemy& _zombie = Inject();
    EnemyView& _enemyView = Inject();
    EnemyMovementHandler& _movementHandler = Inject();
    SignalBus& _signalBus = Inject();
    bool _isStopped = false;
    bool _isAttacking = false;
    IDefenseTarget* _target = nullptr;
};

/// Keeps a zombie's walk and its animation at the level's pace.
class EnemyTimeScaleHandler final : public Service {
    void Initialize() override;

    ITimeScale& _timeScale = Inject();
    EnemyView& _enemyView = Inject();
    EnemyGlobalSpeedController& _speedController = Inject();
};

/// A zombie of one kind, from its kind's pool.
class ZombieEnemy final : public EnemyBase {
public:
    class Factory {
    public:
        explicit Factory(EnemyPool& pool) : _pool(pool) {}
        ZombieEnemy& Create(const EnemySpawnConfig& config) { return static_cast<ZombieEnemy&>(_pool.Spawn(config)); }

    private:
        EnemyPool& _pool;
    };

    EnemyAttackHandler::Settings attackSettings;
    OptionalRef<SceneObject> attackFx;
    FIELDS(attackSettings, attackFx)

    /// Called by the strike of the attack clip.
    void ShowAttackFx();

private:
    void HandleCreated() override;
    void HandleEnabled() override;

    Injected<EnemyAttackHandler> _attackHandler{this};
    Injected<ITimeScale> _timeScale{this};
    TaskSlot _attackFxShow;
};

/// The part of a zombie's strike that hurts: the clip switches it on as the arms come down.
class ZombieAttackHitbox final : public Component {
public:
    float damage = 1;
    FIELDS(damage)

private:
    void HandleTriggerEnter(Collider& other) override;
};

/// Pays a whole zombie's reward at its death, as meat and as the stage's progress.
class ZombieKillRewardController final : public IEnemyKillReward {
public:
    struct Settings {
        std::string meatTextFormat = "+{0}";
        FIELDS(meatTextFormat)
    };

    /// The texts that may float at once; beyond it kills still pay.
    static constexpr int MaxTexts = 40;

    void AddKillReward(const EnemyPreset& preset, Vec3 position) override;

private:
    ZombieOutbreak::SessionDatabase& _sessionDatabase = Inject();
    BlobText::Pool& _textPool = Inject();
    const Settings& _settings = Inject();
};

/// The handlers of one zombie, for its kind's pool.
struct ZombieEnemyInstaller {
    static void Install(Container& container);
};

} // namespace Velkor
