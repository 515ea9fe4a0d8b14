#pragma once

#include "Engine/Scene/Pool.h"
#include "Game/Gameplay/EntitySystem/Entities.h"

namespace Velkor {

class EnemyColliderHandler;
class EnemyDeathHandler;
class EnemyHealthHandler;
class EnemyMovementHandler;
class EnemyPool;
class EnemyRegistry;
class EnemySkinHandler;
class EnemyVfxHandler;
class EnemyView;

struct EnemySpawnConfig {
    Vec3 Position;
    Quat Rotation;
    /// It must outlive the enemy.
    const EnemyPreset* Preset = nullptr;
    float SpeedMultiplier = 1;
    /// It walks from the start, without the dash of one that leaves a tube.
    bool IsDupe = false;
    bool PreventScaleEffect = false;
    /// The preset's when not above 0.
    float OverrideHealth = 0;
};

/// A pooled enemy. Its handlers do the work; it goes back to its pool whenever its object is deactivated, and what
/// came with that life ends there.
class EnemyBase : public Component, public IEnemyEntity {
public:
    const EnemyPreset& Preset() const { return *_preset; }
    float RemainingHealth() const;
    /// Its health stays as it is.
    void ApplyPreset(const EnemyPreset& preset);

    void TakeDamage(float value) override;
    virtual void OnSpawned(const EnemySpawnConfig& config, EnemyPool& pool);

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;
    virtual void OnDeath();

    Injected<EnemyView> _enemyView{this};
    Injected<EnemyVfxHandler> _effectHandler{this};
    Injected<EnemyMovementHandler> _movementHandler{this};

private:
    void HandleTriggerEnter(Collider& other) override;

    Injected<EnemySkinHandler> _skinHandler{this};
    Injected<EnemyHealthHandler> _healthHandler{this};
    Injected<EnemyColliderHandler> _colliderHandler{this};
    Injected<EnemyDeathHandler> _enemyDeathHandler{this};
    Injected<EnemyRegistry> _enemyRegistry{this};
    const EnemyPreset* _preset = nullptr;
    Ref<EnemyPool> _pool;
};

class EnemyPool : public Pool<EnemyBase> {
public:
    EnemyBase& Spawn(const EnemySpawnConfig& config);
};

/// The handlers of one enemy, for its pool's `bindings`.
struct EnemyInstaller {
    static void Install(Container& container);
};

} // namespace Velkor
