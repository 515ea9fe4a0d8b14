#pragma once

#include "Engine/Engine.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Gameplay/BonusSystem/GameBonus.h"
#include "Game/Gameplay/LevelSystem/LevelStats.h"
#include "Game/Gameplay/SessionDatabase.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Game/Gameplay/UI/Progress/ILevelProgress.h"

namespace Velkor {

class PlayerDataProcessor;
class ZombieDataProcessor;

/// One stage of the outbreak, at "Levels/ZombieOutbreak/Zombie_Area_1" to 3. It reads the event's own fields of a
/// level: the target, the threat and the turret costs.
struct ZombieLevelSettings : LevelData {
    /// The record's stage as the area that it plays: the stage after the last plays the third again.
    static int AreaOf(int currentStage) { return std::clamp(currentStage, 1, 3); }
    static Asset<ZombieLevelSettings> ForStage(int currentStage);
};

/// The zombie level's speed, 1 or 2 under fast forward. It never touches the engine's clock, so the interface and
/// the waits of the level keep their pace.
class ITimeScale {
public:
    virtual ~ITimeScale() = default;
    virtual const Reactive<float>& CurrentTimeScale() const = 0;
};

class IDamageUpgradeHandler {
public:
    virtual ~IDamageUpgradeHandler() = default;
    /// From 1.
    virtual const Reactive<int>& DamageLevel() const = 0;
};

/// The base takes no damage while it runs.
class BaseShieldBonus final : public GameBonus {};
/// The turrets hit harder while it runs.
class SupplyBoostBonus final : public GameBonus {};

class FastForwardController : public Service, public ITimeScale {
public:
    const Reactive<float>& CurrentTimeScale() const override { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale.Set(scale); }

private:
    Reactive<float> _timeScale{1.0f};
};

/// Fires the start of the waves. The level's tutorial takes its place once it exists; until then the waves come at
/// once.
class ZombieGameStarter : public Service {
    void Initialize() override;

    SignalBus& _signalBus = Inject();
};

namespace ZombieOutbreak {

/// The running meat, progress and gold of one visit to the level. Nothing of it is saved while playing.
class SessionDatabase final : public Service, public ISessionDatabase {
public:
    /// The meat.
    const Reactive<LargeNumber>& Blobs() const override { return _blobs; }
    const Reactive<LargeNumber>& Gold() const override;
    const Reactive<LargeNumber>& LevelProgress() const override { return _levelProgress; }

    void AddMeat(int amount) { _blobs.Set(_blobs.Value() + LargeNumber(amount)); }
    void AddProgress(int amount) { _levelProgress.Set(_levelProgress.Value() + LargeNumber(amount)); }

private:
    void Initialize() override;

    ZombieDataProcessor& _zombieDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    Reactive<LargeNumber> _blobs, _levelProgress;
};

/// The turret, fire-rate and damage levels of the level, all 1 at the start.
class LevelUpgradesController final : public Service, public IDamageUpgradeHandler, public IDamageStat {
public:
    Reactive<int>& TrapLevel() { return _trapLevel; }
    Reactive<int>& SpeedLevel() { return _speedLevel; }
    const Reactive<int>& DamageLevel() const override { return _damageLevel; }
    Reactive<int>& DamageLevel() { return _damageLevel; }
    /// What an "Axe" volume takes from a zombie: the damage level.
    const Reactive<int>& Damage() override { return _damageLevel; }

private:
    void Initialize() override;

    Reactive<int> _trapLevel, _speedLevel, _damageLevel;
};

/// The stage's progress against its target. The stage completes once, when the progress reaches the target.
class LevelProgressController final : public Service, public ILevelProgress {
public:
    float ProgressValue() const override { return _progressValue; }
    const std::string& ProgressString() const override { return _progressString; }

private:
    void Initialize() override;
    void OnProgress(const LargeNumber& progress);

    SessionDatabase& _sessionDatabase = Inject();
    const ZombieLevelSettings& _settings = Inject();
    ZombieDataProcessor& _zombieDataProcessor = Inject();
    SignalBus& _signalBus = Inject();
    bool _isComplete = false;
    float _progressValue = 0;
    std::string _progressString;
};

} // namespace ZombieOutbreak

/// The upgrade levels as the shared trap handler reads them.
class ZombieLevelStats final : public Service, public ITrapStat, public ISpeedStat {
public:
    const Reactive<int>& TrapLevel() const override { return _trapLevel; }
    Reactive<int>& SpeedLevel() override { return _speedLevel; }

private:
    void Initialize() override;
    void OnTrapLevelUpgrade(int level) { _trapLevel.Set(level); }
    void OnSpeedLevelUpgrade(int level) { _speedLevel.Set(level); }

    ZombieOutbreak::LevelUpgradesController& _upgrades = Inject();
    Reactive<int> _trapLevel{0}, _speedLevel{0};
};

/// The level's index is the event's stage less one. The event's record moves on instead of the level.
class LevelController final : public ILevelController {
public:
    int LevelIndex() const override;
    void NextStage() override {}

private:
    ZombieDataProcessor& _zombieDataProcessor = Inject();
};

} // namespace Velkor
