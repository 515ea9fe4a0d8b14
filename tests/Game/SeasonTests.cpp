/*
 * Plays a season through scripts and direct calls: the first half checks levels, rewards and the
 * season page, the second half the missions. The tests write save records and config with Drive,
 * let the game start on them, then change tokens, fire signals or tap controls and compare the
 * managers, the saved record and the page. Tokens decide the level, the level decides which
 * rewards can be claimed, and claimed missions pay tokens back in. Saves and config come before
 * the steps that run the game, and a loop over several saves ends each round with quit so that the
 * next starts on its own record.
 */
#include "Engine/UI/UI.h"
#include "Game/Core/CardSystem/AbilityConfig.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/SeasonDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/CardSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Home/Season/SeasonViews.h"
#include "Game/Meta/SeasonSystem/SeasonAccess.h"
#include "Game/Meta/SeasonSystem/SeasonConfigProvider.h"
#include "Game/Meta/SeasonSystem/SeasonLevelManager.h"
#include "Game/Meta/SeasonSystem/SeasonMissionsManager.h"
#include "Game/Meta/SeasonSystem/SeasonRewardManager.h"
#include "Game/Meta/SeasonSystem/SeasonTokenCurrency.h"
#include "Support/KitTest.h"

namespace Velkor {

namespace {

using SeasonRewards = KitTest;

// A table of three levels, with 10 tokens for each endless level and gold for each free one.
constexpr const char* ShortSeason =
    R"(config season_config {"end_date": 1893456000, "unlock_stage": 1, "level_token_requirements": [0, 10, 20], )"
    R"("token_per_infinite_level": 10, "free_pass_rewards": [{"reward_type": 0, "amount": 1}, )"
    R"({"reward_type": 0, "amount": 2}, {"reward_type": 7, "amount": 3}], )"
    R"("premium_pass_rewards": [{"reward_type": 0, "amount": 4}], "endless_reward_free": {"reward_type": 0, "amount": 5}})";

// The requirements are totals, not steps: level 3 is reached at 20 tokens, and from there each 10
// more give an endless level. 40 tokens are therefore 3 + (40 - 20) / 10 = level 5.
TEST_F(SeasonRewards, EndlessLevelsOfAShortTableAreEachClaimedOnce) {
    Drive(ShortSeason);
    Drive("wait 1");
    auto& free = Get<FreeSeasonRewardManager>();
    Get<SeasonTokenCurrency>().SetValue(40);
    ASSERT_EQ(Get<ISeasonLevel>().Level().Value(), 5);

    // One claim takes the endless levels that wait together: levels 4 and 5 at 5 gold each make
    // 10, and the record counts 2 endless claims. Asked again at the same level, nothing is left
    // to take.
    EXPECT_EQ(free.TryClaimReward(5)->amount, 10);
    EXPECT_EQ(Get<SeasonDataProcessor>().Data().infiniteClaimsFree, 2);
    EXPECT_FALSE(free.CanClaimReward(5));
    EXPECT_FALSE(free.TryClaimReward(5));

    Get<SeasonTokenCurrency>().SetValue(50);
    // Level 6 pays 5 and not 15, because the 2 claims on record are taken off the 3 endless levels
    // reached.
    EXPECT_EQ(free.TryClaimReward(6)->amount, 5);
    EXPECT_FALSE(free.CanClaimReward(6));
    // The table's own last level is still a level of the table.
    EXPECT_TRUE(free.CanClaimReward(3));
}

// A reward takes nothing away: a season that holds one below 0, on either track, gives way to the built-in season.
TEST_F(SeasonRewards, ASeasonWithARewardBelowZeroGivesWayToTheDefault) {
    // Each round puts the negative amount in a different reward field, so a check that skipped one
    // of the four would show up by name in the trace.
    for (const char* rewards : {R"("free_pass_rewards": [{"reward_type": 0, "amount": -100}])",
                                R"("premium_pass_rewards": [{"reward_type": 1, "amount": -1}])",
                                R"("endless_reward_free": {"reward_type": 2, "amount": -3, "card_id": "spinblade"})",
                                R"("endless_reward_premium": {"reward_type": 3, "amount": -2})"}) {
        SCOPED_TRACE(rewards);
        // The quit comes first, so that each bad season is met by a fresh start. Doubled braces
        // are literal ones for fmt; the single pair takes the reward field.
        Drive(fmt::format(R"(quit
            config season_config {{"season_id": "bad", "end_date": 1893456000, "unlock_stage": 1, "level_token_requirements": [0, 10], {}}}
            wait 1
            expect log "Cannot read \"season_config\". Using its default.")",
                          rewards));
        // The bad config names itself "bad", so this id shows that the whole season was replaced
        // and not just its faulty reward.
        EXPECT_EQ(Get<SeasonConfigProvider>().Config().seasonId, "season_1");
    }
}

// The third free reward of the table has kind 7, and 20 tokens are just enough for its level. The
// claim succeeds and pays no gold, and it is still recorded, so the reward does not go on waiting.
// Flags count from 0, so level 3 is flag 2.
TEST_F(SeasonRewards, AKindThatIsNotKnownGrantsNothingButIsClaimed) {
    Drive(ShortSeason);
    Drive("wait 1");
    Get<SeasonTokenCurrency>().SetValue(20);
    const LargeNumber gold = Get<PlayerDataProcessor>().Data().goldAmount;
    EXPECT_TRUE(Get<FreeSeasonRewardManager>().TryClaimReward(3));
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount, gold);
    EXPECT_TRUE(Get<SeasonDataProcessor>().Data().claimedRewardsFree[2]);
}

