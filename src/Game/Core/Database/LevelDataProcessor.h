#pragma once

#include "Engine/Core/Reactive.h"
#include "Engine/Data/LargeNumberCodec.h"
#include "Game/Core/Database/DataProcessor.h"

namespace Velkor {

struct StageGoalProgress {
    int goalIndex = 0;
    int goalProgress = 0;
    bool isRewardClaimed = false;
    FIELDS(goalIndex, goalProgress, isRewardClaimed)
};

namespace Database {

/// The player's stage, and all that belongs to the stage in progress.
struct LevelData {
    static constexpr const char* FileName = "Level.json";

    int highestLevel = 1;
    /// The stage, counted from 1.
    int currentLevel = 1;
    int trapLevel = 0;
    int enemiesLevel = 0;
    int speedLevel = 1;
    /// The wallet.
    LargeNumber blobsAmount;
    /// All that was earned in this stage, toward its target.
    LargeNumber levelBlobsProgress;
    bool isLevelComplete = false;
    bool isGoldRewardClaimed = true;
    /// Traps still to be had for rewarded ads; -1 until it is taken from the level.
    int remainingExtraAddTrapCount = -1;
    uint64_t blobsRewardNextAvailableTime = 0;
    std::vector<StageGoalProgress> goalProgressList;
    FIELDS(highestLevel, currentLevel, trapLevel, enemiesLevel, speedLevel, blobsAmount, levelBlobsProgress,
           isLevelComplete, isGoldRewardClaimed, remainingExtraAddTrapCount, blobsRewardNextAvailableTime,
           goalProgressList)
};

} // namespace Database

/// Loads when it is made, since the level services need the stage at once, and again when it is initialised.
class LevelDataProcessor final : public Service, public IDataProcessor<Database::LevelData> {
public:
    LevelDataProcessor();

    void Initialize() override;
    Database::LevelData& Data() override { return _data; }
    void Process() override;

    /// The wallet as last set, added to or taken from. Loading leaves it at 0.
    const Reactive<LargeNumber>& Blobs() const { return _blobs; }

    void NextLevel();
    /// Starts the current stage afresh.
    void ResetLevel();
    void UpdateHighestLevel(int maxLevel) { _data.highestLevel = std::min(_data.currentLevel, maxLevel); }
    void MarkLevelAsCompleted() { _data.isLevelComplete = true; }

    void SetBlobs(LargeNumber value);
    /// Also counts toward the stage's target.
    void AddBlobs(LargeNumber value);
    void RemoveBlobs(LargeNumber value) { SetBlobs(_data.blobsAmount - value); }

    void SetTrapLevel(int level) { _data.trapLevel = level; }
    void SetSpeedLevel(int level) { _data.speedLevel = level; }
    void SetEnemyLevel(int level) { _data.enemiesLevel = level; }

private:
    IDatabase& _database = Inject();
    Database::LevelData _data;
    Reactive<LargeNumber> _blobs;
};

} // namespace Velkor
