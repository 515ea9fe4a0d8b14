/*
 * Drives a zombie from spawn to reward. Each tick an attack handler casts a short ray ahead; when
 * it meets the base, the zombie stops and its attack clip starts, while the damage itself comes
 * from a separate trigger hitbox. Handlers and their flags outlive a death because zombies are
 * pooled, so enabling one must reset whatever the last life left behind. The installers bind one
 * pool and one factory per kind that the stage can reach, along with the reward controller and the
 * texts it floats.
 */
#include "Game/Zombie/Level/Zombies.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Physics.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Gameplay/EnemySystem/Effects/EnemySfxHandler.h"
#include "Game/Gameplay/EnemySystem/Effects/EnemySkinHandler.h"
#include "Game/Gameplay/EnemySystem/Effects/EnemyVfxHandler.h"
#include "Game/Gameplay/EnemySystem/Effects/SplatEffect.h"
#include "Game/Gameplay/EnemySystem/EnemyColliderHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyDeathHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyGlobalSpeedController.h"
#include "Game/Gameplay/EnemySystem/EnemyHealthHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyMovementHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"
#include "Game/Gameplay/VFX/BlobText.h"
#include "Game/Zombie/Level/ZombieBase.h"
#include "Game/Zombie/Level/ZombieLevelServices.h"
#include "Game/Zombie/Level/ZombieWaves.h"

namespace Velkor {

REGISTER_ASSET(EnemyPreset, "Zombie/Presets/")

void EnemyAttackHandler::Initialize() {
    // Pooled zombies hear it too, and keep still when they come out again.
    _signalBus.Subscribe<BaseDestroyedSignal>(*this, &EnemyAttackHandler::StopAfterBaseFalls);
}

// Leaves `_isStopped` alone on purpose of the rule that a fallen base ends all attacks: only the
// walk-and-strike state belongs to a single life.
void EnemyAttackHandler::Reset() {
    _target = nullptr;
    _isAttacking = false;
}

void EnemyAttackHandler::Tick() {
    // Once `_isAttacking` is set, scanning ends for this life; only `Reset` or the fall of the
    // base clears it.
    if (_isStopped || _isAttacking || !_enemyView.Object().IsActive())
        return;
    ScanForTarget();
}

void EnemyAttackHandler::ScanForTarget() {
    const SceneObject& zombie = _enemyView.Object();
    // The ray starts at the zombie's own position and sees the "Base" layer alone, so other
    // zombies in front never block it. At the default distance of 0.6, a base 0.7 ahead is missed
    // and the walk goes on until a later tick.
    const auto hit = Physics::Raycast({zombie.Position(), zombie.Forward()}, _zombie.attackSettings.attackDistance,
                                      LayerMask::Of("Base"));
    if (!hit)
        return;
    // A collider on the layer without an `IDefenseTarget` leaves the zombie walking, and the next
    // tick scans again.
    _target = hit->collider->Object().GetComponent<IDefenseTarget>();
    if (!_target)
        return;
    _isAttacking = true;
    _movementHandler.StopMovement();
    if (_enemyView.animator)
        _enemyView.animator->SetTrigger("Attack");
}

// Until the delay has passed `_isStopped` is still false, so a walking zombie may yet reach the
// base and start a strike; the lines after the wait undo that as well.
Task EnemyAttackHandler::StopAfterBaseFalls() {
    // One by one rather than all at once.
    co_await Delay(Random::Range(0.5f, 2.0f));
    _isStopped = true;
    _isAttacking = false;
    if (_enemyView.animator)
        _enemyView.animator->SetTrigger("Idle");
    // Needed for zombies that were still on their way; those already striking stopped in
    // `ScanForTarget`.
    _movementHandler.StopMovement();
}

void EnemyTimeScaleHandler::Initialize() {
    // Animator and walking speed take the same scale together, so the feet keep step with the
    // ground covered. A scale of 2 doubles both.
    _timeScale.CurrentTimeScale().Subscribe(*this, [this](float scale) {
        if (_enemyView.animator)
            _enemyView.animator->SetSpeed(scale);
        _speedController.TimeScale = scale;
    });
}

void ZombieEnemy::HandleCreated() {
    if (_enemyView->animator)
        _enemyView->animator->On("ShowAttackFx").Subscribe(*this, &ZombieEnemy::ShowAttackFx);
}

void ZombieEnemy::HandleEnabled() {
    EnemyBase::HandleEnabled();
    // Without this a zombie that died while striking would come back with `_isAttacking` set, and
    // never scan for the base again.
    _attackHandler->Reset();
    // The last life may have ended before the delayed switch-off in `ShowAttackFx` ran.
    if (attackFx)
        attackFx->SetActive(false);
    _enemyView->rigidBody->isKinematic = false;
    // A new life plays its clips at the level's pace, fast forward included, as its time scale handler does.
    if (_enemyView->animator)
        _enemyView->animator->SetSpeed(_timeScale->CurrentTimeScale().Value());
}

void ZombieEnemy::ShowAttackFx() {
    if (!attackFx)
        return;
    attackFx->SetActive(true);
    _attackFxShow = After(*this, 1, [this] { attackFx->SetActive(false); });
}

// Finds the base by tag and `ILiveEntity`, whereas the scan uses the layer and `IDefenseTarget`. A
// base needs all four to be both stopped at and hurt.
void ZombieAttackHitbox::HandleTriggerEnter(Collider& other) {
    if (other.Tag() != "Base")
        return;
    if (auto* target = other.Object().GetComponent<ILiveEntity>())
        target->TakeDamage(damage);
}

void ZombieKillRewardController::AddKillReward(const EnemyPreset& preset, Vec3 position) {
    const int reward = preset.reward;
    // Meat and progress are paid before the text limit is checked, so a crowded screen costs the
    // player nothing. With 40 texts afloat, a kill worth 5 still adds 5 to each and just shows no
    // "+5".
    _sessionDatabase.AddMeat(reward);
    _sessionDatabase.AddProgress(reward);
    if (_textPool.ActiveCount() >= MaxTexts)
        return;
    _textPool.Spawn(FormatText(_settings.meatTextFormat, reward)).SetPositionAndAnimate(position, 0, 1);
}

void ZombieEnemyInstaller::Install(Container& container) {
    // Handlers ask for the general `EnemyView`; this hands them the zombie's own view component,
    // so they all work on the same one.
    container.BindMethod([](Container& own) -> EnemyView& { return own.Resolve<ZombieEnemyView>(); });
    container.Bind<EnemySkinHandler>();
    container.Bind<EnemyHealthHandler>();
    container.Bind<EnemySfxHandler>();
    container.Bind<EnemyTimeScaleHandler>();
    container.Bind<EnemyDeathHandler>();
    container.Bind<EnemyVfxHandler>();
    container.Bind<EnemyAttackHandler>();
    container.Bind<EnemyMovementHandler>();
    container.Bind<EnemyColliderHandler>();
}

REGISTER_COMPONENT(ZombieEnemyView)
REGISTER_COMPONENT(ZombieEnemy)
REGISTER_COMPONENT(ZombieAttackHitbox)

namespace ZombieOutbreak {

/// The zombies of the stage: a pool for each kind that its threat can reach, the spawner, and what the shared enemy
/// handlers need of a level.
class EnemySystemInstaller final : public Installer {
public:
    Asset<EnemyPoolEntries> enemyPoolEntries;
    Template splatEffectTemplate;
    EnemySoundSettings enemySoundSettings;
    FIELDS(enemyPoolEntries, splatEffectTemplate, enemySoundSettings)

private:
    void InstallBindings(Container& container) override {
        container.Bind<EnemyGlobalSpeedController>();
        InstallKinds(container);
        container.Bind<EnemySpawner>().Eager();
        container.Bind<ZombieKillRewardController>().As<IEnemyKillReward>().Eager();
        container.Bind<EnemyRegistry>();
        container.Bind<SplatEffect::Pool>().With(PoolSettings{splatEffectTemplate, 15, "Splat Effects"});
        container.Bind<SplatEffectManager>().Eager();
        container.Bind<EnemyDeathSoundHandler>().Eager();
        container.BindValue(*enemyPoolEntries);
        container.BindValue(enemySoundSettings);
    }

