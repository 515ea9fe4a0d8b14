/*
 * Runs the game through short text scripts and checks the zombie event from its first sight to its
 * summary: dates, stages, joining, repair, upgrades, rewards and the pages that show them. A test
 * first calls Launch, which hands over the event's configuration and writes the save files, then
 * ClockAt to move the wall clock into or around the event. After that it acts either on the
 * resolved game objects or by tapping named controls. Results are read back from the live record,
 * from the saved files and from the screen. The last two tests leave the scripted configuration
 * aside and look at the calendar that ships with the game.
 */
#include "Engine/Core/TimeHolds.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Game/Core/Database/BonusDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/ZombieDataProcessor.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Zombie/Event/ZombieOutbreakEvent.h"
#include "Game/Zombie/Home/ZombieOutbreakPresenter.h"
#include "Game/Zombie/Level/ZombieWaves.h"
#include "Platform/Local/LocalEventCalendar.h"
#include "Support/GameTest.h"
#include "Support/TemporaryFolder.h"

#include <fstream>

namespace Velkor {
namespace {

// In seconds, like the Unix times it is added to.
constexpr uint64_t Day = 86400;
/// Two days after the tests' start.
constexpr uint64_t Start = static_cast<uint64_t>(TestStartTime) + 2 * Day;

// Builds one script command on a single line. Doubled braces come out of the formatter as single
// ones, while the rewards text is an argument and so keeps its braces as written. The event lasts
// 3 days and a repair 30 minutes, which the repair test sees as 1800 seconds.
std::string EventConfig(std::string_view rewards = R"([{"gold": 150, "skipads": 3}, {"gold": 350, "gatex2": -1}, )"
                                                   R"({"gold": 800, "double_earnings": 2}])") {
    return fmt::format(R"(config zombie_event_data {{"event_id": "run_7", "reveal_stage": 3, "unlock_stage": 5, )"
                       R"("duration": 3, "repair_duration": 30, "start_date": {}, "completion_rewards": {}}})",
                       Start, rewards);
}

// Lets a plain test body start the awaited call and look at its outcome later. The pointed-to
// optional is written when the call finishes, so it has to outlive the coroutine, and it stays
// empty until then.
Task AwaitRepairSkip(Owner&, ZombieOutbreakEvent& event, std::optional<bool>* result) {
    *result = co_await event.SkipBaseRepairAsync();
}

class ZombieEvent : public GameTest {
protected:
    // The configuration goes in before the saves, and the short wait lets the game take them up.
    // Empty rewards mean the default three of EventConfig.
    void Launch(int stage, std::string_view zombie = "{}", std::string_view rewards = {}) {
        Drive(rewards.empty() ? EventConfig() : EventConfig(rewards));
        std::string record(zombie);
        // A script command ends at a line break, so a record written over several source lines is
        // flattened first. The rewards are not flattened, which is why callers join them from
        // one-line pieces.
        std::ranges::replace(record, '\n', ' ');
        Drive(fmt::format("save Level.json {{\"currentLevel\": {}}}\nsave ZombieOutbreak.json {}\nwait 0.1", stage,
                          record));
    }

    // Both accessors return live objects, so a test that changes or reads them sees the current
    // state without a reload.
    ZombieOutbreakEvent& Event() { return Get<ZombieOutbreakEvent>(); }
    ZombieOutbreakData& Record() { return Get<ZombieDataProcessor>().Data(); }

