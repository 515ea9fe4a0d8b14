/*
 * Splits the old save file into the current records at start-up. `Initialize` reads the old file,
 * writes a backup, saves one converted record after another, reloads the processors and then moves
 * the game to the old stage. The `...Of` functions are pure conversions from the old data or the
 * old preferences. Removing the old file is the last step and depends on all the saves before it,
 * since its presence is what starts a migration.
 */
#include "Game/Core/Database/LegacyDataMergeController.h"

#include "Engine/Data/Files.h"
#include "Game/Core/Database/BonusDataProcessor.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/FileManager.h"
#include "Game/Core/Database/FortuneWheelDataProcessor.h"
#include "Game/Core/Database/LegacyGameData.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/PreferencesDataProcessor.h"
#include "Game/Core/Database/RemoveAdsDataProcessor.h"
#include "Game/Core/Database/ReviewDataProcessor.h"
#include "Game/Core/Database/SessionDataProcessor.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Database/UpgradeDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Platform/LegacyPreferences.h"

namespace Velkor {
namespace {

using Obsolete::GameData;

// An unusable folder counts as having no old file, so start-up goes on without a migration.
bool HasLegacyFile() {
    try {
        return FileManager::Storage().Exists(GameData::FileName);
    } catch (const FileError&) {
        return false;
    }
}

// The gold flag is turned round: `CanClaimGold` false becomes `isGoldRewardClaimed` true. Members
// not named here, such as `highestLevel`, keep the defaults of the record.
Database::LevelData LevelOf(const GameData& legacy) {
    return {.currentLevel = legacy.Stage,
            .trapLevel = legacy.TrapLevel,
            .enemiesLevel = legacy.EnemyLevel,
            .speedLevel = legacy.SpeedLevel,
            .blobsAmount = legacy.Money,
            .levelBlobsProgress = legacy.TotalMoney,
            .isGoldRewardClaimed = !legacy.CanClaimGold,
            .remainingExtraAddTrapCount = legacy.TrapRVCount};
}

BonusData BonusesOf(const GameData& legacy) {
    return {.GateX2ExpiryDate = legacy.GateX2ExpiryDate,
            .DoubleEarningsExpiryDate = legacy.DoubleEarningsExpiryDate,
            .NoAdsExpiryDate = legacy.NoAdsExpiryDate};
}

PlayerData PlayerOf(const GameData& legacy) {
    return {.goldAmount = legacy.Gold,
            .skipAdsAmount = legacy.SkipAds,
            .boosterPackBasicAmount = legacy.BoosterPackBasic,
            .boosterPackPremiumAmount = legacy.BoosterPackPremium,
            .isSkipAdsRewardClaimed = legacy.SkipAdsRewardClaimed};
}

// `muteMusic` works the other way round from the rest: 0 means music on. The second arguments are
// the values that switch each sound or vibration on, in line with the defaults of
// `PreferencesData`.
PreferencesData SwitchesOf(ILegacyPreferences& preferences) {
    return {.sfxEnabled = preferences.GetInt("sfx", 1) == 1,
            .trapSfxEnabled = preferences.GetInt("trap_sfx", 1) == 1,
            .musicEnabled = preferences.GetInt("muteMusic", 0) == 0,
            .vibrationEnabled = preferences.GetInt("vibration", 1) == 1};
}

TutorialData TutorialsOf(const GameData& legacy, ILegacyPreferences& preferences) {
    // The old data has no flag for the ability tutorials, so owning at least one card stands for
    // having done both. The upgrade tutorial is marked as done for everyone who is migrated.
    const bool ownsAbility = !legacy.Deck.OwnedCards.empty();
    return {.trapTutorialComplete = preferences.GetInt("TutorialComplete", 0) == 1,
            .tapBoostTutorialComplete = preferences.GetInt("TapTutorial", 0) > 0,
            .zombieTutorialComplete = preferences.GetInt("ZombieTutorial", 0) == 1,
            .abilityTutorialComplete = ownsAbility,
            .abilityUsageTutorialComplete = ownsAbility,
            .upgradeTutorialComplete = true};
}

// The old `EnemyRateLevel` is not carried over.
UpgradeData UpgradesOf(const GameData& legacy) {
    return {.incomeLevel = legacy.IncomeLevel,
            .damageLevel = legacy.DamageLevel,
            .clickPowerLevel = legacy.ClickPowerLevel,
            .luckLevel = legacy.LuckLevel,
            .toughEnemyLevel = legacy.ToughEnemyLevel};
}

// Takes over the stage, the base, the claimed rewards and the collected totals. The event's own
// money and its trap, damage and speed levels are left behind.
ZombieOutbreakData ZombieEventOf(const GameData::ZombieEventData& legacy) {
    return {.currentStage = legacy.Stage,
            .baseHealthLevel = legacy.BaseHealthLevel,
            .baseRepairDate = legacy.BaseRepairDate,
            .isClaimedReward1 = legacy.IsClaimedReward1,
            .isClaimedReward2 = legacy.IsClaimedReward2,
            .isClaimedReward3 = legacy.IsClaimedReward3,
            .eventId = legacy.EventId,
            .totalMeatCollected = legacy.TotalMeatCollected,
            .totalGoldCollected = legacy.TotalGoldCollected};
}

/// Abilities were the only cards then.
DeckData DeckOf(const GameData& legacy) {
    DeckData deck{.equippedAbility = legacy.EquippedAbility};
    // If an id is listed twice, the later entry wins: levels 2 and then 5 for one card end as
    // level 5.
    for (const GameData::CardData& card : legacy.Deck.OwnedCards)
        deck.Cards.insert_or_assign(card.id, {card.id, card.level, card.owned, CardType::Ability});
    return deck;
}

} // namespace

void LegacyDataMergeController::Initialize() {
    if (!HasLegacyFile())
        return;
    // `TryLoadData` rather than `LoadData`, because a damaged file must end the migration here. A
    // default record in its place would be written over the player's current records.
    const std::optional<GameData> legacy = _database.TryLoadData<GameData>();
    // The backup is written before any record changes, and without it nothing is migrated. It
    // holds the parsed data written out again, not a byte copy of the old file.
    if (!legacy || !FileManager::WriteToFile(fmt::format("{}.backup", GameData::FileName), ToJson(*legacy).ToText()))
        return;

    // A failure does not return at once: some records may have been saved already, so the
    // processors are reloaded either way.
    const bool isSaved = SaveRecords(*legacy);
    // A service may have read a record while it was being made, and would save that over the migrated one.
    for (DataProcessorBase* processor : _processors)
        processor->ReloadIfLoaded();
    // The order matters. `JumpToStage` saves what the level and session processors hold, so it
    // follows the reload. `Commit` then forces this frame's saves to disk, since `SaveData` alone
    // does not prove that. If any step fails, the old file stays and the next start tries again.
    if (isSaved && JumpToStage(legacy->Stage) && _database.Commit())
        FileManager::Change(GameData::FileName, [](Files& files) { files.Remove(GameData::FileName); });
}

bool LegacyDataMergeController::SaveRecords(const GameData& legacy) {
    // The fold over `&&` stops at the first save that fails, so the records after it are not
    // written in that run.
    const auto saveAll = [this](const auto&... records) { return (_database.SaveData(records) && ...); };
    return saveAll(LevelOf(legacy), BonusesOf(legacy), PlayerOf(legacy), SwitchesOf(_preferences),
                   ReviewData{.hasRated = _preferences.GetInt("Reviewed", 0) == 1}, TutorialsOf(legacy, _preferences),
                   UpgradesOf(legacy), RemoveAdsData{.isActive = legacy.NoAds},
                   ZombieEventOf(legacy.ZombieOutbreakData), DeckOf(legacy),
                   FortuneWheelData{legacy.FortuneWheelTotalSpins, legacy.NextFortuneWheelTime});
}

bool LegacyDataMergeController::JumpToStage(int stage) {
    _levelChanger->ChangeLevel(stage);
    // It has saved these two, but does not tell whether that worked.
    return _database.SaveData(_levelDataProcessor.Data()) && _database.SaveData(_sessionDataProcessor.Data());
}

} // namespace Velkor
