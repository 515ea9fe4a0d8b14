/*
 * Makes elites and takes them from spawn to destruction. The factory instantiates the template
 * with handlers of its own, `HandleCreated` chooses the preset, and `Begin` then places the elite
 * and gives it health. Damage goes to the health handler, whose death event reaches `OnDeath`.
 * That deactivates the object, and being disabled takes it off the registry and destroys it.
 */
#include "Game/Gameplay/EnemySystem/Elite/EliteEnemy.h"

#include "Game/Core/EnemySystem/DeathListeners.h"
#include "Game/Gameplay/EnemySystem/Elite/EliteKillReward.h"
#include "Game/Gameplay/EnemySystem/Elite/EliteVfxHandler.h"
#include "Game/Gameplay/EnemySystem/Enemy.h"
#include "Game/Gameplay/EnemySystem/EnemyColliderHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyHealthHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyMovementHandler.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"

namespace Velkor {

namespace {

/// As much of an elite's fields as can be read without an object.
struct EliteOutline {
    // The names must match those in `EliteEnemy::Settings`, because the same stored fields are
    // read into both.
    struct Settings {
        Asset<EliteConfig> preset;
        FIELDS(preset)
    };

    Settings settings;
    FIELDS(settings)
};

// Installed for each elite, so that health, movement and effects are not shared between them.
struct EliteEnemyInstaller {
    static void Install(Container& container) {
        container.Bind<EnemyHealthHandler>();
        container.Bind<EliteDeathHandler>();
        container.Bind<EliteVfxHandler>();
        container.Bind<EnemyMovementHandler>();
        container.Bind<EnemyColliderHandler>();
    }
};

} // namespace

EliteEnemy& EliteEnemy::Factory::Create(const EliteSpawnConfig& config) {
    auto& elite = Instantiate<EliteEnemy>(_template, {.position = config.Position,
                                                      .rotation = config.Rotation,
                                                      .container = &_container,
                                                      .bindings = EliteEnemyInstaller::Install});
    // Has to follow the instantiation, because it reads the preset that `HandleCreated` chose.
    elite.Begin(config);
    return elite;
}

// Walks the template's parts and reads the fields of the elite component alone. A template without
// one gives an empty asset.
Asset<EliteConfig> EliteEnemy::PresetOf(const Template& source) {
    EliteOutline outline;
    for (const Blueprint::Part& part : source->parts)
        if (part.type == &ComponentType::Of<EliteEnemy>())
            ReadJson(outline, part.fields, part.place);
    return outline.settings.preset;
}

void EliteEnemy::HandleCreated() {
    // An injected configuration takes precedence over the template's own preset.
    SetPreset(_configOverride ? *_configOverride : *settings.preset);
    // Done here and not in `SetPreset`, so an elite that turns gold later keeps the movement it
    // began with.
    _movementHandler->SetPreset(*_preset);
}

void EliteEnemy::Begin(const EliteSpawnConfig& config) {
    _movementHandler->SetPositionAndRotation(config.Position, config.Rotation);
    _healthHandler->SetInitialHealth(config.OverrideHealth > 0 ? config.OverrideHealth : _preset->health);
    // Later than the death handler's subscription, so the reward is paid before the kill is announced.
    _healthHandler->OnDeath.Subscribe(*this, &EliteEnemy::OnDeath);
    if (!config.PreventScaleEffect)
        _vfxHandler->ShowScaleEffect();
}

void EliteEnemy::SetPreset(const EliteConfig& preset) {
    _preset = &preset;
    _deathHandler->SetPreset(preset);
}

float EliteEnemy::RemainingHealth() const {
    return _healthHandler->Health();
}

void EliteEnemy::TakeDamage(float value) {
    _healthHandler->TakeDamage(value);
}

// Changes what the death pays and announces, and the material. The health stays as it is, so a
// wounded elite does not heal by turning gold.
void EliteEnemy::TurnGold(const EnemyPreset&) {
    SetPreset(*settings.goldenPreset);
    _vfxHandler->SetMaterial(_preset->material);
}

// A copy is not copied again, so the number of elites cannot double with every gate.
void EliteEnemy::Duplicate() {
    if (!_isDuped)
        _eliteDuplicator->DuplicateEnemy(Object(), *_preset);
}

void EliteEnemy::BecomeDupe() {
    _isDuped = true;
    _vfxHandler->ShowDupeEffect();
}

void EliteEnemy::OnDeath() {
    // Announced with the current preset, which is the golden one if the elite has turned gold.
    _eliteDeathListener->Notify(*_preset);
    // Detached first, since a child would be hidden and destroyed along with the elite.
    settings.deathParticle->SetParent(nullptr);
    settings.deathParticle->SetActive(true);
    // Leads to `HandleDisabled`, which destroys the object, so this has to be the last step.
    Object().SetActive(false);
}

// Registration follows the enabled state, so the registry drops an elite before it is destroyed.
void EliteEnemy::HandleEnabled() {
    _eliteEnemyRegistry->AddEnemy(*this);
}

void EliteEnemy::HandleDisabled() {
    _eliteEnemyRegistry->RemoveEnemy(*this);
    // It has died or left, and lives once.
    Object().Destroy();
}

void EliteEnemy::HandleTriggerEnter(Collider& other) {
    _colliderHandler->HandleCollisionEnter(other);
}

// The copy stands to the source's right as the source faces, and appears at full size without
// growing in. From a golden source it takes only the golden health; its own preset is chosen anew
// in `HandleCreated`.
void EliteDuplicator::DuplicateEnemy(const Transform& source, const EliteConfig& config) {
    const Vec3 position = source.Position() + source.Right() * EnemyDuplicator::SideStep;
    _eliteFactory
        .Create({.Position = position,
                 .Rotation = source.Rotation(),
                 .PreventScaleEffect = true,
                 .OverrideHealth = config.health})
        .BecomeDupe();
}

REGISTER_COMPONENT(EliteEnemy)

} // namespace Velkor