// Level 3 is reached, so the missing pass is the one thing that holds back the premium reward of
// level 1. A refused claim must leave no trace: no gold, no flag and no signal.
TEST_F(SeasonRewards, APremiumRewardWaitsForThePassEvenAtAReachedLevel) {
    Drive(ShortSeason);
    Drive("wait 1");
    Get<SeasonTokenCurrency>().SetValue(20);
    int announced = 0;
    // Counts claims over the whole test: 0 after the refusal and 1 after the paid claim, so a
    // signal sent for a refused claim would show in both checks.
    Get<SignalBus>().Subscribe<SeasonRewardClaimSignal>(owner, [&] { ++announced; });
    auto& premium = Get<PremiumSeasonRewardManager>();
    const LargeNumber gold = Get<PlayerDataProcessor>().Data().goldAmount;

    EXPECT_FALSE(premium.CanClaimReward(1));
    EXPECT_FALSE(premium.TryClaimReward(1));
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount, gold);
    EXPECT_FALSE(Get<SeasonDataProcessor>().Data().claimedRewardsPremium[0]);
    EXPECT_EQ(announced, 0);

    // The same claim that was refused above now pays its 4 gold, without a new start or any more
    // tokens: the pass is looked at when the claim is made.
    Get<ISeasonPass>().ActivatePremiumPass();
    EXPECT_EQ(premium.TryClaimReward(1)->amount, 4);
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount, gold + 4);
    EXPECT_EQ(announced, 1);
}

TEST_F(SeasonRewards, MoreLevelsThanTheRecordHeldGrowItsFlags) {
    // Builds the table "0, 2, 3, ..., 60" of 60 entries. Level n needs n tokens from level 2 on,
    // so 60 tokens are exactly level 60.
    std::string table = "0";
    for (int level = 2; level <= 60; ++level)
        table += fmt::format(", {}", level);
    Drive(fmt::format(R"(config season_config {{"end_date": 1893456000, "level_token_requirements": [{}]}})", table));
    Drive("wait 1");
    Get<SeasonTokenCurrency>().SetValue(60);
    ASSERT_EQ(Get<ISeasonLevel>().Level().Value(), 60);
    EXPECT_TRUE(Get<FreeSeasonRewardManager>().TryClaimReward(55));
    // Read with at(), which throws if the flags have not grown to 55 entries, where [] would read
    // past the end.
    EXPECT_TRUE(Get<SeasonDataProcessor>().Data().claimedRewardsFree.at(54));
    // Level 55 lies inside this table, so its claim must go to the flags and not to the count of
    // endless claims.
    EXPECT_EQ(Get<SeasonDataProcessor>().Data().infiniteClaimsFree, 0);
}

TEST_F(SeasonRewards, TheLastLevelOfASeasonWithoutEndlessLevelsShowsNoProgressToMake) {
    Drive(R"(config season_config {"end_date": 1893456000, "level_token_requirements": [0, 10]})");
    // The view finds its parts by name: each attribute of the settings names a label or image that
    // stands beside the view.
    Open(R"(<Rect><SeasonLevelProgressView><settings progressLabel="progress" levelLabel="level" progressFill="fill"/>
              </SeasonLevelProgressView><Label name="progress"/><Label name="level"/><Image name="fill"/></Rect>)");
    // At level 1 the next level needs 10 tokens in total, so 4 tokens read as "4/10".
    Get<SeasonTokenCurrency>().SetValue(4);
    EXPECT_EQ(Find<Label>("progress").Text(), "4/10");
    // 30 tokens are 20 more than the last level needs. Without a token amount for endless levels
    // the level stays 2, and with nothing further to reach the text is empty and the bar full.
    Get<SeasonTokenCurrency>().SetValue(30);
    EXPECT_EQ(Find<Label>("level").Text(), "2");
    EXPECT_EQ(Find<Label>("progress").Text(), "");
    EXPECT_EQ(Find<Image>("fill").FillAmount(), 1);
}

/// At stage 7, with that season record (by default the tokens for level 2), to the rewards tab of the season page.
std::string OpenTheTrack(std::string_view season = R"({"ownedTokens": 25, "noticedSeasonId": ""})") {
    // This only builds the script; nothing happens until the caller hands it to Drive. Both saves
    // are written before the first step that waits for the game. The season is passed as an
    // argument, so its braces are not doubled, unlike those of Level.json in the format string.
    return fmt::format(R"(save Level.json {{"currentLevel": 7}}
        save Season.json {}
        config product_popups_enabled false
        until control seasonButton
        wait 1
        tap seasonButton
        wait 1
        tap rewardsTabButton
        wait 2)",
                       season);
}

// 25 tokens are level 3 in the short table, so the third free reward can be tapped. The table has
// three free rewards and one premium one, so row 1 has a premium control and row 2 has none.
TEST_F(SeasonRewards, TheTrackLeavesOutMissingPremiumRewardsAndFliesNothingForAnUnknownOne) {
    Drive(ShortSeason);
    Drive(OpenTheTrack());
    // The reward of unknown kind has no icon to fly, yet the tap must still end in a saved claim
    // (flag 2 for level 3) and a control that cannot be tapped again.
    Drive(R"(expect control premiumReward1
             expect not control premiumReward2
             tap freeReward3
             wait 1
             expect save Season.json claimedRewardsFree.2 = true
             expect disabled freeReward3)");
}

// Rows up to the level are reached, and the bar along them stops at the table's last level.
TEST_F(SeasonRewards, TheTrackMarksTheLevelsReachedAndItsBarStopsAtTheTable) {
    // 25 tokens are level 3, and the bar spans 3 rows. 925 tokens are level 52, two past the 50
    // levels of the table, and the bar spans 50.
    for (const auto& [tokens, level, barLevels] : {std::array{25, 3, 3}, std::array{925, 52, 50}}) {
        SCOPED_TRACE(tokens);
        Drive(OpenTheTrack(fmt::format(R"({{"ownedTokens": {}, "noticedSeasonId": "season_1"}})", tokens)));
        ASSERT_EQ(Get<ISeasonLevel>().Level().Value(), level);
        auto& bar = Find<SeasonRewardProgressBarView>("rewardProgressBar");
        EXPECT_FLOAT_EQ(bar.rectTransform->Size().y, bar.heightPerProgress * static_cast<float>(barLevels));
        // Row 3 is reached in both rounds. Row 4 tells them apart: disabled at level 3, enabled at
        // level 52.
        Drive(fmt::format("expect enabled freeReward3\nexpect {} freeReward4", level > 3 ? "enabled" : "disabled"));
        // Ends this run, so that the next round's saves are read by a new one and not written over
        // by the page still open.
        Drive("quit");
    }
}

