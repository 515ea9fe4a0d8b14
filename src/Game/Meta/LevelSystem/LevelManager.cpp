/*
 * Turns the saved stage number into a playable level: an authored asset chosen for that stage,
 * with remote numbers laid over it. The result is cached, and SyncLevel replaces it at start, when
 * the remote config arrives and on each change of stage. A move to another stage alters the record
 * first, then saves it, cleans the session and syncs, because the sync reads the stage back from
 * the record.
 */
#include "Game/Meta/LevelSystem/LevelManager.h"

#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/SessionDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Meta/LevelSystem/LevelConfig.h"
#include "Game/Meta/LevelSystem/LevelLoader.h"

namespace Velkor {

void LevelConfig::Check() const {
    for (const auto& [stage, level] : LevelParameterMap) {
        RequireAmounts(std::array{level.TargetMoney, level.GoldReward}, stage);
        RequireAmounts(std::array{level.BricksReward, level.MaxTrapRV}, stage);
        // A goal's reward is paid as the stage's are: below 0 it would take from the player at the claim.
        for (const StageGoalConfig& goal : level.Goals)
            RequireAmounts(std::array{static_cast<double>(goal.goldReward), double{goal.blobRewardPercentage}}, stage);
    }
}
namespace {

Asset<LevelData> FindLevel(int number) {
    return Asset<LevelData>::Find(fmt::format("Levels/Level_{}", number));
}

/// A remote order may name levels that this version does not have; those go round the ones that it has.
LevelData AuthoredLevel(int number) {
    if (const auto level = FindLevel(number))
        return *level;
    // Counts the unbroken run of assets from 1, so a gap ends it. With 40 of them, number 41 gives
    // (41 - 1) % 40 + 1 = 1. Level 1 must exist.
    int authored = 1;
    while (FindLevel(authored + 1))
        ++authored;
    return *FindLevel((number - 1) % authored + 1);
}

} // namespace

void LevelManager::Initialize() {
    // Syncs before any signal, so that a level is there even if the remote config comes late.
    SyncLevel();
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &LevelManager::SyncLevel);
}

// The reference is to the cached level, whose content changes at the next sync; copy it to keep
// the old numbers.
const LevelData& LevelManager::LevelSettings() {
    if (!_levelSettings)
        SyncLevel();
    return *_levelSettings;
}

void LevelManager::SyncLevel() {
    // Stages count from 1 and indexes from 0.
    _levelIndex = ClampTo<int>(_levelDataProcessor.Data().currentLevel - 1.0);
    _levelSettings = GetLevelData(_levelIndex);
}

LevelData LevelManager::GetLevelData(int levelIndex) {
    const auto config = _remoteConfig.GetClass<LevelConfig>(RemoteConfigKeys::LevelConfig);
    const int pick = LevelPicker::GetLevelFor(std::max(levelIndex, 0));
    // With the order {3, 7, 2}, pick 1 plays asset 7, while pick 4 is past its end and plays asset
    // 5.
    const int number = pick < std::ssize(config.LevelOrder) ? config.LevelOrder[pick] : pick + 1;
    LevelData level = AuthoredLevel(std::clamp(number, 1, MaxLevel));

    const auto& entries = config.LevelParameterMap;
    // The key is the pick's own number, not the asset's: pick 1 reads entry "2" even when the
    // order sends it to asset 7.
    if (const auto entry = entries.find(std::to_string(pick + 1)); entry != entries.end())
        Apply(entry->second, level);
    // Comes after Apply, so that this target wins over the one from the stage's entry.
    if (const auto endless = entries.find(LevelConfig::InfiniteRealm);
        levelIndex >= MaxLevel && endless != entries.end())
        level.targetMoney = endless->second.TargetMoney;
    return level;
}

void LevelManager::Apply(const LevelParameters& parameters, LevelData& level) {
    level.targetMoney = parameters.TargetMoney;
    level.bricksReward = parameters.BricksReward;
    level.TrapOffset = parameters.TrapOffset;
    level.EnemiesOffset = parameters.EnemiesOffset;
    level.SpeedOffset = parameters.SpeedOffset;
    level.MaxTrapRV = parameters.MaxTrapRV;
    if (parameters.GoldReward > 0)
        level.goldReward = parameters.GoldReward;
    if (!parameters.Goals.empty())
        level.goals = parameters.Goals;

    int& extraTraps = _levelDataProcessor.Data().remainingExtraAddTrapCount;
    // Only -1 is replaced, so a later sync leaves a count that is already set. Looking up a level
    // can thus save the record.
    if (extraTraps == -1 && level.MaxTrapRV > 0) {
        extraTraps = level.MaxTrapRV;
        _levelDataProcessor.Process();
    }
}

void LevelManager::NextStage() {
    if (_levelDataProcessor.Data().levelBlobsProgress < LevelSettings().targetMoney)
        return;

    _levelDataProcessor.NextLevel();
    _levelDataProcessor.UpdateHighestLevel(MaxLevel);
    EnterSavedStage();
    // Last, because the listeners read the new stage from here.
    _signalBus.Fire(NextStageSignal{_levelDataProcessor.Data().currentLevel});
}

// Takes a stage number from 1. Unlike NextStage, it asks for no progress and fires no signal.
void LevelManager::ChangeLevel(int level) {
    _levelDataProcessor.Data().currentLevel = level;
    _levelDataProcessor.ResetLevel();
    EnterSavedStage();
}

void LevelManager::EnterSavedStage() {
    _levelDataProcessor.Process();
    _sessionDataProcessor.CleanSession();
    _sessionDataProcessor.Process();
    SyncLevel();
}

void LevelSystemInstaller::Install(Container& container) {
    container.Bind<LevelManager>().As<ICurrentLevel, ILevelRegistry, ILevelController, ILevelChanger>().Order(-99);
    container.Bind<LevelLoader>();
    container.Bind<TemplateAssetLoader>();
}

} // namespace Velkor
