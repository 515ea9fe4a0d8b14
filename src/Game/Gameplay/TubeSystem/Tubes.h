#pragma once

#include "Engine/Core/Task.h"
#include "Game/Gameplay/TubeSystem/TubeBase.h"

namespace Velkor {

class ChaoticTubeView;
class GlacierTubeView;
class IStageProperties;

class BasicTube final : public TubeBase {};

class FastTube final : public TubeBase {
    void Initialize() override;
};

/// Every spawn comes out twice, side by side.
class DoubleTube final : public TubeBase {
public:
    float SpawnSpeedSilentMultiplier() const override { return 2; }
    void AddEnemy(const IEnemySpawnAction& spawnAction) override;
};

/// Holds spawns back until it has a volley, which grows with the enemy level.
class ShotgunTube final : public TubeBase {
public:
    void AddEnemy(const IEnemySpawnAction& spawnAction) override { _enemyQueue.push_back(&spawnAction); }

private:
    void Initialize() override;
    void Tick() override;
    void OnEnemyUpgrade(int level);

    IStageProperties& _stageProperties = Inject();
    std::vector<const IEnemySpawnAction*> _enemyQueue;
    int _enemyPerShoot = 3;
};

/// Draws a new spawn speed every few seconds.
class ChaosTube final : public TubeBase {
    void Tick() override;

    Ref<ChaoticTubeView> _chaoticTubeView;
    RateLimit _speedChangeLimit;
};

/// Blows cold every few seconds, which slows and bunches the enemies before it.
class GlacierTube final : public TubeBase {
    void Tick() override;
    void BlowCold();

    Ref<GlacierTubeView> _glacierTubeView;
    double _lastBlowTime = 0;
};

} // namespace Velkor