TEST_F(SeasonRewards, ATrackWithoutEndlessLevelsKeepsItsEndlessRow) {
    // Without "token_per_infinite_level" the level stops at 2, however many tokens are held, so
    // the endless reward can never be reached here.
    Drive(
        R"(config season_config {"end_date": 1893456000, "unlock_stage": 1, "level_token_requirements": [0, 10], "free_pass_rewards": [{"reward_type": 0, "amount": 1}, {"reward_type": 0, "amount": 2}], "premium_pass_rewards": [{"reward_type": 0, "amount": 3}, {"reward_type": 0, "amount": 4}], "endless_reward_free": {"reward_type": 0, "amount": 5}})");
    Drive(OpenTheTrack());
    // The row is still laid out: its free side is shown but disabled, and its premium side has a
    // control although the config names no premium endless reward.
    Drive(R"(expect disabled freeRewardEndless
             expect control premiumRewardEndless)");
}

TEST_F(SeasonRewards, ClaimingTheLastRewardThatWaitsPutsOutBothBadges) {
    // Level 2 of the built-in season, with no mission finished and no pass.
    Drive(OpenTheTrack(R"({"ownedTokens": 10, "noticedSeasonId": "season_1"})"));
    // 10 tokens are level 2, so two free rewards wait. After the first claim one is left, and both
    // badges must stay lit; a badge put out by just any claim would fail here.
    Drive("tap freeReward1\nwait 0.5");
    EXPECT_TRUE(Find("seasonAlertIcon").IsActive());
    EXPECT_TRUE(Find("rewardsWarningIcon").IsActive());
    // The second claim takes the last one. The badge on the season button and the one on the
    // rewards tab follow the same state, so they go out together.
    Drive("tap freeReward2\nwait 0.5");
    EXPECT_FALSE(Find("seasonAlertIcon").IsActive());
    EXPECT_FALSE(Find("rewardsWarningIcon").IsActive());
}

// Far past the table, the badges look at the one endless claim that would take every level that waits.
TEST_F(SeasonRewards, TheBadgesOfAHugeEndlessLevelAreLitAtOnce) {
    // The table is a single level at 0 tokens, and each further token is a level. The first level
    // is already claimed in the record below, so what waits is endless.
    Drive(
        R"(config season_config {"season_id": "season_1", "end_date": 1893456000, "unlock_stage": 1, "level_token_requirements": [0], "token_per_infinite_level": 1, "free_pass_rewards": [{"reward_type": 0, "amount": 1}], "premium_pass_rewards": [{"reward_type": 0, "amount": 1}], "endless_reward_free": {"reward_type": 0, "amount": 1}})");
    Drive(OpenTheTrack(R"({"ownedTokens": 2147483647, "noticedSeasonId": "season_1", "claimedRewardsFree": [true]})"));
    // 1 + 2147483647 does not fit an int, so the level is held at the largest int instead of
    // wrapping round to a negative one.
    EXPECT_EQ(Get<ISeasonLevel>().Level().Value(), std::numeric_limits<int>::max());
    EXPECT_TRUE(Find("seasonAlertIcon").IsActive());
    EXPECT_TRUE(Find("rewardsWarningIcon").IsActive());
    // One tap claims the endless levels together. If it took them one by one, the badges would
    // still be lit after it.
    Drive("tap freeRewardEndless\nwait 0.5");
    EXPECT_FALSE(Find("seasonAlertIcon").IsActive());
    EXPECT_FALSE(Find("rewardsWarningIcon").IsActive());
}

// The first free reward of the built-in season is 50 gold, the second a ticket: each counter keeps the amount before
// the claim until the icons land, and climbs from it to the amount after, never showing more on the way.
TEST_F(SeasonRewards, AClaimedRewardsCounterClimbsAsItsIconsLand) {
    Drive(OpenTheTrack(R"({"ownedTokens": 10, "noticedSeasonId": "season_1"})"));
    for (const auto& [reward, counter, after] :
         {std::tuple{"freeReward1", "goldCounter/label", 50}, std::tuple{"freeReward2", "skipAdsCounter/label", 1}}) {
        SCOPED_TRACE(reward);
        const auto shown = [&, counter] { return std::stoi(Find<Label>(counter).Text()); };
        // Both counters must start at 0, as the amounts expected at the end are the rewards alone.
        ASSERT_EQ(shown(), 0);
        Drive(fmt::format("tap {}\nwait 0.05", reward));
        // 0.05 s after the tap the icons are still on their way, so the counter must not have
        // moved yet.
        EXPECT_EQ(shown(), 0);
        // Carries the highest reading so far. As no reading may be lower than the one before and
        // the last must equal the final amount, no reading between can have shown more than that
        // amount.
        int last = 0;
        // 60 steps of 0.05 s give the icons and the counter 3 s to finish.
        for (int frame = 0; frame < 60; ++frame) {
            Drive("wait 0.05");
            EXPECT_GE(shown(), last);
            last = shown();
        }
        EXPECT_EQ(last, after);
    }
}

// Opened again while it still slides away, the page stays, whole and in its place.
TEST_F(SeasonRewards, ThePageOpenedAgainWhileItClosesStays) {
    Drive(OpenTheTrack(R"({"noticedSeasonId": "season_1"})"));
    RectTransform& frame = Find<RectTransform>("topFrame");
    // Taken after the waits of OpenTheTrack, once the page has come to rest, and compared after
    // each reopening.
    const float restingY = frame.AnchoredPosition().y;
    for (const char* closedFor : {"0.1", "0.4"}) {
        SCOPED_TRACE(closedFor);
        // Reopens the page at two moments of its closing. The 1.5 s afterwards outlast the slide,
        // so an end of the earlier closing that still hid the page or moved its frame would be
        // seen by the checks below.
        Drive(fmt::format("tap seasonCloseButton\nwait {}\ntap seasonButton\nwait 1.5", closedFor));
        Drive("expect control seasonCloseButton\nexpect control rewardsTabButton");
        EXPECT_FLOAT_EQ(frame.AnchoredPosition().y, restingY);
    }
}