    /// Moves the wall clock to that second.
    void ClockAt(uint64_t when) { Drive(fmt::format("clock {}", static_cast<double>(when) - Time::UnixNow())); }
};

TEST_F(ZombieEvent, IsSeenADayAheadEnteredAtItsStartAndEndsAfterItsLastSecond) {
    Launch(5);
    // One instant together with the three answers expected then.
    struct Moment {
        uint64_t at;
        bool view, participate, ended;
    };
    // Both borders are exact to the second: the event shows from 86400 s before its start, not
    // 86401, and the last second, Start + 3 days, still belongs to it. Seeing and entering stay
    // true after the end, so callers need IsEventEnded as a separate question.
    for (const Moment moment : {Moment{Start - Day - 1, false, false, false}, Moment{Start - Day, true, false, false},
                                Moment{Start, true, true, false}, Moment{Start + 3 * Day, true, true, false},
                                Moment{Start + 3 * Day + 1, true, true, true}}) {
        ClockAt(moment.at);
        // The times are unsigned, so a moment before Start wraps round; the cast turns it back
        // into a readable negative such as -86401.
        SCOPED_TRACE(static_cast<int64_t>(moment.at - Start));
        EXPECT_EQ(Event().CanViewEvent(), moment.view);
        EXPECT_EQ(Event().CanParticipateEvent(), moment.participate);
        EXPECT_EQ(Event().IsEventEnded(), moment.ended);
    }
    EXPECT_EQ(Event().EndDate(), Start + 3 * Day);
}

TEST_F(ZombieEvent, TheStagesDecideWhoSeesItAndWhoMayEnter) {
    Launch(2);
    ClockAt(Start);
    // A reference into the player's data: assigning to it moves the player on, and the event has
    // to answer from the new value at once.
    auto& stage = Get<LevelDataProcessor>().Data().currentLevel;
    EXPECT_FALSE(Event().CanViewEvent());
    // Stage 3 is the configured reveal_stage and 5 the unlock_stage, so at 3 the player may look
    // but not enter.
    stage = 3;
    EXPECT_TRUE(Event().CanViewEvent());
    EXPECT_FALSE(Event().CanParticipateEvent());
    EXPECT_FALSE(Event().IsStageConditionMet());
    stage = 5;
    EXPECT_TRUE(Event().CanParticipateEvent());
    EXPECT_EQ(Event().StageRequirement(), 5);
}

TEST_F(ZombieEvent, WithoutARecordItIsHiddenAndCountsAsEnded) {
    // Level 40 satisfies the stage condition, as the last check confirms, so it must be the
    // missing configuration that hides the event.
    Drive(R"(config zombie_event_data {"event_id": "", "start_date": 0}
             save Level.json {"currentLevel": 40}
             wait 0.1)");
    EXPECT_FALSE(Event().IsConfigured());
    EXPECT_FALSE(Event().CanViewEvent());
    EXPECT_TRUE(Event().IsEventEnded());
    EXPECT_TRUE(Event().IsStageConditionMet());
}

TEST_F(ZombieEvent, JoiningAgainStartsAfreshButKeepsTheBase) {
    // The record belongs to another run, run_6, while the configuration announces run_7. Every
    // field starts with a telling value, so that a reset can be told from a field left alone.
    Launch(5, R"({"currentStage": 4, "baseHealthLevel": 6, "baseRepairDate": 77, "isClaimedReward2": true,
                  "totalMeatCollected": 90, "eventId": "run_6"})");
    ClockAt(Start);
    int joins = 0;
    // Subscribed before joining, since the signal is counted as it is fired.
    Get<SignalBus>().Subscribe<ZombieEventJoinSignal>(owner, [&] { ++joins; });

