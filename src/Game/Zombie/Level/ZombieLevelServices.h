#pragma once

#include "Engine/Engine.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Gameplay/LevelSystem/LevelStats.h"
#include "Game/Gameplay/SessionDatabase.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Game/Zombie/Boosts/FastForward.h"
#include "Game/Zombie/Boosts/ZombieBonuses.h"
#include "Game/Zombie/Meat/LevelUpgradesController.h"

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
