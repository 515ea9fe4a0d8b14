#include "Game/Zombie/Level/ZombieLevelServices.h"

#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Formulas/IdleUtils.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/LiveOpsSignals.h"

namespace Velkor {

REGISTER_ASSET(ZombieLevelSettings, "Levels/ZombieOutbreak/Zombie_Area_")

Asset<ZombieLevelSettings> ZombieLevelSettings::ForStage(int currentStage) {
    return Asset<ZombieLevelSettings>(fmt::format("Levels/ZombieOutbreak/Zombie_Area_{}", AreaOf(currentStage)));
}

void ZombieGameStarter::Initialize() {
    _signalBus.Fire(GameStartedSignal{});
}

namespace ZombieOutbreak {

const Reactive<LargeNumber>& SessionDatabase::Gold() const {
    return _playerDataProcessor.Gold();
}

void SessionDatabase::Initialize() {
    _blobs.Set(LargeNumber(IdleUtils::ZombieEvent::GetStartingMeat(_zombieDataProcessor.Data().baseHealthLevel)));
    // Adding nothing brings the watched amount in line with the record.
    _playerDataProcessor.AddGold(LargeNumber());
}

void LevelUpgradesController::Initialize() {
    _trapLevel.Set(1);
    _speedLevel.Set(1);
    _damageLevel.Set(1);
}

void LevelProgressController::Initialize() {
    _sessionDatabase.LevelProgress().Subscribe(*this, &LevelProgressController::OnProgress);
    _signalBus.Fire(ZombieStageStartSignal{_zombieDataProcessor.Data().currentStage});
}

void LevelProgressController::OnProgress(const LargeNumber& progress) {
    const LargeNumber& target = _settings.targetMoney;
    _progressValue = target > LargeNumber() ? (progress / target).ToFloat() : 1;
    _progressString = LargeNumberExtensions::ToFormattedNumberString(progress) + '/' +
                      LargeNumberExtensions::ToFormattedNumberString(target);
    // The level's own completion: the app-wide listeners of this signal do not hear it, and its stage is left at 0.
    if (progress >= target && !std::exchange(_isComplete, true))
        _signalBus.Fire(ZombieStageCompleteSignal{});
}

} // namespace ZombieOutbreak

void ZombieLevelStats::Initialize() {
    _upgrades.TrapLevel().Subscribe(*this, &ZombieLevelStats::OnTrapLevelUpgrade);
    _upgrades.SpeedLevel().Subscribe(*this, &ZombieLevelStats::OnSpeedLevelUpgrade);
}

int LevelController::LevelIndex() const {
    return _zombieDataProcessor.Data().currentStage - 1;
}

} // namespace Velkor
