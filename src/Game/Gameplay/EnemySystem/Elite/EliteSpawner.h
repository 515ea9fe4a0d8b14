#pragma once

#include "Game/Gameplay/EnemySystem/Elite/EliteEnemy.h"
#include "Game/Gameplay/SavedSession/ISavedSession.h"
#include "Game/Gameplay/TubeSystem/IEnemyTube.h"

namespace Velkor {

class EnemyRateHandler;

class EliteSpawnAction final : public IEnemySpawnAction {
public:
    EliteSpawnAction(EliteEnemy::Factory& factory, Vec3 spawnOffset)
        : _eliteFactory(factory), _spawnOffset(spawnOffset) {}

    void Spawn(Vec3 position, Quat rotation) const override {
        _eliteFactory.Create({position + rotation * _spawnOffset, rotation});
    }

private:
    EliteEnemy::Factory& _eliteFactory;
    Vec3 _spawnOffset;
};

/// Sends an elite whenever its countdown runs out. The countdown stands still while regular enemies are few.
class EliteSpawner final : public Service, public ISavedSession {
public:
    static constexpr float MaxSeconds = 300;

    void LoadSession(const SavedSessionData& sessionData) override;
    void SaveSession(SavedSessionData& sessionData) override;

private:
    void Initialize() override;
    void Tick() override;
    void SpawnElite();
    void UpdateEliteRate(float spawnRate);

    IEnemyTube& _enemyTube = Inject();
    EliteEnemy::Factory& _eliteFactory = Inject();
    EliteEnemyRegistry& _eliteEnemyRegistry = Inject();
    EnemyRateHandler& _enemyRateHandler = Inject();
    /// Clear of the tube's mouth, which an elite would not fit through.
    EliteSpawnAction _spawnAction{_eliteFactory, {0, 0, 0.9f}};
    /// Set here and not in `Initialize`, which may come after a session has been restored.
    float _secondsLeft = MaxSeconds;
    float _secondPerTick = 1;
};

} // namespace Velkor