// No page opens it yet; a page that wants it fills in the amounts.
TEST_F(SeasonRewards, ThePassPreviewShowsTheAmountsThatItIsGiven) {
    Open(R"(<Rect template="Home/Season/PassRewardPreviewPopup" name="preview"/>)");
    auto& popup = Find<SeasonPassRewardPreviewPopup>("preview");
    popup.Show();
    // The amounts are ready-made text, shown exactly as given, so grouping and the "x" are up to
    // the caller. They are set after Show, so opening the popup must not put other amounts back
    // later.
    popup.settings.goldItem->SetQuantity("1,500");
    popup.settings.skipAdsItem->SetQuantity("x3");
    Drive("wait 0.5");
    EXPECT_TRUE(popup.Object().IsActiveInHierarchy());
    EXPECT_EQ(Find<Label>("goldItem/qtyLabel").Text(), "1,500");
    EXPECT_EQ(Find<Label>("skipAdsItem/qtyLabel").Text(), "x3");
}

// The built-in season opens at stage 7: below it the button is locked, with no notice of the season yet.
TEST_F(SeasonRewards, TheSeasonButtonIsLockedBelowTheUnlockStage) {
    // The two stages on either side of the limit: 6 is the last locked one and 7 the first open
    // one.
    for (const int stage : {6, 7}) {
        SCOPED_TRACE(stage);
        const bool locked = stage < 7;
        // The record holds no noticed season, so at stage 7 the notice "A NEW SEASON" comes up.
        // The two inserted "not " swap places: stage 6 shows the "Reach Stage 7" text and no
        // notice, stage 7 the notice and no such text.
        Drive(fmt::format(R"(save Level.json {{"currentLevel": {}}}
            save Season.json {{"ownedTokens": 25}}
            config product_popups_enabled false
            until control playTabButton
            wait 2
            expect {}text "A NEW SEASON"
            expect {}text "Reach Stage 7")",
                          stage, locked ? "not " : "", locked ? "" : "not "));
        // The notice is there only when the season is open, and it has to be closed before the
        // button behind it is looked at.
        if (!locked)
            Drive("tap continueButton\nwait 1");
        Drive(fmt::format("expect {} seasonButton", locked ? "disabled" : "enabled"));
        // The lock view stands in for the timer and the level progress, so exactly one side of the
        // button is shown at either stage.
        EXPECT_EQ(Find("seasonLockView").IsActive(), locked);
        EXPECT_EQ(Find("seasonTimerView").IsActive(), !locked);
        EXPECT_EQ(Find("seasonLevelProgress").IsActive(), !locked);
        // Level 3 has rewards waiting, which a locked button does not call for.
        EXPECT_EQ(Find("seasonAlertIcon").IsActive(), !locked);
        Drive("quit");
    }
}

using SeasonMissions = KitTest;

TEST_F(SeasonMissions, BlobsOfTheNextStageCountFromItsStart) {
    // The end time lies far ahead of the game's clock, so the saved list counts as running and its
    // mission is kept instead of being drawn anew.
    Drive(R"(save Level.json {"currentLevel": 7, "levelBlobsProgress": 9000}
             save Season.json {"noticedSeasonId": "season_1", "dailyMissions": {"missions": [{"id": "daily_1", "type": 0, "tokenReward": 2, "largeNumberParam": 5000}], "endTime": 1950000000}}
             wait 1)");
    auto& level = Get<LevelDataProcessor>();
    // A new stage starts its blobs afresh, below the 9000 of the stage before. The scene change
    // must take 1000 as the new starting point: 3000 - 1000 gives 2,000. Counting on from 9000
    // would give -6000, and counting the 1000 as earned would give 3,000.
    level.Data().levelBlobsProgress = 1000;
    Get<SignalBus>().Fire(SceneChangeSignal{});
    level.Data().levelBlobsProgress = 3000;
    Get<SignalBus>().Fire(SceneChangeSignal{});
    EXPECT_EQ(Get<DailyMissionsManager>().Missions().at(0)->GetProgressString(), "2,000");
}

TEST_F(SeasonMissions, AFreshRecordGetsThreeFourAndFiveMissionsOfDifferentKindsNumberedFromOne) {
    Drive(R"(save Level.json {"currentLevel": 7}
             save Season.json {"noticedSeasonId": "season_1"}
             wait 1)");
    // The three managers are different types, held by reference as their common base, so one loop
    // can check them all.
    const std::tuple<const SeasonMissionsManager&, std::string, int> periods[] = {
        {Get<DailyMissionsManager>(), "daily", 3},
        {Get<WeeklyMissionsManager>(), "weekly", 4},
        {Get<SeasonalMissionsManager>(), "seasonal", 5}};
    for (const auto& [manager, name, count] : periods) {
        // A set keeps each kind once, so its size equals the number of missions only if no kind is
        // drawn twice. It is made anew for each period, so two periods may share a kind.
        std::set<SeasonMissionType> kinds;
        std::string ids;
        for (const auto& mission : manager.Missions()) {
            kinds.insert(mission->MissionData->type);
            ids += mission->MissionData->id + " ";
        }
        EXPECT_EQ(std::ssize(kinds), count) << name;
        std::string expected;
        for (int number = 1; number <= count; ++number)
            expected += fmt::format("{}_{} ", name, number);
        // Compares the ids as one string, which checks their numbers, their order and their count
        // at once, for example "daily_1 daily_2 daily_3 ".
        EXPECT_EQ(ids, expected);
        Drive(fmt::format("expect save Season.json {}Missions.missions.length = {}", name, count));
    }
}

// Started at 12:00 UTC: the day ends at the next 06:00, the week six days after that, the season at its end date.
TEST_F(SeasonMissions, AnEndedPeriodIsMadeAnewUntilItsOwnEndAndARunningOneIsKept) {
    // The saved day ends one hour after the start and is kept with its count of 4. The saved week
    // ends at the very second of the start, which counts as over: it gets four new missions, and
    // as ids are used again, the old 5 under weekly_1 must go back to 0. The seasonal list is
    // missing and is made. The new week ends 583200 s after the start: 18 hours to the next 06:00
    // and six days more.
    Drive(R"(save Level.json {"currentLevel": 7}
             save Season.json {"noticedSeasonId": "season_1", "dailyMissions": {"missions": [{"id": "daily_1", "type": 2, "tokenReward": 2, "numberParam": 9}], "endTime": 1750856400}, "weeklyMissions": {"missions": [{"id": "weekly_1", "type": 2, "tokenReward": 2, "numberParam": 9}], "endTime": 1750852800}, "missionProgressIntMap": {"ProgressMap": {"daily_1": 4, "weekly_1": 5}}}
             wait 1
             expect save Season.json dailyMissions.endTime = 1750856400
             expect save Season.json dailyMissions.missions.length = 1
             expect save Season.json missionProgressIntMap.ProgressMap.daily_1 = 4
             expect save Season.json weeklyMissions.endTime = 1751436000
             expect save Season.json weeklyMissions.missions.length = 4
             expect save Season.json missionProgressIntMap.ProgressMap.weekly_1 = 0
             expect save Season.json seasonalMissions.endTime = 1893456000
             expect save Season.json seasonalMissions.missions.length = 5)");
    // The kept mission goes on from its saved count, not from 0.
    EXPECT_EQ(Get<DailyMissionsManager>().Missions().at(0)->GetProgressString(), "4");
    // A day's end stored in a new daily list is the next 06:00.
    Drive(R"(quit
             save Season.json {"noticedSeasonId": "season_1"}
             until scene Home
             wait 1
             expect save Season.json dailyMissions.endTime = 1750917600)");
}

