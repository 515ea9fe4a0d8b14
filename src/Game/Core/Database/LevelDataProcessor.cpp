/*
 * Holds the level record in memory between loading and `Process`, which saves it. Wallet changes
 * go through `SetBlobs`, so that the record and the observable value stay equal.
 */
#include "Game/Core/Database/LevelDataProcessor.h"

#include "Engine/Core/Saturating.h"

namespace Velkor {

LevelDataProcessor::LevelDataProcessor() {
    // Member initialisers run before this body, so the injected `_database` is ready for the load.
    Initialize();
}

void LevelDataProcessor::Initialize() {
    _data = _database.LoadData<Database::LevelData>();
}

void LevelDataProcessor::Process() {
    _database.SaveData(_data);
}

void LevelDataProcessor::NextLevel() {
    Increase(_data.currentLevel);
    ResetLevel();
}

// `highestLevel` and `blobsRewardNextAvailableTime` outlive the stage and are left alone.
void LevelDataProcessor::ResetLevel() {
    _data.speedLevel = 1;
    _data.isLevelComplete = false;
    _data.isGoldRewardClaimed = false;
    _data.trapLevel = 1;
    _data.enemiesLevel = 1;
    _data.goalProgressList.clear();
    SetBlobs(0);
    _data.levelBlobsProgress = 0;
    _data.remainingExtraAddTrapCount = -1;
}

void LevelDataProcessor::SetBlobs(LargeNumber value) {
    _data.blobsAmount = value;
    _blobs.Set(value);
}

void LevelDataProcessor::AddBlobs(LargeNumber value) {
    // With a wallet of 40 and progress of 100, adding 10 gives 50 and 110; removing 30 later gives
    // 20 and leaves 110.
    SetBlobs(_data.blobsAmount + value);
    _data.levelBlobsProgress += value;
}

} // namespace Velkor