    /// A kind that needs more threat than the stage's cap never comes, so it gets no pool.
    void InstallKinds(Container& container) const {
        std::vector<ZombieEnemyType> built;
        for (const EnemyPoolEntry& entry : enemyPoolEntries->enemyPoolEntries) {
            // The cap itself is included: with a highest threat of 4, a kind that needs 4 gets a
            // pool and one that needs 5 does not.
            if (entry.minThreatLevel > _settings->highestThreatLevel)
                continue;
            // Every kind shares the `EnemyPool` type, so the enum name tells the pools apart. The
            // lookup below must use the same name.
            container.Bind<EnemyPool>()
                .With(PoolSettings{entry.template_, entry.poolSize, "Enemies", ZombieEnemyInstaller::Install})
                .WithId(EnumName(entry.type));
            built.push_back(entry.type);
        }
        // The list is captured by value because this runs when the factories are resolved, after
        // `InstallKinds` has returned. Walking `built` rather than the preset entries keeps it
        // from asking for a pool that was never bound.
        container.BindMethod([built](Container& scene) {
            ZombieFactories factories;
            for (const ZombieEnemyType type : built) {
                ZombieEnemy::Factory factory(scene.Resolve<EnemyPool>(EnumName(type)));
                // `mutable` because `Create` is not const and the lambda holds its own copy of the
                // factory.
                factories.Add(type, [factory](const EnemySpawnConfig& config) mutable -> ZombieEnemy& {
                    return factory.Create(config);
                });
            }
            return factories;
        });
    }

    Injected<ZombieLevelSettings> _settings{this};
};

/// The texts that float up from the zombies as they pay.
class VFXInstaller final : public Installer {
public:
    Template blobTextTemplate;
    ZombieKillRewardController::Settings killTextSettings;
    FIELDS(blobTextTemplate, killTextSettings)

private:
    void InstallBindings(Container& container) override {
        // Supplies the pool and the text format that `ZombieKillRewardController` injects,
        // although the other installer binds that controller.
        container.Bind<BlobText::Pool>().With(
            PoolSettings{.itemTemplate = blobTextTemplate, .initialSize = 8, .group = "Meat Texts", .maxKept = 16});
        container.BindValue(killTextSettings);
    }
};

} // namespace ZombieOutbreak

REGISTER_COMPONENT(ZombieOutbreak::EnemySystemInstaller)
REGISTER_COMPONENT(ZombieOutbreak::VFXInstaller)

} // namespace Velkor