TEST_F(SeasonMissions, ARerollKeepsTheIdAndPlaceAndGivesAKindThatThePeriodLacks) {
    Drive(R"(save Level.json {"currentLevel": 7}
             save Season.json {"noticedSeasonId": "season_1"}
             wait 1)");
    auto& weekly = Get<WeeklyMissionsManager>();
    ASSERT_EQ(weekly.Missions().size(), 4u);
    std::set<SeasonMissionType> kinds;
    for (const auto& mission : weekly.Missions())
        kinds.insert(mission->MissionData->type);
    EXPECT_EQ(kinds.size(), 4u);

    // Copied before the reroll, for the failure message: afterwards the mission holds its new
    // kind.
    const SeasonMissionType old = weekly.Missions()[1]->MissionData->type;
    weekly.RerollMission("weekly_2");
    // Taken after the reroll, so that it refers to the data that the mission holds now.
    const SeasonMissionData& data = *weekly.Missions()[1]->MissionData;
    EXPECT_EQ(data.id, "weekly_2");
    // The set still holds all four kinds from before, the replaced one among them. The new kind
    // must be a fifth, so neither a copy of a neighbour nor the same kind again passes.
    EXPECT_FALSE(kinds.contains(data.type)) << static_cast<int>(old);
    // The saved record must carry the new mission in the same place as the manager, or the next
    // start would bring back another list.
    EXPECT_EQ(Get<SeasonDataProcessor>().Data().weeklyMissions->missions[1]->id, "weekly_2");
}

TEST_F(SeasonMissions, TooFewKindsGiveFewerMissionsAndARerollKeepsItsMission) {
    // Below the unlock stage no mission is made yet, so the definitions can still be changed.
    Drive(R"(save Level.json {"currentLevel": 2}
             wait 1)");
    // Only the kill and the blob missions may be given.
    for (int kind = 0; kind < SeasonMissionKindCount; ++kind)
        if (kind != static_cast<int>(SeasonMissionType::KillEnemies) &&
            kind != static_cast<int>(SeasonMissionType::EarnBlobs))
            Runtime::Get<Resources>().AddFile(
                fmt::format("SeasonMissions/{}.json", SeasonMissionClassName(static_cast<SeasonMissionType>(kind))),
                fmt::format(R"({{"type": {}, "goal": "{{0}}", "stageRequirement": 99}})", kind));
    // The other kinds now ask for stage 99, so at stage 7 they cannot be given. Reaching stage 7
    // opens the season, and the missions are drawn from the changed definitions.
    Get<ILevelChanger>().ChangeLevel(7);
    Get<SignalBus>().Fire(NextStageSignal{7});
    ASSERT_TRUE(Get<SeasonAccessHandler>().CanAccessSeason().Value());

    auto& daily = Get<DailyMissionsManager>();
    // A day normally has three missions; with two kinds left the list ends at two rather than
    // repeat one.
    ASSERT_EQ(daily.Missions().size(), 2u);
    // Both kinds are already in the list, so the reroll finds none that the period lacks. It must
    // leave the mission as it is, not drop it or leave an empty place.
    const SeasonMissionType kept = daily.Missions()[0]->MissionData->type;
    daily.RerollMission("daily_1");
    EXPECT_EQ(daily.Missions()[0]->MissionData->type, kept);
    EXPECT_EQ(Get<SeasonDataProcessor>().Data().dailyMissions->missions.size(), 2u);
    Drive("expect save Season.json dailyMissions.missions.length = 2");
}

TEST_F(SeasonMissions, ABlobMissionIsCompletedAtItsCheckAndStopsCountingThere) {
    Drive(R"(save Level.json {"currentLevel": 7, "levelBlobsProgress": 100}
             save Season.json {"noticedSeasonId": "season_1", "dailyMissions": {"missions": [{"id": "daily_1", "type": 0, "tokenReward": 2, "largeNumberParam": 5000}], "endTime": 1950000000}}
             wait 1)");
    // From 100 at the start to 9100 are 9000 earned, more than the target of 5000. Nothing
    // announces the change, so the mission finds it at its next timed check, which the 6 s wait
    // covers.
    Get<LevelDataProcessor>().Data().levelBlobsProgress = 9100;
    Drive("wait 6\nexpect save Season.json dailyMissions.missions.0.status = 1");
    SeasonMission& mission = *Get<DailyMissionsManager>().Missions().at(0);
    // The count is held at the target, so it reads 5,000 and not 9,000.
    EXPECT_EQ(mission.GetProgressString(), "5,000");
    // Blobs that fall far below the starting point must not change a completed mission, even after
    // another check has had time to run.
    Get<LevelDataProcessor>().Data().levelBlobsProgress = 1;
    Drive("wait 6");
    EXPECT_EQ(mission.GetProgressString(), "5,000");
    EXPECT_EQ(mission.Progress.Value(), 1);
}

