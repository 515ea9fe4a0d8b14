/*
 * Pins down the saved records: the exact JSON text of each, the rules by which the processors
 * change them, and the move from the legacy save to the present files. A test that needs earlier
 * data puts files on the in-memory disk before Start, which loads them; it then acts through a
 * processor and compares the record or the file. Changes reach the disk through Process, which
 * some services call themselves. Records are mostly compared as whole JSON, so a member that is
 * forgotten, added or renamed shows up without a check of its own.
 */
#include "Game/Core/Database/AnalyticsDataProcessor.h"
#include "Game/Core/Database/BonusDataProcessor.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/FlashDealsDataProcessor.h"
#include "Game/Core/Database/FortuneWheelDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/PreferencesDataProcessor.h"
#include "Game/Core/Database/PurchasingDataProcessor.h"
#include "Game/Core/Database/RemoveAdsDataProcessor.h"
#include "Game/Core/Database/SeasonDataProcessor.h"
#include "Game/Core/Database/SessionDataProcessor.h"
#include "Game/Core/Database/StoreDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Database/VipDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Preferences/GamePreferences.h"
#include "Game/Core/Signals/CardSignals.h"
#include "Support/SaveTest.h"

namespace Velkor {
namespace {

using Records = SaveTest;

// Parses the text and writes it again, and the result must match to the character. That fixes the
// names, the order of the members, the number format and the treatment of nulls at once, so a
// sample has to be typed exactly as the writer lays it out.
template <class T>
void ExpectRewritten(const std::string& json) {
    EXPECT_EQ(ToJson(ParseJson<T>(json, T::FileName)).ToText(), json);
}

TEST_F(Records, KeepTheirFileFormats) {
    EXPECT_EQ(ToJson(DeckData()).ToText(),
              R"({"Cards":{},"equippedAbility":null,"equippedTube":"basic_tube","equippedTrap":"sawblade"})");
    ExpectRewritten<SessionData>(R"({"SavedSession":null})");
    // Members without a value, such as LastAbilityCastPosition and EliteData, are written here as
    // null and not left out, unlike the optional members of a season.
    ExpectRewritten<SessionData>(
        R"({"SavedSession":{"AbilityCooldown":0.1,"LastAbilityCastPosition":null,"RewardOfferTimeLeft":2.5,)"
        R"("DoubleGateDuration":3.5,"DoubleEarningsDuration":4.5,"EliteSpawnProgress":5.5,"EnemyData":[{"p":)"
        R"({"x":1.5,"y":2.5,"z":3.5},"r":{"x":4.5,"y":5.5,"z":6.5},"c":2,"h":9.5}],"EliteData":null,)"
        R"("MysteryBoxTimeLeft":6.5}})");
    // The endTime is the largest unsigned 64-bit number, which a detour through a double would
    // round. Each mission carries only the parameters it has, and the absent ones must not come
    // back as nulls. The two flags in claimedRewardsFree stay two, as a shorter list from a file
    // isn't filled up to the track's length.
    ExpectRewritten<SeasonData>(
        R"({"level":1,"ownedTokens":2,"weeklyMissions":{"missions":[{"id":"a","type":3,"period":1,"status":2,)"
        R"("tokenReward":0,"numberParam":4,"stringParam":"x"},{"id":"b","type":0,"period":1,"status":0,)"
        R"("tokenReward":5,"largeNumberParam":{"Mantissa":1.5,"Exponent":6}}],"endTime":18446744073709551615},)"
        R"("missionProgressIntMap":{"ProgressMap":{"b":1,"a":2}},"missionProgressLargeNumberMap":{"ProgressMap":{}},)"
        R"("isPremiumActive":false,"premiumActivationTime":0,"infiniteClaimsFree":0,"infiniteClaimsPremium":0,)"
        R"("claimedRewardsFree":[true,false],"claimedRewardsPremium":[]})");
    // A new season has no mission lists and no introduction seen, but the whole track's flags.
    std::string track = "[false";
    // Starts at 1 because the opening text already holds the first flag, so 49 more make 50.
    for (size_t i = 1; i < SeasonData::TrackLength; ++i)
        track += ",false";
    track += "]";
    EXPECT_EQ(SeasonData::TrackLength, 50u);
    EXPECT_EQ(ToJson(SeasonData()).ToText(),
              R"({"level":0,"ownedTokens":0,"missionProgressIntMap":{"ProgressMap":{}},)"
              R"("missionProgressLargeNumberMap":{"ProgressMap":{}},"isPremiumActive":false,"premiumActivationTime":0,)"
              R"("infiniteClaimsFree":0,"infiniteClaimsPremium":0,"claimedRewardsFree":)" +
                  track + R"(,"claimedRewardsPremium":)" + track + "}");
    // Epic stands before Common and z before a: the maps keep the order in which their keys came,
    // and one that sorted them would fail here.
    ExpectRewritten<AnalyticsData>(
        R"({"totalPlaytime":7.5,"packOpenCountMap":{"Epic":1,"Common":2},"firedStageStartedEvents":["a"],)"
        R"("currentLevelProgression":{"level":3,"sessions":1,"playtime":2.5,"abilityUsageMap":{"z":1,"a":2},)"
        R"("upgradePattern":[0,2],"intWatched":1,"rwWatched":2,"rwWatchMap":{"p":2}}})");
    ExpectRewritten<FlashDealsData>(
        R"({"activeOffer":{"productId":"p","productData":{"gold":1,"skipads":2,"gatex2":0.5,"bricks":3,)"
        R"("double_earnings":-1.5,"remove_ads":true,"vip":false,"cards":[{"id":"c","qty":4}],)"
        R"("is_single_purchase":true,"common_packs":5,"epic_packs":6,"legendary_packs":7,"season_boost":8,)"
        R"("season_pass":false},"endTime":9,"isPurchased":true}})");
    // Ids that were never set stay null.
    EXPECT_EQ(ToJson(StoreData()).ToText(), R"({"nextFlashDealShowTime":0,"offerResetTime":0,"currentRewards":null,)"
                                            R"("goldRewardsLeft":0,"offersNoticed":false})");
    ExpectRewritten<StoreData>(R"({"nextFlashDealShowTime":0,"offerResetTime":1,"currentRewards":[{"cardId":null,)"
                               R"("quantity":0,"goldCost":0,"isClaimed":false},{"cardId":"c","quantity":2,)"
                               R"("goldCost":3,"isClaimed":true}],"goldRewardsLeft":-1,"offersNoticed":true})");
    EXPECT_EQ(ToJson(StrongholdData().tradeActionCardData).ToText(),
              R"({"lastActionOwnedCard":null,"lastActionTargetCard":null})");
    // A card that was never chosen is null as a whole, whereas a card that is present can still
    // have a null id. The two must stay distinct when read and written.
    const std::string trade =
        R"({"lastActionOwnedCard":{"cardId":null,"quantity":0},"lastActionTargetCard":{"cardId":"c","quantity":1}})";
    EXPECT_EQ(ToJson(ParseJson<TradeActionCardData>(trade, "trade")).ToText(), trade);
}

TEST_F(Records, SpendingLeavesTheProgressAndTheNextStageStartsAfresh) {
    Start();
    auto& level = Get<LevelDataProcessor>();
    level.AddBlobs(5);
    level.RemoveBlobs(3);
    EXPECT_EQ(level.Blobs().Value(), 2);
    // The progress counts what was earned, so the 3 that were spent lower the balance to 2 but not
    // the progress of 5.
    EXPECT_EQ(level.Data().levelBlobsProgress, 5);

    // Moves several members away from their starting values, so that NextLevel has something to
    // reset.
    level.SetSpeedLevel(4);
    level.MarkLevelAsCompleted();
    level.Data().remainingExtraAddTrapCount = 2;
    level.Data().goalProgressList.resize(2);
    level.NextLevel();
    // Compared as a whole record, so a member that NextLevel carries over by mistake is caught,
    // also one that is added later.
    const Database::LevelData fresh{.currentLevel = 2, .trapLevel = 1, .enemiesLevel = 1, .isGoldRewardClaimed = false};
    EXPECT_EQ(ToJson(level.Data()).ToText(), ToJson(fresh).ToText());
    EXPECT_EQ(level.Blobs().Value(), 0);
}

TEST_F(Records, DebtsAreNotSavedAndAnUnloadedPlayerOverwritesNothing) {
    Start();
    auto& player = Get<PlayerDataProcessor>();
    // Gold and skip ads start at 0, so both removals lead into debt. The expected file has
    // neither, only the 1000 bricks of a new player plus 1.
    player.RemoveGold(5);
    player.RemoveSkipAds(1);
    player.AddBricks(1);
    player.Process();

    // This second processor has loaded nothing, and saving its defaults would wipe the player's
    // file. Its Process has to log and write nothing, which the file check below proves for both
    // steps at once.
    services->Create<PlayerDataProcessor>()->Process();
    EXPECT_NE(TakeLog(), "");
    EXPECT_EQ(JsonOf("Player.json"), ToJson(PlayerData{.bricksAmount = 1001}).ToText());
}

TEST_F(Records, TheDeckAnnouncesCardsFirstAndFillsOnlyEmptySlots) {
    Start();
    auto& deck = Get<DeckDataProcessor>();
    std::string heard;
    Get<SignalBus>().Subscribe<CardCollectSignal>(owner, [&](const CardCollectSignal& cards) {
        // Notes the quantity and the size of the deck at that moment. The first entry is 2/0: the
        // signal comes before the card is in the deck, so a listener can still tell a new card
        // from a known one.
        heard += fmt::format("{}/{} ", cards.Quantity, deck.Data().Cards.size());
    });

    deck.AddAnyCard("whirlwind", 2);
    deck.AddAnyCard("acid_bath", 1);
    deck.AddTrapCard("hammer", 1);
    deck.UpgradeAbility("whirlwind");
    deck.AddAnyCard("whirlwind", 3);
    EXPECT_EQ(heard, "2/0 1/1 1/2 3/3 ");
    // The ability slot was empty, so the first ability filled it, while the trap slot began with
    // sawblade and the hammer didn't push it out. Whirlwind ends with 2 + 3 = 5 cards: the upgrade
    // raised its level and took none.
    EXPECT_EQ(deck.EquippedAbility(), "whirlwind");
    EXPECT_EQ(deck.Data().equippedTrap, "sawblade");
    EXPECT_EQ(ToJson(deck.GetCardData("whirlwind")).ToText(), R"({"id":"whirlwind","level":2,"owned":5,"type":0})");
    // The level of a card that isn't owned reads as 1, but asking for its data throws, so look it
    // up that way only when the card is there.
    EXPECT_EQ(deck.GetCardLevel("unowned"), 1);
    EXPECT_THROW(deck.GetCardData("unowned"), std::out_of_range);
}

TEST_F(Records, BonusTimeAddsUpAndForEverStaysForEver) {
    Start();
    auto& bonus = Get<BonusDataProcessor>();
    int activations = 0;
    bonus.OnBonusActivated.Subscribe(owner, [&] { ++activations; });

    bonus.ActivateGateX2(2);
    runtime.clock.wallShift = 600;
    bonus.ActivateGateX2(2);
    // New time is added to the old expiry, not to the present: 7200 + 7200 = 14400 seconds after
    // the start. Counted from the shifted clock it would be 600 + 7200 = 7800.
    EXPECT_EQ(bonus.Data().GateX2ExpiryDate, StartTime + 14400);
    bonus.ActivateGateX2(-1);
    bonus.ActivateGateX2(2);
    EXPECT_EQ(bonus.Data().GateX2ExpiryDate, BonusData::Forever);
    // Four calls raise the event only three times, so a listener can't use it to count calls.
    EXPECT_EQ(activations, 3);
}

TEST_F(Records, SeasonClaimsPastTheTrackAreCounted) {
    Start();
    auto& season = Get<SeasonDataProcessor>();
    // Levels count from 1, so 50 is the last flag of the track and adds nothing to the endless
    // claims. Level 53 sets the premium count to 53 - 50 = 3 with a single call: it records how
    // far the claims reach. Level 0 has no flag and throws.
    season.MarkRewardAsClaimed(50, false);
    season.MarkRewardAsClaimed(53, true);
    EXPECT_TRUE(season.Data().claimedRewardsFree.back());
    EXPECT_EQ(season.Data().infiniteClaimsFree, 0);
    EXPECT_EQ(season.Data().infiniteClaimsPremium, 3);
    EXPECT_THROW(season.MarkRewardAsClaimed(0, false), std::out_of_range);

    // Forgetting the introduction writes it as seen of no season, rather than leaving it out.
    season.ClearSeasonData();
    EXPECT_NE(ToJson(season.Data()).ToText().find(R"("noticedSeasonId":"")"), std::string::npos);
}

TEST_F(Records, ASeasonFileWithFewerFlagsKeepsThemAndCountsClaimsPastThemAsEndless) {
    disk->files["Season.json"] = Encrypt(R"({"claimedRewardsFree":[false,false,false]})");
    Start();
    auto& season = Get<SeasonDataProcessor>();
    season.MarkRewardAsClaimed(3, false);
    // The end of the track is the length of the loaded list, here 3, so level 5 counts as 5 - 3 =
    // 2 endless claims. The premium list is absent from the file and keeps its default of 50
    // flags.
    season.MarkRewardAsClaimed(5, false);
    EXPECT_EQ(season.Data().claimedRewardsFree, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(season.Data().infiniteClaimsFree, 2);
    EXPECT_EQ(season.Data().claimedRewardsPremium.size(), 50u);
}

TEST_F(Records, NullsInASeasonFileAreSkippedAndTheRestIsKept) {
    disk->files["Season.json"] = Encrypt(
        R"({"level":null,"ownedTokens":7,"dailyMissions":null,"noticedSeasonId":null,"claimedRewardsFree":null,)"
        R"("weeklyMissions":{"missions":[{"id":"a","type":1,"period":1,"status":0,"tokenReward":2,)"
        R"("numberParam":null,"stringParam":null,"largeNumberParam":null}],"endTime":5}})");
    Start();
    const SeasonData& season = Get<SeasonDataProcessor>().Data();
    // A null leaves the member at its default and reading goes on: the claimed flags are again the
    // full 50, and the mission after them is complete.
    EXPECT_EQ(season.ownedTokens, 7);
    EXPECT_FALSE(season.dailyMissions || season.noticedSeasonId);
    EXPECT_EQ(season.claimedRewardsFree.size(), 50u);
    // Stops the test here if the missions are absent, since the next line dereferences them.
    ASSERT_TRUE(season.weeklyMissions);
    EXPECT_EQ(season.weeklyMissions->missions.at(0)->tokenReward, 2);
}

TEST_F(Records, TheFlashDealDelayEndsWithTheRunAndOffersAreClaimedByIdentity) {
    disk->files["Store.json"] = Encrypt(R"({"nextFlashDealShowTime":99,"currentRewards":[{},{}]})");
    Start();
    auto& store = Get<StoreDataProcessor>();
    // The file said 99, but the delay belongs to the run that set it and is cleared on loading.
    EXPECT_EQ(store.Data().nextFlashDealShowTime, 0);

    // A reference into the store's own list, not a copy. Both offers have equal contents, so only
    // the address tells which one is meant, and a search by value would mark the first.
    const std::vector<DailyOfferRewardData>& offers = *store.Data().currentRewards;
    store.MarkOfferAsClaimed(offers[1]);
    EXPECT_FALSE(offers[0].isClaimed);
    EXPECT_TRUE(offers[1].isClaimed);
}

TEST_F(Records, LeavingAZombieEventKeepsTheBase) {
    disk->files["ZombieOutbreak.json"] =
        Encrypt(R"({"currentStage":4,"baseHealthLevel":2,"isClaimedReward1":true,"eventId":"e"})");
    Start();
    auto& event = Get<ZombieDataProcessor>();
    event.NextStage();
    // Stage 4 was loaded and NextStage leaves it there. Reward 3 can be claimed at this stage,
    // while reward 1 is refused because the file has it as claimed already.
    EXPECT_EQ(event.Data().currentStage, 4);
    EXPECT_TRUE(event.CanClaimReward3() && !event.CanClaimReward1());

    event.CleanEventData();
    // Of the loaded progress only the base's health level of 2 survives; the stage and the claimed
    // flags return to those of a new event.
    EXPECT_EQ(ToJson(event.Data()), ToJson(ZombieOutbreakData{.baseHealthLevel = 2, .eventId = ""}));
}

TEST_F(Records, OfTheStoreTheStrongholdAndTheEventBeginWithEveryMember) {
    const std::string zero = R"({"Mantissa":0.0,"Exponent":0})";
    const std::pair<std::string, std::string> fresh[] = {
        {ToJson(FlashDealsData()).ToText(), R"({"activeOffer":null})"},
        {ToJson(FortuneWheelData()).ToText(), R"({"totalSpins":0,"nextSpinTime":0})"},
        {ToJson(PurchasingData()).ToText(), R"({"purchasedProducts":[]})"},
        {ToJson(RemoveAdsData()).ToText(), R"({"isActive":false,"offerPopupShownTime":0})"},
        {ToJson(VipData()).ToText(), R"({"isActive":false,"nextSkipsTime":0,"activationTime":0})"},
        {ToJson(StrongholdData()).ToText(),
         R"({"lastRaidCheckTime":0,"weatherStartTime":0,"BuildingDataMap":{},"buildingActionDataMap":{},)"
         R"("buildingSkillDataMap":{},"tradeActionCardData":{"lastActionOwnedCard":null,"lastActionTargetCard":null},)"
         R"("blobsLootData":{"blobsAccumulated":0,"blobsCap":0,"lastBlobsCalculationTime":0},)"
         R"("bricksBonusData":{"isBonusActive":false,"bricksAmount":0,"endTime":0,"nextShowTime":0}})"},
        {ToJson(ZombieOutbreakData()).ToText(),
         R"({"currentStage":1,"baseHealthLevel":0,"baseRepairDate":0,"isClaimedReward1":false,"isClaimedReward2":false,)"
         R"("isClaimedReward3":false,"eventFinishNoticed":false,"eventId":null,"totalMeatCollected":)" +
             zero + R"(,"totalGoldCollected":)" + zero + "}"},
    };
    for (const auto& [written, expected] : fresh)
        EXPECT_EQ(written, expected);

    // A building met for the first time stands at level 1, not built, and is written with the next save.
    Start();
    auto& stronghold = Get<StrongholdDataProcessor>();
    // The three getters are called for their side effect: a lookup of an unknown id adds an entry
    // with default values, which Process then saves.
    stronghold.Data().GetBuildingData("b");
    stronghold.Data().GetActionData("b");
    stronghold.Data().GetSkillData("b");
    stronghold.Process();
    const std::string saved = JsonOf("Stronghold.json");
    for (const char* entry :
         {R"("BuildingDataMap":{"b":{"xp":0,"level":1,"upgradeStartTime":0,"upgradeDuration":0,"isNotBuilt":true}})",
          R"("buildingActionDataMap":{"b":{"isOngoing":false,"startTime":0,"duration":0}})",
          R"("buildingSkillDataMap":{"b":{"skillPoints":0,"skillLevels":{}}})"})
        EXPECT_NE(saved.find(entry), std::string::npos) << entry;
}

TEST_F(Records, PurchasesAreListedEachTimeAndTheDailyGoldHasNoFloor) {
    Start();
    auto& purchasing = Get<PurchasingDataProcessor>();
    EXPECT_FALSE(purchasing.IsProductPurchased("vk_gold_1"));
    purchasing.MarkProductAsPurchased("vk_gold_1");
    purchasing.MarkProductAsPurchased("vk_gold_1");
    EXPECT_TRUE(purchasing.IsProductPurchased("vk_gold_1"));
    EXPECT_FALSE(purchasing.IsProductPurchased("VK_GOLD_1"));
    // The list is a record of purchases and not a set, so the same id appears twice, and ids are
    // matched with regard to case.
    EXPECT_EQ(purchasing.Data().purchasedProducts, (std::vector<std::string>{"vk_gold_1", "vk_gold_1"}));

    auto& store = Get<StoreDataProcessor>();
    store.ReduceGoldReward();
    // From 0 the reduction goes to -1, so a caller that needs a limit has to check before it
    // reduces.
    EXPECT_EQ(store.Data().goldRewardsLeft, -1);
}

class Preferences : public SaveTest {
    void BindMore(Container& container) override { PreferencesInstaller::Install(container); }
};

TEST_F(Preferences, AreOnAtFirstAndSavedAtOnce) {
    Start();
    Get<IAudioPreferences>().ToggleMusic(false);
    // Nothing calls Process between the two starts, so the toggle itself must have saved for the
    // new run to find the music off. The other two settings were never touched and show their
    // default, which is on.
    Start();
    EXPECT_FALSE(Get<IAudioPreferences>().MusicEnabled().Value());
    EXPECT_TRUE(Get<IAudioPreferences>().TrapSfxEnabled().Value());
    EXPECT_TRUE(Get<IVibrationPreferences>().VibrationEnabled().Value());
}

/// Like some of the game's services, it reads a record while it is made, which is before the migration.
struct EagerLevelChanger : ILevelChanger {
    // Touching the deck here means that its record has been read before the migration fills it.
    // The migrated card level must still arrive in that record.
    explicit EagerLevelChanger(DeckDataProcessor& deck) { deck.Data(); }

    void ChangeLevel(int stage) override {
        // The stage is set first, then the stage's own progress is cleared, and the record is
        // saved at once instead of waiting for a later save.
        level.Data().currentLevel = stage;
        level.ResetLevel();
        level.Process();
    }

    LevelDataProcessor& level = Inject();
};

class Migration : public SaveTest {
protected:
    // Eager has the changer made during the start and not at its first use, which is what puts its
    // read ahead of the migration.
    void BindMore(Container& container) override { container.Bind<EagerLevelChanger>().As<ILevelChanger>().Eager(); }

    void ExpectMigrated() {
        EXPECT_EQ(Get<LevelDataProcessor>().Data().currentLevel, 42);
        EXPECT_EQ(Get<LevelDataProcessor>().Data().blobsAmount, 0);
        // The old gold of 1.5 with exponent 3 becomes 1500, and members that the old save lacks,
        // such as bricks, keep the defaults of a new player.
        EXPECT_EQ(ToJson(Get<PlayerDataProcessor>().Data()),
                  ToJson(PlayerData{.goldAmount = 1500, .skipAdsAmount = 3}));
        EXPECT_EQ(Get<DeckDataProcessor>().GetCardLevel("whirlwind"), 4);
        EXPECT_TRUE(Get<TutorialDataProcessor>().Data().abilityTutorialComplete);
        EXPECT_FALSE(disk->files.contains("data/save.json"));
        // The backup is readable text and holds a TrapLevel that the sample below never mentions,
        // so it is the parsed save written out with its defaults, not a copy of the encrypted
        // bytes.
        EXPECT_TRUE(disk->files["data/save.json.backup"].starts_with(R"({"Stage":42,"TrapLevel":1,)"));
    }

    const std::string legacy = Encrypt(R"({"Stage":42,"Gold":{"Mantissa":1.5,"Exponent":3},"SkipAds":3,)"
                                       R"("Deck":{"OwnedCards":[{"id":"whirlwind","level":4,"owned":2}]}})");
};

TEST_F(Migration, CarriesProgressAndSwitchesOver) {
    // The preferences are plain text, unlike the save. Their sense turns round on the way:
    // muteMusic 1 becomes musicEnabled false, while the other settings stay on.
    disk->files = {{"data/save.json", legacy}, {"data/preferences.json", R"({"muteMusic":1,"TapTutorial":2})"}};
    Start();
    ExpectMigrated();
    EXPECT_EQ(ToJson(Get<PreferencesDataProcessor>().Data()), ToJson(PreferencesData{.musicEnabled = false}));
    EXPECT_TRUE(Get<TutorialDataProcessor>().Data().tapBoostTutorialComplete);
}

TEST_F(Migration, LeavesADamagedFileAloneAndWritesNothing) {
    // One assignment sets the disk and keeps a copy of it. The comparison afterwards covers all
    // files, so neither a backup nor a new record may appear beside the damaged save.
    const auto before = disk->files = {{"data/save.json", legacy.substr(0, 64)}};
    Start();
    EXPECT_NE(TakeLog().find("data/save.json is damaged"), std::string::npos);
    EXPECT_EQ(disk->files, before);
}

TEST_F(Migration, LosesNothingWhicheverOperationFails) {
    for (const bool forGood : {false, true}) {
        // Fails the first disk operation, then the second, and so on. The bound starts at 1 only
        // to let the first pass run, and is then taken from the operations that each start really
        // made. HasFailure ends the loop at the first broken case, before later ones bury it.
        for (int failure = 1, operations = 1; failure <= operations && !HasFailure(); ++failure) {
            SCOPED_TRACE(fmt::format("operation {}, for good {}", failure, forGood));
            disk->files = {{"data/save.json", legacy}};
            disk->FailAt(failure, forGood);
            Start();
            // Read before the second start, whose own operations don't belong to the count.
            operations = disk->operations;
            disk->FailAt(0);
            // The disk works again, and this start has to complete the migration from whatever the
            // interrupted one left behind, old save, backup or some of the new files.
            Start();
            ExpectMigrated();
        }
    }
    TakeLog();
}

} // namespace
} // namespace Velkor
