#pragma once

#include "Engine/Engine.h"
#include "Game/Core/EnemySystem/EnemyConfig.h"

namespace Velkor {

class Image;
class ITimeScale;
class LevelView;
class ZombieEnemy;
struct ZombieLevelSettings;

/// How dangerous the level has grown: it rises every frame from the stage's base to its cap, also in the tutorial
/// and after the stage's end.
class ThreatLevelController final : public Service {
public:
    /// The bar reads it as a share from 0 to 1.
    float ThreatLevel() const { return _threatLevel; }
    /// At the start, then at most every 10 seconds.
    Event<float> OnThreatLevelChange;

private:
    void Initialize() override;
    void Tick() override;
    void Announce() { OnThreatLevelChange.Raise(_threatLevel); }

    const ZombieLevelSettings& _settings = Inject();
    ITimeScale& _timeScale = Inject();
    float _threatLevel = 0;
    /// On the engine's clock, which counts from the application's start, so the first frame announces too.
    double _lastAnnouncementTime = 0;
};

/// The threat bar, which pulses at each announcement.
class ThreatLevelView final : public Component {
public:
    Ref<Image> fillImage;
    Ref<Image> glowObject;
    FIELDS(fillImage, glowObject)

private:
    void HandleCreated() override;
    void HandleStarted() override;
    void Show(float threatLevel);

    Injected<ThreatLevelController> _threatLevelController{this};
};

enum class ZombieEnemyType { Zombie, ZombieGray, FatZombie, StrongZombie, GiantZombie };

/// One kind of zombie as the scene lists it. The order of the list is the order of the tiers.
struct EnemyPoolEntry {
    int poolSize = 10;
    ZombieEnemyType type = ZombieEnemyType::Zombie;
    Template template_;
    Asset<EnemyPreset> preset;
    /// The kind's share of the enemy rate.
    float spawnRate = 1;
    /// The threat from which the kind gathers.
    float minThreatLevel = 0;

    void Describe(auto& fields) {
        fields.AddAll("poolSize, type, template, preset, spawnRate, minThreatLevel", poolSize, type, template_, preset,
                      spawnRate, minThreatLevel);
    }
};

struct EnemyPoolEntries {
    std::vector<EnemyPoolEntry> enemyPoolEntries;
    FIELDS(enemyPoolEntries)
};

/// The factories of the kinds that the stage's cap lets in.
class ZombieFactories {
public:
    void Add(ZombieEnemyType type, std::function<ZombieEnemy&(const struct EnemySpawnConfig&)> create) {
        _factories[type] = std::move(create);
    }
    bool Contains(ZombieEnemyType type) const { return _factories.contains(type); }
    /// Throws for a kind that is not built.
    ZombieEnemy& Create(ZombieEnemyType type, const EnemySpawnConfig& config) const;

private:
    std::map<ZombieEnemyType, std::function<ZombieEnemy&(const EnemySpawnConfig&)>> _factories;
};

struct EnemySpawnTier {
    ZombieEnemyType EnemyType = ZombieEnemyType::Zombie;
    const EnemyPreset* Preset = nullptr;
    float Rate = 0;
    float MinThreatLevel = 0;
    /// Whole zombies and a fraction, waiting to come.
    float Count = 0;
};

namespace ZombieOutbreak {

/// Turns the threat into a stream of zombies, tier by tier, until the rewards of those sent reach the stage's target.
class EnemySpawner final : public Service {
public:
    const std::vector<EnemySpawnTier>& Tiers() const { return _tiers; }
    int TotalSpawnedReward() const { return _totalSpawnedReward; }

private:
    void Initialize() override;
    void Tick() override;
    void Spawn(const EnemySpawnTier& tier);

    const EnemyPoolEntries& _entries = Inject();
    const ZombieFactories& _factories = Inject();
    LevelView& _levelView = Inject();
    const ZombieLevelSettings& _settings = Inject();
    ThreatLevelController& _threatLevelController = Inject();
    ITimeScale& _timeScale = Inject();
    SignalBus& _signalBus = Inject();
    std::vector<EnemySpawnTier> _tiers;
    float _enemyRate = 0;
    int _totalSpawnedReward = 0;
    bool _maySpawn = false;
    int _highestReward = 0;
};

} // namespace ZombieOutbreak
} // namespace Velkor