TEST_F(SeasonMissions, TheEventThatCompletesAMissionSavesItsStatusWithItsCount) {
    // A mystery-box mission of two and a pack mission of one, each one event short, and no other mission that hears
    // those events and saves the record.
    Drive(R"(save Level.json {"currentLevel": 7}
             save Season.json {"noticedSeasonId": "season_1", "dailyMissions": {"missions": [{"id": "daily_1", "type": 5, "tokenReward": 2, "numberParam": 2}, {"id": "daily_2", "type": 1, "tokenReward": 2, "numberParam": 1}], "endTime": 1950000000}, "weeklyMissions": {"missions": [{"id": "weekly_1", "type": 8, "tokenReward": 2, "numberParam": 2}], "endTime": 1950000000}, "seasonalMissions": {"missions": [{"id": "seasonal_1", "type": 8, "tokenReward": 2, "numberParam": 2}], "endTime": 1950000000}, "missionProgressIntMap": {"ProgressMap": {"daily_1": 1}}}
             wait 1)");
    // The last events of a session: nothing saves the record after them.
    Get<SignalBus>().Fire(MysteryRewardClaimedSignal{});
    Get<SignalBus>().Fire(PackOpenSignal{});
    // The count and the status must reach the file in the same save. If the record were written
    // after counting but before the status changed, it would hold a count of 2 beside a status of
    // 0.
    Drive(R"(expect save Season.json missionProgressIntMap.ProgressMap.daily_1 = 2
             expect save Season.json dailyMissions.missions.0.status = 1
             expect save Season.json dailyMissions.missions.1.status = 1)");
}

TEST_F(SeasonMissions, AKillMissionSavesTheRecordEveryFiveSecondsWithWhatOthersCountedWithoutAKill) {
    // A cast is counted but not saved; the kill mission's timer writes it, though nothing was killed.
    Drive(R"(save Level.json {"currentLevel": 7}
             save Season.json {"noticedSeasonId": "season_1", "dailyMissions": {"missions": [{"id": "daily_1", "type": 2, "tokenReward": 2, "numberParam": 5000}, {"id": "daily_2", "type": 3, "tokenReward": 3, "numberParam": 5, "stringParam": "air_strike"}], "endTime": 1950000000}, "weeklyMissions": {"missions": [], "endTime": 1950000000}, "seasonalMissions": {"missions": [], "endTime": 1950000000}, "missionProgressIntMap": {"ProgressMap": {"daily_1": 0, "daily_2": 0}}}
             wait 1)");
    // The signal carries a pointer to this config, so it has to outlive the call to Fire.
    AbilityConfig cast;
    cast.id = "air_strike";
    Get<SignalBus>().Fire(AbilityActivatedSignal{&cast});
    // The cast has been counted in memory but the file still says 0. Without this check, the 1
    // below could come from a save made by the cast itself.
    Drive("expect save Season.json missionProgressIntMap.ProgressMap.daily_2 = 0");
    Drive("wait 5\nexpect save Season.json missionProgressIntMap.ProgressMap.daily_2 = 1");
}

// Each kind hears its own events only: another ability's cast or another building's action changes nothing.
TEST_F(SeasonMissions, EachKindCountsOnlyItsOwnEvents) {
    // Puts seven missions into one daily list. A saved list is taken at its own length, not cut to
    // the three that a new day gets, so all kinds can listen at the same time.
    Drive(R"(save Level.json {"currentLevel": 7}
             save Season.json {"noticedSeasonId": "season_1", "dailyMissions": {"missions": [{"id": "tax", "type": 8, "tokenReward": 2, "numberParam": 9}, {"id": "trade", "type": 9, "tokenReward": 2, "numberParam": 9}, {"id": "transmute", "type": 10, "tokenReward": 2, "numberParam": 9}, {"id": "cast", "type": 3, "tokenReward": 2, "numberParam": 9, "stringParam": "air_strike"}, {"id": "blobs", "type": 11, "tokenReward": 2, "numberParam": 900}, {"id": "traps", "type": 6, "tokenReward": 2, "numberParam": 9}, {"id": "speed", "type": 7, "tokenReward": 2, "numberParam": 9}], "endTime": 1950000000}}
             wait 1)");
    SignalBus& signals = Get<SignalBus>();
    AbilityConfig other, own;
    other.id = "whirlwind";
    own.id = "air_strike";
    signals.Fire(AbilityActivatedSignal{&other});
    signals.Fire(AbilityActivatedSignal{&own});
    // Two actions of the central bank count for the tax mission and one of the ability lab for the
    // transmuting one. The town hall's action belongs to no mission here, and the trading mission
    // must stay at 0.
    signals.Fire(BuildingActionCompleteSignal{BuildingType::CentralBank});
    signals.Fire(BuildingActionCompleteSignal{BuildingType::CentralBank});
    signals.Fire(BuildingActionCompleteSignal{BuildingType::AbilityLab});
    signals.Fire(BuildingActionCompleteSignal{BuildingType::TownHall});
    // These signals bring amounts, which are added up: 250 + 120 = 370.
    signals.Fire(StrongholdBlobsCollectSignal{250});
    signals.Fire(StrongholdBlobsCollectSignal{120});
    // The number in a trap or speed signal is not added; each signal counts as one upgrade. Speeds
    // 2 and 3 thus give 2, not 5.
    signals.Fire(UpgradeTrapSignal{2});
    signals.Fire(UpgradeSpeedSignal{2});
    signals.Fire(UpgradeSpeedSignal{3});

    std::string counts;
    for (const auto& mission : Get<DailyMissionsManager>().Missions())
        counts += mission->MissionData->id + "=" + mission->GetProgressString() + " ";
    EXPECT_EQ(counts, "tax=2 trade=0 transmute=1 cast=1 blobs=370 traps=1 speed=2 ");
}

TEST_F(SeasonMissions, ACardMissionCountsItsOwnCardUpToItsTarget) {
    // One collected card, how many of it, and the count that the mission should then show.
    struct Case {
        const char* card;
        int quantity;
        const char* count;
    };
    // Counted from 3 of 8; the last is a quantity that a remote reward may give.
    const Case cases[] = {{"whirlwind", 9, "3"},
                          {"basic_tube", 2, "5"},
                          {"basic_tube", 6, "8"},
                          {"basic_tube", std::numeric_limits<int>::max(), "8"}};
    // From 3 of 8: another card leaves 3, two of its own give 5, and six give 9, held at 8. With
    // the largest int, 3 + quantity would overflow if it were added first and limited afterwards.
    for (const Case& row : cases) {
        Drive(R"(save Level.json {"currentLevel": 7}
                 save Season.json {"noticedSeasonId": "season_1", "dailyMissions": {"missions": [{"id": "daily_1", "type": 4, "tokenReward": 2, "numberParam": 8, "stringParam": "basic_tube"}], "endTime": 1950000000}, "missionProgressIntMap": {"ProgressMap": {"daily_1": 3}}}
                 wait 1)");
        Get<SignalBus>().Fire(CardCollectSignal{row.card, row.quantity});
        SeasonMission& mission = *Get<DailyMissionsManager>().Missions().at(0);
        EXPECT_EQ(mission.GetProgressString(), row.count) << row.card << " x" << row.quantity;
        // The progress must be full exactly when the count has reached 8, so a mission at 5 may
        // not be complete.
        EXPECT_EQ(mission.Progress.Value() >= 1, std::string_view(row.count) == "8") << row.quantity;
        // Each row needs the saved count of 3 again, so the run ends here and the next starts on a
        // fresh record.
        Drive("quit");
    }
}

