#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Inject/Inject.h"

namespace Velkor {

class IRemoteConfig;
class IStageProperties;

class IEnemySpawnRate {
public:
    virtual ~IEnemySpawnRate() = default;

    /// Enemies a second, before the speed factor and the tube's spawn speed.
    virtual const Reactive<float>& SpawnRate() const = 0;
    virtual float TubeEnemyRate() const = 0;
    virtual float BaseEnemyRate() const = 0;
};

/// Each tick brings elites a second sooner.
class IEliteSpawnRate {
public:
    virtual ~IEliteSpawnRate() = default;

    virtual float BaseEliteTicks() const = 0;
    virtual void SetBaseEliteTicks(float ticks) = 0;
    virtual float TubeEliteTicks() const = 0;
    virtual void SetTubeEliteTicks(float ticks) = 0;
};

/// Turns the stage's enemy level and the tube's card into the pace of enemies and elites.
class EnemyRateHandler final : public Service, public IEnemySpawnRate, public IEliteSpawnRate {
public:
    const Reactive<float>& SpawnRate() const override { return _spawnRate; }
    float BaseEnemyRate() const override { return _baseEnemyRate; }
    float TubeEnemyRate() const override { return _tubeEnemyRate; }
    /// Counts from the next enemy level.
    void SetTubeEnemyRate(float rate) { _tubeEnemyRate = rate; }

    float BaseEliteTicks() const override { return _baseEliteTicks; }
    void SetBaseEliteTicks(float ticks) override { _baseEliteTicks = ticks; }
    float TubeEliteTicks() const override { return _tubeEliteTicks; }
    void SetTubeEliteTicks(float ticks) override { _tubeEliteTicks = ticks; }

private:
    void Initialize() override;
    void UpdateRate(int enemyLevel);

    IRemoteConfig& _remoteConfig = Inject();
    IStageProperties& _stageProperties = Inject();
    std::vector<float> _enemyRateList;
    Reactive<float> _spawnRate;
    float _baseEnemyRate = 0, _tubeEnemyRate = 0;
    float _baseEliteTicks = 0, _tubeEliteTicks = 0;
};

} // namespace Velkor