    Event().JoinEvent();
    Drive("until scene EventPreview 5");
    EXPECT_EQ(joins, 1);
    // The stage returns to 1 and the claim flag to false, while the base's level 6 and its repair
    // date 77 are carried over into the new run.
    Drive("expect save ZombieOutbreak.json eventId = \"run_7\"\n"
          "expect save ZombieOutbreak.json currentStage = 1\n"
          "expect save ZombieOutbreak.json isClaimedReward2 = false\n"
          "expect save ZombieOutbreak.json baseHealthLevel = 6\n"
          "expect save ZombieOutbreak.json baseRepairDate = 77");
    EXPECT_EQ(Record().totalMeatCollected, LargeNumber(0));
}

TEST_F(ZombieEvent, TheIntroductionBringsInItsPanelsOneAfterAnotherAndThenTheWayOn) {
    Launch(5);
    ClockAt(Start);
    Event().JoinEvent();
    const Scenes& scenes = Runtime::Get<Scenes>();
    // Steps about a frame at a time, for at most 60 steps or 0.96 s, so that the checks begin as
    // soon as the scene is open. A longer wait would use up part of the animation being measured.
    for (int frame = 0; frame < 60 && scenes.OpenName() != "EventPreview"; ++frame)
        Drive("wait 0.016");
    ASSERT_EQ(scenes.OpenName(), "EventPreview");
    const std::span<SceneObject* const> panels = scenes.SceneRoot()->Find("zombiePreviewPanels")->Children();
    ASSERT_EQ(panels.size(), 3u);
    const SceneObject& button = *scenes.SceneRoot()->Find("zombiePreviewContinue");
    const auto scale = [](const SceneObject& object) { return object.LocalScale().x; };
    const auto alpha = [](const SceneObject& panel) { return panel.Require<CanvasGroup>().Alpha(); };

    // Each pops 1.25 s after the one before, and fades in a second after its pop.
    EXPECT_EQ(scale(*panels[1]), 0);
    EXPECT_EQ(alpha(*panels[2]), 0);
    // Counting from the first pop, the second panel pops at 1.25 s and is at full size by 2 s, but
    // its fade is not due until 2.25 s. The third pops at 2.5 s and is still at zero.
    Drive("wait 2");
    EXPECT_EQ(scale(*panels[1]), 1);
    EXPECT_GT(alpha(*panels[0]), 0);
    EXPECT_EQ(alpha(*panels[1]), 0);
    EXPECT_EQ(scale(*panels[2]), 0);
    EXPECT_EQ(scale(button), 0);
    // Now at about 3.6 s: the third panel's fade began at 3.5 s, and the button is still held
    // back.
    Drive("wait 1.6");
    EXPECT_GT(alpha(*panels[2]), 0);
    EXPECT_EQ(scale(button), 0);
    // At about 4.2 s the button has begun to grow, so the player can go on only after the last
    // panel has started to show.
    Drive("wait 0.6");
    EXPECT_GT(scale(button), 0);
}

TEST_F(ZombieEvent, ALostStageRepairsTheBaseUntilAnAdSkipsIt) {
    Launch(5, R"({"eventId": "run_7"})");
    ClockAt(Start + 100);
    // Fired on the application's bus, without playing a level. The repair ends 30 * 60 = 1800 s
    // after the moment of the loss.
    Get<SignalBus>().Fire(ZombieStageFailedSignal{2});
    Drive(fmt::format("expect save ZombieOutbreak.json baseRepairDate = {}", Start + 100 + 1800));

    // An ad closed early yields false and must leave the repair date as it was.
    Drive("set ads close");
    std::optional<bool> skipped;
    AwaitRepairSkip(owner, Event(), &skipped);
    Drive("wait 2");
    EXPECT_EQ(skipped, false);
    EXPECT_EQ(Record().baseRepairDate, Start + 100 + 1800);

    Drive("set ads watch");
    // Cleared so that the value checked below can come only from the second attempt.
    skipped.reset();
    AwaitRepairSkip(owner, Event(), &skipped);
    Drive("wait 2");
    EXPECT_EQ(skipped, true);
    // A date of 0 is how the record says that no repair is running.
    Drive("expect save ZombieOutbreak.json baseRepairDate = 0");
}

TEST_F(ZombieEvent, TheStageStandsStillWhileTheLeavePopupAsks) {
    Launch(5, R"({"eventId": "run_7", "currentStage": 2})");
    ClockAt(Start + 100);
    // The tutorials are marked complete while the game is down, so that none stands between the
    // player and the buttons tapped here. The script ends with the leave popup open.
    Drive(R"(quit
             save TutorialData.json {"zombieTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true, "strongholdTownHallTutorialComplete": true, "stageChallengeTutorialStep": 2}
             quiet
             until scene Home
             wait 1
             tap zombieEventButton
             until control zombiePlayButton 5
             wait 1
             tap zombiePlayButton
             until scene ZombieGameplay 10
             wait 2
             tap homeButton)");
    const auto& threat = Get<ThreatLevelController>();
    // Compared exactly after five seconds: the slightest growth of the threat behind the popup
    // would fail the test.
    const float asked = threat.ThreatLevel();
    Drive("wait 5\nexpect control leaveButton");
    EXPECT_EQ(threat.ThreatLevel(), asked);

    // Staying in the level releases the hold, and the threat grows again from where it stood.
    Drive("tap cancelButton\nwait 1");
    EXPECT_GT(threat.ThreatLevel(), asked);
    EXPECT_FALSE(TimeHolds::IsHeld());

    // The back key asks too; leaving keeps the stage still behind the loading screen, and not the home screen.
    Drive("back\nwait 0.5\ntap leaveButton\nwait 0.2");
    EXPECT_TRUE(TimeHolds::IsHeld());
    // The hold has to end with the loading, otherwise the home screen would stand still too.
    Drive("until scene Home 5");
    EXPECT_FALSE(TimeHolds::IsHeld());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Record().totalGoldCollected, 0);
}

TEST_F(ZombieEvent, TheBaseIsBoughtWithGoldOrNotAtAll) {
    // The step from level 13 costs 100 gold, so 150 pays for one upgrade and leaves 50. The second
    // attempt is refused, and neither the level nor the gold may change.
    Launch(5, R"({"baseHealthLevel": 13})");
    auto& player = Get<PlayerDataProcessor>();
    player.AddGold(150);
    EXPECT_TRUE(Event().TryUpgradeBase());
    EXPECT_EQ(player.Gold().Value(), LargeNumber(50));
    EXPECT_FALSE(Event().TryUpgradeBase());
    EXPECT_EQ(Record().baseHealthLevel, 14);
    Drive("expect save ZombieOutbreak.json baseHealthLevel = 14\nexpect save Player.json goldAmount = 50");
}

TEST_F(ZombieEvent, EachStageOpensItsRewardWhichIsClaimedOnce) {
    // At stage 3 the two stages before it are done, which opens rewards 0 and 1. Index 2 waits for
    // stage 4, and index 3 lies past the last reward and is refused as well.
    Launch(5, R"({"eventId": "run_7", "currentStage": 3})");
    auto& rewards = Get<ZombieOutbreakRewardHandler>();
    EXPECT_TRUE(rewards.CanClaim(0));
    EXPECT_TRUE(rewards.CanClaim(1));
    EXPECT_FALSE(rewards.CanClaim(2));
    EXPECT_FALSE(rewards.CanClaim(3));

    // Indices count from 0 but the saved flags from 1, so index 1 becomes isClaimedReward2. The
    // two claims add 150 + 350 = 500 gold and 3 tickets.
    rewards.ClaimReward(0);
    rewards.ClaimReward(1);
    EXPECT_TRUE(rewards.IsClaimed(0));
    EXPECT_FALSE(rewards.CanClaim(0));
    EXPECT_EQ(Get<PlayerDataProcessor>().Gold().Value(), LargeNumber(500));
    Drive("expect save Player.json skipAdsAmount = 3\n"
          "expect save ZombieOutbreak.json isClaimedReward2 = true\n"
          "expect save ZombieOutbreak.json isClaimedReward3 = false");
    // The second reward's gatex2 of -1 is stored as a bonus without an end.
    EXPECT_EQ(Get<BonusDataProcessor>().Data().GateX2ExpiryDate, BonusData::Forever);
}

/// From a running game to the event's page at Home, past the tutorials that would stand in the way.
constexpr const char* ToThePage = R"(quit
             save TutorialData.json {"upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true, "strongholdTownHallTutorialComplete": true, "stageChallengeTutorialStep": 2}
             quiet
             until scene Home
             wait 1
             tap zombieEventButton)";

TEST_F(ZombieEvent, TheClaimPopupWritesEveryDigitOfItsReward) {
    // Stage 2 opens the first reward, whose button is zombieReward1Button. Its amounts are long
    // enough to show digit grouping as well as any shortening.
    Launch(5, R"({"eventId": "run_7", "currentStage": 2})",
           R"([{"gold": 1234567890, "skipads": 1200}, {"gold": 1}, )"
           R"({"gold": 1}])");
    ClockAt(Start + 100);
    Drive(std::string(ToThePage) + R"(
             until control zombieReward1Button 5
             wait 1
             tap zombieReward1Button
             until control zombieClaimButton 5
             expect text "1,234,567,890"
             expect text "1,200")");
}

// The claim popup fades in over 0.5 s; after 0.5 s its gold, its tickets and then its button pop in, 0.33 s each.
TEST_F(ZombieEvent, TheClaimPopupPopsItsLinesInOneAfterAnother) {
    Launch(5, R"({"eventId": "run_7", "currentStage": 2})",
           R"([{"gold": 150, "skipads": 2}, {"gold": 1}, {"gold": 1}])");
    ClockAt(Start + 100);
    // The script stops at the tap with no wait after it, so the popup is watched from the start of
    // its animation.
    Drive(std::string(ToThePage) + R"(
             until control zombieReward1Button 5
             wait 1
             tap zombieReward1Button)");
    // The popup is reached from one of its own lines upwards, through the parents to the view that
    // holds the canvas group.
    const CanvasGroup& popup = *Runtime::Get<Scenes>()
                                    .SceneRoot()
                                    ->Find("zombieRewardGold")
                                    ->GetComponentInParents<ZombiesRewardPopupView>()
                                    ->canvasGroup;
    ExpectLinesPopInTurn(popup, {"zombieRewardGold", "zombieRewardTickets", "zombieClaimButton"});
}

// A saved level may be any int: at the largest the page names the next one and nothing more is sold.
TEST_F(ZombieEvent, ABaseAtTheLargestLevelIsShownAndKeptThere) {
    Launch(5, R"({"eventId": "run_7", "baseHealthLevel": 2147483647})");
    ClockAt(Start + 100);
    Get<PlayerDataProcessor>().AddGold(150);
    // Refused although there is gold to spend: one level more would overflow an int. The page's
    // 2147483648 therefore has to be computed in a wider type.
    EXPECT_FALSE(Event().TryUpgradeBase());
    EXPECT_EQ(Record().baseHealthLevel, std::numeric_limits<int>::max());
    EXPECT_EQ(Get<PlayerDataProcessor>().Gold().Value(), LargeNumber(150));
    Drive(std::string(ToThePage) + R"(
             until control zombiePlayButton 5
             expect text "Base Lv.2147483648"
             expect save ZombieOutbreak.json baseHealthLevel = 2147483647)");
}

TEST_F(ZombieEvent, ThePageCountsDownToTheEndInItsTwoLargestUnits) {
    Launch(5, R"({"eventId": "run_7"})");
    const uint64_t end = Start + 3 * Day;
    // The extra 40 seconds leave room for the walk to the page, so the label still reads 5h 2m
    // when it is checked.
    ClockAt(end - (5 * 3600 + 2 * 60 + 40));
    Drive(std::string(ToThePage) + "\nuntil control zombiePlayButton 5");
    const auto& label = Runtime::Get<Scenes>().SceneRoot()->Find("zombieEventEndLabel")->Require<Label>();
    EXPECT_EQ(label.Text(), "5h 2m");

    // Set to exactly 40 minutes before the end; a tenth of a second later less than that remains,
    // hence 39 minutes and some seconds.
    ClockAt(end - 40 * 60);
    Drive("wait 0.1");
    EXPECT_TRUE(label.Text().starts_with("39m ")) << label.Text();
    // At the last second nothing remains to count, so the label shows dashes even though
    // IsEventEnded is still false at this moment.
    ClockAt(end);
    Drive("wait 0.1");
    EXPECT_EQ(label.Text(), "---");
}

TEST_F(ZombieEvent, ARewardThatIsNotConfiguredIsRefusedBeforeAnythingIsMarked) {
    Launch(5, R"({"eventId": "run_7", "currentStage": 4})", R"([{"gold": 150}, {"gold": 350}])");
    auto& rewards = Get<ZombieOutbreakRewardHandler>();
    // Stage 4 opens index 2, but only two rewards are configured. The claim logs the one-based
    // number 3 and leaves the flag unset, so the reward can still be claimed.
    rewards.ClaimReward(2);
    EXPECT_FALSE(rewards.IsClaimed(2));
    EXPECT_TRUE(rewards.CanClaim(2));
    EXPECT_EQ(Get<PlayerDataProcessor>().Gold().Value(), LargeNumber(0));
    Drive("expect log \"no reward 3\"");
}

// A record short of rewards: the tile of the missing one has nothing to open, claimable or not.
TEST_F(ZombieEvent, ATileWhoseRewardIsNotConfiguredOpensNothing) {
    // At stage 2 the third reward is not yet open, at stage 4 it is; the tap has to end the same
    // way in both.
    for (const int stage : {2, 4}) {
        SCOPED_TRACE(stage);
        Launch(5, fmt::format(R"({{"eventId": "run_7", "currentStage": {}}})", stage),
               R"([{"gold": 150}, {"gold": 350}])");
        ClockAt(Start + 100);
        Drive(std::string(ToThePage) + R"(
                 until control zombieReward3Button 5
                 wait 1
                 tap zombieReward3Button
                 wait 1
                 expect log "no reward 3"
                 expect not control zombieClaimButton
                 expect control zombiePlayButton)");
        EXPECT_FALSE(Get<ZombieOutbreakRewardHandler>().IsClaimed(2));
        // Ends this run so that the next pass launches from its own record.
        Drive("quit");
    }
}

// Back from the level after the end, the page that the level asked for gives way to the summary, which stands alone.
TEST_F(ZombieEvent, BackFromTheLevelAfterTheEndTheSummaryStandsAlone) {
    Launch(5, R"({"eventId": "run_7", "currentStage": 2, "totalMeatCollected": 420, "totalGoldCollected": 95})");
    ClockAt(Start + 100);
    Drive(std::string(ToThePage) + "\nuntil control zombiePlayButton 5\ntap zombieCloseButton\nwait 1");
    // One second past the last one, the first at which the event counts as ended.
    ClockAt(Start + 3 * Day + 1);
    // Asks for Home with the same setting that makes the event page open by itself, so the page
    // and the summary compete. The missing "Base Lv." text shows that the page gave way.
    Get<ISceneLoader>().LoadScene(GameScene::Home, [](Container& scene) {
        scene.BindValue(ZombieOutbreakPresenter::SceneSettings{.ShowPopupOnStart = true});
    });
    Drive(R"(until text "OUTBREAK OVER" 5
             wait 1
             expect text "420"
             expect not text "Base Lv."
             expect save ZombieOutbreak.json eventId = "")");
}

// The desktop game's own calendar: a week of event in every two, which a player meets without any network.
TEST_F(ZombieEvent, TheLocalCalendarServesARunningOrComingEventAllYear) {
    Drive("wait 0.1");
    const LocalEventCalendar& calendar = *Asset<LocalEventCalendar>(LocalEventCalendar::Path);
    const uint64_t from = 1'798'761'600; // 2027-01-01
    int runningDays = 0;
    std::set<std::string> ids;
    // Samples four times a day for 365 days, 1460 moments in all.
    for (uint64_t now = from; now < from + 365 * Day; now += Day / 4) {
        const std::optional<std::string> text = calendar.Find("zombie_event_data", now);
        ASSERT_TRUE(text);
        ZombieOutbreakConfig config;
        ReadJson(config, Json::Parse(*text), "calendar");
        config.Check();
        // Keeps a day's subtraction from the unsigned start date from wrapping below zero.
        ASSERT_GE(config.StartDate, Day);
        // The next event may be served up to a day before it starts, which is as early as the
        // event can be seen.
        ASSERT_LE(config.StartDate, now + Day);
        ASSERT_LE(config.RevealStage, config.UnlockStage);
        ASSERT_EQ(config.CompletionRewards.size(), 3u);
        // The length in seconds has to fit a signed 32-bit integer.
        ASSERT_LT(static_cast<uint64_t>(config.Duration) * Day, uint64_t{1} << 31);
        ASSERT_NEAR(config.RepairDuration, 30, 10);
        // Adds 1 for each sample inside the event, both borders included, so the sum counts
        // quarter days and is divided by 4 below.
        runningDays += now >= config.StartDate && now <= config.StartDate + config.Duration * Day;
        ids.insert(config.Id);
    }
    EXPECT_NEAR(runningDays / 4.0, 365 / 2.0, 8);
    // 365 days hold 26 whole fortnights, and each of them needs an id of its own.
    EXPECT_GE(ids.size(), 26u);
    EXPECT_FALSE(calendar.Find("season_config", from));
}

TEST(ZombieEventCalendar, ServesTheEventWithoutANetworkAndGivesWayToAFetchedConfiguration) {
    const double dayIntoARun = 1'798'538'400; // 2026-12-29 10:00
    for (const bool fetched : {false, true}) {
        SCOPED_TRACE(fetched);
        // Declared before the driver, so it is destroyed after it and the file outlasts the game
        // that reads it. A new folder for each pass keeps the two apart.
        TemporaryFolder folder;
        Playthrough::Options options{.runtime = {.startTime = dayIntoARun, .utcOffset = 0, .echoLogFrom = {}}};
        if (fetched) {
            options.launch.remoteConfig = folder.Path() + "/remote.json";
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the driver starts. It holds no event at all, and still the local calendar
            // must no longer be used.
            std::ofstream(options.launch.remoteConfig) << R"({"skipads_promo_level": 6})";
        }
        Driver driver(options);
        // RunJourney answers with an empty string when nothing went wrong; comparing against it
        // prints the message otherwise.
        ASSERT_EQ(driver.RunJourney("save Level.json {\"currentLevel\": 14}\nwait 1"), "");
        const auto& event = Runtime::Get<Scenes>().ProjectRoot()->GetContainer().Resolve<ZombieOutbreakEvent>();
        EXPECT_EQ(event.CanViewEvent(), !fetched);
        EXPECT_EQ(event.EventConfig().Id, fetched ? "none" : "zombie_outbreak_26");
        EXPECT_EQ(driver.RunJourney(""), "");
    }
}

} // namespace
} // namespace Velkor
