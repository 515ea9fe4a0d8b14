#pragma once

#include "Game/Gameplay/EnemySystem/Enemy.h"
#include "Game/Gameplay/SavedSession/ISavedSession.h"
#include "Game/Gameplay/TubeSystem/IEnemyTube.h"

namespace Velkor {

class EnemyRateHandler;
class ICurrentLevel;
class IStageProperties;
class PlayerStats;
struct EnemyGlobalSpeedController;
struct EnemySpawnSettings;

class EnemySpawnAction final : public IEnemySpawnAction {
public:
    EnemySpawnAction(const EnemyPreset& preset, Enemy::Factory& factory) : _preset(preset), _factory(factory) {}

    void Spawn(Vec3 position, Quat rotation) const override { _factory.Create({position, rotation, &_preset}); }

private:
    const EnemyPreset& _preset;
    Enemy::Factory& _factory;
};

namespace Gameplay {

/// Hands the tube at most one enemy a frame. A tough one takes the place of a plain one when its tier is due.
class EnemySpawner final : public Service, public ISavedSession {
public:
    void LoadSession(const SavedSessionData& sessionData) override;
    void SaveSession(SavedSessionData& sessionData) override;

private:
    void Initialize() override;
    void Tick() override;
    void UpdateRate(float rate);
    bool IsFieldFull() const;
    /// Uses up the toughest tier that is due; 0 when none is.
    int TakeTierLevel();

    const EnemySpawnSettings& _settings = Inject();
    PlayerStats& _playerStats = Inject();
    const EnemyGlobalSpeedController& _globalSpeed = Inject();
    IEnemyTube& _enemyTube = Inject();
    EnemyRateHandler& _rateHandler = Inject();
    Enemy::Factory& _enemyFactory = Inject();
    EnemyRegistry& _enemyRegistry = Inject();
    IStageProperties& _stageProperties = Inject();
    ICurrentLevel& _currentLevel = Inject();

    /// One for each preset.
    std::vector<EnemySpawnAction> _spawnActions;
    float _enemyCount = 0;
    float _enemyRate = 1;
    /// One for each open tier.
    std::vector<float> _toughEnemyCounts;
    int _enemyUpgradeLevel = 0;
};

} // namespace Gameplay

} // namespace Velkor
