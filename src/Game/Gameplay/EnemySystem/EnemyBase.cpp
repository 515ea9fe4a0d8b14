/*
 * Ties one pooled enemy's handlers together through its life. Spawning applies the preset, places
 * the enemy, sets its health and subscribes to its death. Death only deactivates the object, and
 * the disabling that follows removes it from the registry and returns it to the pool. An enemy
 * deactivated for another reason takes the same way back.
 */
#include "Game/Gameplay/EnemySystem/EnemyBase.h"

#include "Game/Core/EnemySystem/EnemyConfig.h"
#include "Game/Gameplay/EnemySystem/Effects/EnemySfxHandler.h"
#include "Game/Gameplay/EnemySystem/Effects/EnemySkinHandler.h"
#include "Game/Gameplay/EnemySystem/Effects/EnemyVfxHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyColliderHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyDeathHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyHealthHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyMovementHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"
#include "Game/Gameplay/EnemySystem/EnemyView.h"

namespace Velkor {

float EnemyBase::RemainingHealth() const {
    return _healthHandler->Health();
}

// Also runs in mid-life through `Enemy::TurnGold`. The death handler then forgets the shares paid
// so far, so the kill pays the new preset's whole reward.
void EnemyBase::ApplyPreset(const EnemyPreset& preset) {
    _preset = &preset;
    if (preset.overrideMaterial)
        _skinHandler->Rebind(preset.material);
    _skinHandler->SetShape(preset.shape);
    _effectHandler->SetPreset(preset);
    _movementHandler->SetPreset(preset);
    _enemyDeathHandler->SetPreset(preset);
    _enemyView->enemyConfig = &preset;
}

void EnemyBase::TakeDamage(float value) {
    _healthHandler->TakeDamage(value);
}

void EnemyBase::OnSpawned(const EnemySpawnConfig& config, EnemyPool& pool) {
    // Must come first, because the health and scale below are read from `_preset`.
    ApplyPreset(*config.Preset);
    _movementHandler->SetPositionAndRotation(config.Position, config.Rotation);
    if (!config.IsDupe)
        _movementHandler->ResetSpawnTime();
    // A restored enemy goes on with its saved health, which then also counts as its initial
    // health.
    _healthHandler->SetInitialHealth(config.OverrideHealth > 0 ? config.OverrideHealth : _preset->health);
    if (config.PreventScaleEffect)
        _effectHandler->SettleScale();
    else
        _effectHandler->ShowScaleEffect(_preset->scale);
    // For this life alone.
    _healthHandler->OnDeath.Subscribe(*this, &EnemyBase::OnDeath);
    // Kept so that `HandleDisabled` knows where to return the enemy; without a pool it only leaves
    // the registry.
    _pool = pool;
}

void EnemyBase::HandleEnabled() {
    _enemyRegistry->AddEnemy(*_enemyView);
}

void EnemyBase::HandleDisabled() {
    _enemyRegistry->RemoveEnemy(*_enemyView);
    if (_pool)
        _pool->Despawn(*this);
}

void EnemyBase::OnDeath() {
    // Sets off `HandleDisabled`, which does the rest of the clean-up.
    Object().SetActive(false);
}

void EnemyBase::HandleTriggerEnter(Collider& other) {
    _colliderHandler->HandleCollisionEnter(other);
}

EnemyBase& EnemyPool::Spawn(const EnemySpawnConfig& config) {
    EnemyBase& enemy = Pool::Spawn(config.Position, config.Rotation);
    enemy.OnSpawned(config, *this);
    return enemy;
}

void EnemyInstaller::Install(Container& container) {
    container.Bind<EnemySkinHandler>();
    container.Bind<EnemyHealthHandler>();
    container.Bind<EnemySfxHandler>();
    container.Bind<EnemyDeathHandler>();
    container.Bind<EnemyVfxHandler>();
    container.Bind<EnemyMovementHandler>();
    container.Bind<EnemyColliderHandler>();
}

} // namespace Velkor
