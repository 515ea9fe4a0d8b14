#pragma once

#include "Engine/Scene/Instantiate.h"
#include "Game/Core/EnemySystem/EnemyConfig.h"
#include "Game/Gameplay/EntitySystem/Entities.h"

namespace Velkor {

class EliteDeathHandler;
class EliteDeathListener;
class EliteDuplicator;
class EliteEnemyRegistry;
class EliteVfxHandler;
class EnemyColliderHandler;
class EnemyHealthHandler;
class EnemyMovementHandler;

struct EliteSpawnConfig {
    Vec3 Position;
    Quat Rotation;
    bool PreventScaleEffect = false;
    /// The configuration's when not above 0.
    float OverrideHealth = 0;
};

/// A level's big, rare enemy. It walks and is hurt as the others are, but pays only at its death and is not pooled:
/// once it has died or left, it is destroyed.
class EliteEnemy final : public Component, public IEnemyEntity, public IGoldenTouchTarget, public IDuplicatable {
public:
    struct Settings {
        Asset<EliteConfig> preset, goldenPreset;
        /// Inactive until the death.
        Ref<SceneObject> deathParticle;
        FIELDS(preset, goldenPreset, deathParticle)
    };

    class Factory {
    public:
        EliteEnemy& Create(const EliteSpawnConfig& config);

    private:
        Container& _container = Inject();
        const Template& _template = Inject();
    };

    Settings settings;
    FIELDS(settings)

    /// The `settings.preset` of an elite's template, read without making one.
    static Asset<EliteConfig> PresetOf(const Template& source);

    float RemainingHealth() const;
    /// Whether it is a copy. The source of one can be copied again.
    bool IsDuped() const { return _isDuped; }
    /// Marks and shows it as a copy.
    void BecomeDupe();

    void TakeDamage(float value) override;
    /// Into the golden elite of its own template, whatever the preset.
    void TurnGold(const EnemyPreset& preset) override;
    void Duplicate() override;

private:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleTriggerEnter(Collider& other) override;
    void Begin(const EliteSpawnConfig& config);
    void SetPreset(const EliteConfig& preset);
    void OnDeath();

    OptionallyInjected<EliteConfig> _configOverride{this};
    Injected<EliteDeathHandler> _deathHandler{this};
    Injected<EnemyHealthHandler> _healthHandler{this};
    Injected<EnemyMovementHandler> _movementHandler{this};
    Injected<EliteVfxHandler> _vfxHandler{this};
    Injected<EnemyColliderHandler> _colliderHandler{this};
    Injected<EliteEnemyRegistry> _eliteEnemyRegistry{this};
    Injected<EliteDuplicator> _eliteDuplicator{this};
    Injected<EliteDeathListener> _eliteDeathListener{this};
    const EliteConfig* _preset = nullptr;
    bool _isDuped = false;
};

class EliteDuplicator {
public:
    /// The copy has the full health of `config`, and is otherwise a new elite of the level.
    void DuplicateEnemy(const Transform& source, const EliteConfig& config);

private:
    EliteEnemy::Factory& _eliteFactory = Inject();
};

} // namespace Velkor
