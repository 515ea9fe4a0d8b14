#include "Game/Zombie/Level/ZombieLevelServices.h"

#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Formulas/IdleUtils.h"

namespace Velkor {

REGISTER_ASSET(ZombieLevelSettings, "Levels/ZombieOutbreak/Zombie_Area_")

Asset<ZombieLevelSettings> ZombieLevelSettings::ForStage(int currentStage) {
    return Asset<ZombieLevelSettings>(fmt::format("Levels/ZombieOutbreak/Zombie_Area_{}", AreaOf(currentStage)));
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

} // namespace ZombieOutbreak

void ZombieLevelStats::Initialize() {
    _upgrades.TrapLevel().Subscribe(*this, &ZombieLevelStats::OnTrapLevelUpgrade);
    _upgrades.SpeedLevel().Subscribe(*this, &ZombieLevelStats::OnSpeedLevelUpgrade);
}

int LevelController::LevelIndex() const {
    // The record's stage is 0 to 4; a damaged one counts as the nearest.
    return std::clamp(_zombieDataProcessor.Data().currentStage, 0, ZombieOutbreakData::FinishedStage) - 1;
}

} // namespace Velkor