TEST_F(SeasonMissions, AFinishedMissionPaysOnceAndAnUnfinishedOneNothing) {
    // daily_1 has no status on record but a count that already meets its target, so loading it has
    // to complete it. daily_2 has no count and needs two events.
    Drive(R"(save Level.json {"currentLevel": 7}
             save Season.json {"ownedTokens": 1, "noticedSeasonId": "season_1", "dailyMissions": {"missions": [{"id": "daily_1", "type": 1, "tokenReward": 3, "numberParam": 1}, {"id": "daily_2", "type": 5, "tokenReward": 4, "numberParam": 2}], "endTime": 1950000000}, "missionProgressIntMap": {"ProgressMap": {"daily_1": 1}}}
             wait 1)");
    const auto& missions = Get<DailyMissionsManager>().Missions();
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0]->MissionData->status, SeasonMissionStatus::Completed);
    // A target of one has a wording of its own, without a number.
    EXPECT_EQ(missions[0]->GetGoalString(), "Open a card pack");
    // Completed as it was loaded, it counts no more.
    Get<SignalBus>().Fire(PackOpenSignal{});
    EXPECT_EQ(missions[0]->GetProgressString(), "1");

    // Claims the unfinished mission first, then the finished one twice, each time doubled. Only
    // the first claim of daily_1 pays: 1 + 2 * 3 = 7. A second payment would make 13, and the
    // unfinished mission would add 8.
    missions[1]->CollectReward(true);
    missions[0]->CollectReward(true);
    missions[0]->CollectReward(true);
    Drive("expect save Season.json ownedTokens = 7\nexpect save Season.json dailyMissions.missions.0.status = 2");
    EXPECT_EQ(missions[1]->MissionData->status, SeasonMissionStatus::Ongoing);
}

// Doubling 2147483647 already overflows an int, and so does adding it to the 5 tokens held, so
// both steps must stop at the largest int. The second mission is paid into a full purse and must
// still be marked as claimed, or it would wait forever.
TEST_F(SeasonMissions, ADoubledClaimOfAHugeRewardHoldsTheMostTokens) {
    Drive(R"(save Level.json {"currentLevel": 7}
             save Season.json {"ownedTokens": 5, "noticedSeasonId": "season_1", "dailyMissions": {"missions": [{"id": "daily_1", "type": 1, "status": 1, "tokenReward": 2147483647, "numberParam": 1}, {"id": "daily_2", "type": 5, "status": 1, "tokenReward": 2147483647, "numberParam": 1}], "endTime": 1950000000}, "missionProgressIntMap": {"ProgressMap": {"daily_1": 1, "daily_2": 1}}}
             config product_popups_enabled false
             until control seasonButton
             wait 1
             tap seasonButton
             wait 1
             set ads watch
             tap dailyDoubleClaimButton
             wait 1
             expect save Season.json ownedTokens = 2147483647
             expect save Season.json dailyMissions.missions.1.status = 2)");
}

// Two finished daily missions of a list of two: an ad that is closed early pays nothing, the claim pays both, and once
// every mission is claimed the list offers a new set in place of its claim buttons.
TEST_F(SeasonMissions, AListWhoseMissionsAreAllClaimedOffersANewSet) {
    // Both missions are complete as loaded. The closed ad leaves 25 tokens and status 1, so the
    // reward is still there for the plain claim, which pays 25 + 2 + 3 = 30 without doubling. The
    // new set has the usual three missions, not the two of the saved list.
    Drive(R"(save Level.json {"currentLevel": 7}
             save Season.json {"ownedTokens": 25, "noticedSeasonId": "season_1", "dailyMissions": {"missions": [{"id": "daily_1", "type": 1, "tokenReward": 2, "numberParam": 1}, {"id": "daily_2", "type": 5, "tokenReward": 3, "numberParam": 2}], "endTime": 1950000000}, "missionProgressIntMap": {"ProgressMap": {"daily_1": 1, "daily_2": 2}}}
             config product_popups_enabled false
             until control seasonButton
             wait 1
             tap seasonButton
             wait 1
             expect control dailyClaimButton
             expect not control dailyRefreshButton
             set ads close
             tap dailyDoubleClaimButton
             wait 1
             expect save Season.json ownedTokens = 25
             expect save Season.json dailyMissions.missions.0.status = 1
             tap dailyClaimButton
             wait 2
             expect save Season.json ownedTokens = 30
             expect not control dailyClaimButton
             expect control dailyRefreshButton
             tap dailyRefreshButton
             wait 1
             expect not control dailyRefreshButton
             expect save Season.json dailyMissions.missions.length = 3)");
    // The new missions use the ids daily_1 and daily_2 again, which had counts of 1 and 2. Had
    // those counts been left in the record, a new mission with a small target could be complete
    // before it began.
    for (const auto& mission : Get<DailyMissionsManager>().Missions())
        EXPECT_EQ(mission->MissionData->status, SeasonMissionStatus::Ongoing) << mission->MissionData->id;
}

