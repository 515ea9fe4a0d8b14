/*
 * Describes the layout of the old save file, with one nested struct for each object inside it.
 * `LegacyDataMergeController` loads it whole, writes it out again as a backup and copies a part of
 * its members into the current records. Members that no record takes over survive only in that
 * backup.
 */
#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Data/LargeNumberCodec.h"

namespace Velkor::Obsolete {

/// The one file in which the first versions kept all progress. It is only ever read, to be migrated.
struct GameData {
    // The backup takes the same path with ".backup" added: "data/save.json.backup".
    static constexpr const char* FileName = "data/save.json";

    struct CardData {
        std::string id;
        int level = 0;
        int owned = 0;
        FIELDS(id, level, owned)
    };

    // The migration reads the list for two things: the cards themselves, and whether it is empty,
    // which decides the ability tutorials.
    struct AbilityDeck {
        std::vector<CardData> OwnedCards;
        FIELDS(OwnedCards)
    };

    // The event has its own stage, money and levels, apart from the members with the same names in
    // `GameData`. Mixing them up would compile without a warning.
    struct ZombieEventData {
        LargeNumber Money;
        LargeNumber TotalMoney;
        int Stage = 1;
        int TrapLevel = 1;
        int DamageLevel = 1;
        int SpeedLevel = 1;
        int BaseHealthLevel = 0;
        uint64_t BaseRepairDate = 0;
        bool IsClaimedReward1 = false;
        bool IsClaimedReward2 = false;
        bool IsClaimedReward3 = false;
        bool ZombieEventFinishNoticed = false;
        // Has no value when no event was stored, and is passed on in that state.
        std::optional<std::string> EventId;
        LargeNumber TotalMeatCollected;
        LargeNumber TotalGoldCollected;
        FIELDS(Money, TotalMoney, Stage, TrapLevel, DamageLevel, SpeedLevel, BaseHealthLevel, BaseRepairDate,
               IsClaimedReward1, IsClaimedReward2, IsClaimedReward3, ZombieEventFinishNoticed, EventId,
               TotalMeatCollected, TotalGoldCollected)
    };

    // Neither this nor the level metrics and ad impressions below are copied into a current
    // record.
    struct AppUsageData {
        int Sessions = 0;
        float Playtime = 0;
        FIELDS(Sessions, Playtime)
    };

    struct LevelMetricsData {
        int SpeedBonusClickCount = 0;
        OrderedMap<std::string, int> UsedAbilities;
        FIELDS(SpeedBonusClickCount, UsedAbilities)
    };

    struct AdImpressionsData {
        int AdCount = 0;
        int BannerAdCount = 0;
        int InterstitialAdCount = 0;
        int RewardedAdCount = 0;
        OrderedMap<std::string, int> AdPlacementCount;
        FIELDS(AdCount, BannerAdCount, InterstitialAdCount, RewardedAdCount, AdPlacementCount)
    };

    // `Stage` is used twice: as `currentLevel` in the level record, and again as the stage that
    // the game is moved to once the records are saved.
    int Stage = 1;
    int TrapLevel = 1;
    int SpeedLevel = 1;
    int EnemyLevel = 0;
    // Becomes the wallet, `blobsAmount`, while `TotalMoney` becomes `levelBlobsProgress`, the
    // earnings toward the stage's target.
    LargeNumber Money = 6;
    LargeNumber TotalMoney;
    LargeNumber Gold;
    // Stored in the opposite sense to today's `isGoldRewardClaimed`, so the migration negates it.
    bool CanClaimGold = false;
    // Copied as the count of traps still to be had. A 0 therefore means none left, unlike the -1
    // with which a current record starts.
    int TrapRVCount = 0;
    int IncomeLevel = 0;
    int DamageLevel = 0;
    int ClickPowerLevel = 0;
    int LuckLevel = 0;
    int EnemyRateLevel = 0;
    int ToughEnemyLevel = 0;
    int SkipAds = 0;
    uint64_t GateX2ExpiryDate = 0;
    uint64_t DoubleEarningsExpiryDate = 0;
    // The lasting switch, which goes to `RemoveAdsData`. `NoAdsExpiryDate` is a separate, timed
    // one and goes to `BonusData`.
    bool NoAds = false;
    bool IsStarterPackPurchased = false;
    uint64_t NoAdsExpiryDate = 0;
    uint64_t GameStartDate = 0;
    int TotalSessions = 0;
    bool SkipAdsRewardClaimed = false;
    std::optional<std::string> EquippedAbility;
    AbilityDeck Deck;
    // Not migrated; the new deck is built from `Deck.OwnedCards` alone.
    std::vector<std::string> UnlockedCards;
    ZombieEventData ZombieOutbreakData;
    uint64_t NextFortuneWheelTime = 0;
    int FortuneWheelTotalSpins = 0;
    int BoosterPackBasic = 0;
    int BoosterPackPremium = 0;
    AppUsageData AppUsage;
    LevelMetricsData LevelMetrics;
    AdImpressionsData AdImpressions;
    // A new member has to be added to this list too, or it is left out of reading and of the
    // backup.
    FIELDS(Stage, TrapLevel, SpeedLevel, EnemyLevel, Money, TotalMoney, Gold, CanClaimGold, TrapRVCount, IncomeLevel,
           DamageLevel, ClickPowerLevel, LuckLevel, EnemyRateLevel, ToughEnemyLevel, SkipAds, GateX2ExpiryDate,
           DoubleEarningsExpiryDate, NoAds, IsStarterPackPurchased, NoAdsExpiryDate, GameStartDate, TotalSessions,
           SkipAdsRewardClaimed, EquippedAbility, Deck, UnlockedCards, ZombieOutbreakData, NextFortuneWheelTime,
           FortuneWheelTotalSpins, BoosterPackBasic, BoosterPackPremium, AppUsage, LevelMetrics, AdImpressions)
};

} // namespace Velkor::Obsolete