TEST_F(SeasonMissions, EachKindDrawsTheTargetsAndTokensOfItsPeriod) {
    using Pairs = std::set<std::pair<int, int>>;
    // For each kind, the pairs of target and token reward that may be drawn, with one set for each
    // value of the period type, in the order 0, 1, 2.
    struct Case {
        SeasonMissionType kind;
        std::array<Pairs, 3> byPeriod;
    };
    using enum SeasonMissionType;
    // The first row, for example, says that a blob mission of period 0 asks for 5000, 10000 or
    // 25000 blobs and pays 2, 3 or 4 tokens. A higher target may pay the same as a lower one, so
    // the pairs are compared and not the tokens alone.
    const Case cases[] = {
        {EarnBlobs,
         {Pairs{{5000, 2}, {10000, 3}, {25000, 4}}, Pairs{{15000, 6}, {30000, 9}, {75000, 12}},
          Pairs{{75000, 12}, {150000, 12}, {375000, 12}}}},
        {OpenPacks, {Pairs{{1, 2}, {2, 3}, {4, 4}}, Pairs{{2, 4}, {4, 6}, {8, 8}}, Pairs{{4, 8}, {8, 12}, {8, 16}}}},
        {KillEnemies,
         {Pairs{{2500, 2}, {5000, 4}, {10000, 5}}, Pairs{{5000, 4}, {10000, 8}, {20000, 10}}, Pairs{{100000, 12}}}},
        {CastAbility, {Pairs{{5, 3}, {10, 3}}, Pairs{{25, 6}, {40, 6}}, Pairs{{100, 15}}}},
        {OpenMysteryBox,
         {Pairs{{2, 2}, {3, 3}, {4, 4}}, Pairs{{4, 4}, {6, 6}, {8, 8}}, Pairs{{6, 6}, {9, 9}, {12, 12}}}},
        {AddTraps, {Pairs{{2, 2}, {3, 3}, {4, 4}}, Pairs{{4, 4}, {6, 6}, {8, 8}}, Pairs{{24, 12}}}},
        {UpgradeTrapSpeed,
         {Pairs{{3, 2}, {4, 3}, {6, 4}}, Pairs{{6, 4}, {8, 6}, {12, 8}}, Pairs{{15, 10}, {20, 12}, {30, 12}}}},
        {CollectTax, {Pairs{{2, 2}, {3, 3}, {5, 4}}, Pairs{{4, 4}, {6, 6}, {10, 8}}, Pairs{{6, 6}, {9, 9}, {15, 12}}}},
        {TradeCards, {Pairs{{2, 2}, {3, 3}, {5, 4}}, Pairs{{4, 4}, {6, 6}, {10, 8}}, Pairs{{6, 6}, {9, 9}, {15, 12}}}},
        {TransmuteCards,
         {Pairs{{2, 2}, {3, 3}, {5, 4}}, Pairs{{4, 4}, {6, 6}, {10, 8}}, Pairs{{6, 6}, {9, 9}, {15, 12}}}},
        {StrongholdCollectBlobs,
         {Pairs{{500, 2}, {1000, 3}, {1500, 4}}, Pairs{{1500, 6}, {3000, 9}, {4500, 12}},
          Pairs{{3000, 12}, {6000, 12}, {9000, 12}}}},
    };
    Drive("wait 1");
    auto& factory = Get<SeasonMissionFactory>();
    for (const Case& row : cases)
        for (int period = 0; period < 3; ++period) {
            // Collects the different pairs of 120 draws. The comparison below is for equal sets,
            // so it fails on a pair that should not exist as well as on one that never came up.
            // With three equally likely pairs, the chance that 120 draws miss one is far below one
            // in a billion.
            Pairs drawn;
            for (int draw = 0; draw < 120; ++draw) {
                const auto data = factory.Create(row.kind)->GenerateMissionData(
                    "drawn", static_cast<SeasonMissionPeriodType>(period));
                // Kinds that count single things keep their target in numberParam. EarnBlobs
                // leaves that at 0 and uses largeNumberParam, so 0 means that the target is in the
                // other field.
                const int target = data->numberParam > 0 ? data->numberParam : data->largeNumberParam.ToInt();
                drawn.emplace(target, data->tokenReward);
            }
            EXPECT_EQ(drawn, row.byPeriod[period]) << SeasonMissionClassName(row.kind) << " in period " << period;
        }
}

// The reroll menu slides 15 up into place over 0.2 s while it fades in over 0.15 s, and back the same way; a reroll
// swells the row to 1.15 and back over 0.2 s each way.
TEST_F(SeasonMissions, TheRerollMenuSlidesAndFadesAndARerollSwellsTheRow) {
    Open(R"(<Rect template="Home/Season/MissionRow" name="row"/>)");
    auto& row = Find<SeasonMissionView>("row");
    // The row is opened from its template without a mission behind it, so its state is set by
    // hand.
    row.SetStatusView(SeasonMissionStatus::Ongoing);
    SceneObject& menu = row.settings.rerollView->Object();
    // Here y grows downwards: the closed menu rests at 15 and the open one at 0, so sliding up
    // into place lowers the value.
    const auto y = [&menu] { return menu.LocalPosition().y; };
    const auto alpha = [&row] { return row.settings.rerollView->Alpha(); };

    // 0.1 s is halfway through the slide, so the menu must be strictly between its two ends. A
    // menu that jumped into place would fail here.
    Drive("tap rerollMenuButton\nwait 0.1");
    EXPECT_GT(y(), 0);
    EXPECT_LT(y(), 15);
    EXPECT_GT(alpha(), 0);
    // 0.25 s in total is past both the slide and the fade, so the end values must hold. The button
    // that opened the menu is hidden as long as the menu is open.
    Drive("wait 0.15");
    EXPECT_NEAR(y(), 0, 1e-3);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_FALSE(row.settings.rerollMenuButton->Object().IsActive());

    // Closing runs the same way back, to y 15 and alpha 0, and brings the button back so that the
    // menu can be opened again.
    row.HideRerollView();
    Drive("wait 0.25");
    EXPECT_NEAR(y(), 15, 1e-3);
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_TRUE(row.settings.rerollMenuButton->Object().IsActive());

    row.ShowRerollEffect();
    // The swelling peaks after 0.2 s. The tolerance of 0.02 allows for a frame that falls just
    // beside the peak.
    Drive("wait 0.2");
    EXPECT_NEAR(row.Object().LocalScale().x, 1.15f, 0.02f);
    // 0.45 s are past the full 0.4 s of the effect, and the scale must be back at 1, so that
    // repeated rerolls do not make the row grow.
    Drive("wait 0.25");
    EXPECT_FLOAT_EQ(row.Object().LocalScale().x, 1);
}

} // namespace

} // namespace Velkor
