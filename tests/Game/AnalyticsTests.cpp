/*
 * Drives the analytics services through gameplay signals and checks the lines they leave in a
 * local log on an in-memory disk. The fixture binds the local services and the analytics
 * installers, a test fires signals on the bus, frames are run by hand, and the log is read back by
 * prefix. Saved files outlive a second start within one test, which is how behaviour across runs
 * is checked. Clear the log before the step under test, or lines from earlier steps end up in the
 * comparison. The later tests cover attribution events on top of the same fixture, and the log
 * writer without it.
 */
#include "Game/Core/CardSystem/AbilityConfig.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/AnalyticsDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/RemoteConfig/RemoteConfigManager.h"
#include "Game/Core/SeasonSystem/SeasonMissionData.h"
#include "Game/Core/Signals/CardSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Services/Advertisement/AdImpressionWatcher.h"
#include "Game/Services/Analytics/AnalyticsInstallers.h"
#include "Game/Services/Analytics/AnalyticsUserPropertyHandler.h"
#include "Game/Services/Analytics/AttributionSettings.h"
#include "Game/Services/Analytics/EventLogStorage.h"
#include "Game/Services/Analytics/EventLoggers.h"
#include "Game/Services/Analytics/Listeners/AdvancedAnalyticsInstaller.h"
#include "Game/Services/Purchasing/IPurchaser.h"
#include "Platform/InstallSource.h"
#include "Platform/LaunchOptions.h"
#include "Platform/Local/LocalAnalytics.h"
#include "Platform/Local/LocalServiceLog.h"
#include "Platform/Local/LocalServicesInstaller.h"
#include "Support/SaveTest.h"

namespace Velkor {
namespace {

using Lines = std::vector<std::string>;

struct SavedStage : ICurrentLevel {
    // The target is the base for the stage percentages: with 1000, 500 blobs are exactly 50%. The
    // attribution tests count on this number.
    SavedStage() { settings.targetMoney = 1000; }

    // The record counts stages from 1 and the index from 0, so a fresh save reports level_index=0.
    int LevelIndex() const override { return record.Data().currentLevel - 1; }
    const LevelData& LevelSettings() override { return settings; }

    LevelDataProcessor& record = Inject();
    LevelData settings;
};

struct Sideloaded : IInstallSource {
    std::string InstallerPackageName() const override { return ""; }
};

// Gives its answer one frame late, so a test can log both before the service's state is known and
// after it has turned out to be missing.
struct MissingAnalytics : LocalAppAnalytics {
    TaskOf<DependencyStatus> CheckDependencies() override {
        co_await NextFrame();
        co_return DependencyStatus::Missing;
    }
};

/// The analytics on their stand-ins, heard through the local log.
class Analytics : public SaveTest {
protected:
    void BindMore(Container& container) override {
        container.BindValue(LaunchOptions());
        container.BindValue(StandInSwitches());
        container.Bind<SavedStage>().As<ICurrentLevel>();
        container.Bind<IPurchaseEventHandler>();
        container.Bind<AdImpressionWatcher>();
        container.Bind<GoldCurrencyController>();
        container
            .DeclareSignals<AdsInitializedSignal, AdRevenuePaidSignal, InterstitialAdShownSignal,
                            InterstitialAdShownAnalyticsSignal, RewardedAdShownSignal, RewardedAdShownAnalyticsSignal,
                            SeasonRewardClaimSignal, SeasonMissionTokenClaimSignal>();
        LocalServicesInstaller::Install(container);
        RemoteConfigInstaller::Install(container);
        AdvancedAnalyticsInstaller::Install(container);
        AnalyticsServiceInstaller::Install(container);
        ProgressionAnalyticsInstaller::Install(container);
        AttributionInstaller::Install(container);
        SocialSdkInstaller::Install(container);
        // Has to come last, so that what a test binds takes the place of the bindings above. A
        // test assigns rebind before it calls Start.
        rebind(container);
    }

    /// Starts, and forgets what that sent.
    void StartUp() {
        Start();
        Run();
        Forget();
    }

    /// The test's container is not one that the frames tick.
    void Run(int frames = 5, double seconds = 1.0 / 60) {
        // Each pass steps the runtime first and then runs the tick and late tick hooks, in the
        // order of a real frame. The default of five frames gives start-up work that waits for a
        // frame room to finish.
        while (frames-- > 0) {
            runtime.Step(seconds);
            services->RunHook(Ticking::TickHook);
            services->RunHook(Ticking::LateTickHook);
        }
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Get<SignalBus>().Fire(signal);
    }

    // This is a reference to the stored file itself, so clearing it empties the log on the disk
    // and does not just reset a copy.
    std::string& LocalLog() { return disk->files[std::string(LocalServiceLog::FileName)]; }
    void Forget() { LocalLog().clear(); }

    /// The rest of each line that has `prefix`.
    Lines Sent(std::string_view prefix) {
        // Lines begin with a timestamp and the prefix is searched for anywhere in the line, so
        // "1750852800 analytics: event X" gives "X" for the prefix "analytics: event ". Lines
        // without the prefix are left out, and the order of the log is kept.
        Lines lines;
        for (const std::string_view line : Split(LocalLog(), "\n"))
            if (const size_t at = line.find(prefix); at != std::string::npos)
                lines.emplace_back(line.substr(at + prefix.size()));
        return lines;
    }
    Lines Events() { return Sent("analytics: event "); }

    // Does nothing unless a test replaces it.
    std::function<void(Container&)> rebind = [](Container&) {};
};

TEST_F(Analytics, EventsWaitForTheServiceAndStartUpReachesEveryService) {
    Start();
    // The two signals differ only in letter case, and a single event is expected from the pair
    // once the frames have run.
    Fire(TutorialStartSignal{"traptutorial"});
    Fire(TutorialStartSignal{"TrapTutorial"});
    // No frame has run yet, so nothing may have reached the service.
    EXPECT_EQ(Events(), Lines{});

    Fire<AdsInitializedSignal>();
    Run();
    EXPECT_EQ(Events(), Lines{"Level_Start_0001"});
    EXPECT_EQ(Sent("property level_index="), Lines{"0"});
    EXPECT_EQ(Sent("property attribution_network="), Lines{"Organic"});
    EXPECT_EQ(Sent("social: "), (Lines{"start", "activate app"}));
    EXPECT_TRUE(Get<IRemoteConfig>().Initialized());
}

TEST_F(Analytics, WithoutTheServiceEventsAreOnlyLoggedAndTheDefaultsServe) {
    rebind = [](Container& container) { container.Bind<MissingAnalytics>().As<IAppAnalytics>(); };
    Start();
    // "early" is logged before the dependency check has answered and "late" after it has failed.
    // Both must be in the stored event log, while neither may appear as an event sent to the
    // service.
    Get<IAnalyticsLogger>().LogEventAll("early");
    Run();
    Get<IAnalyticsLogger>().LogEventAll("late");
    Run();
    EXPECT_NE(TakeLog().find("Missing"), std::string::npos);
    EXPECT_EQ(Events(), Lines{});
    EXPECT_EQ(EventLogStorage::Load().entries.size(), 2);
    // Remote config still has to finish its initialization on the defaults, or whatever waits for
    // it would hang.
    EXPECT_TRUE(Get<IRemoteConfig>().Initialized());
}

TEST_F(Analytics, ACopyThatIsNotFromTheStoreSendsNoProgression) {
    rebind = [](Container& container) { container.Bind<Sideloaded>().As<IInstallSource>(); };
    Start();
    Run();
    // A stage change, an ad and a purchase are tried in turn, since the installer check must hold
    // back each of these kinds of report.
    Fire(NextStageSignal{2});
    Fire<AudioAdShownSignal>();
    Get<IPurchaseEventHandler>().OnPurchaseSuccess.Raise({.price = 1});
    EXPECT_EQ(Sent("progression: "), Lines{});
    EXPECT_EQ(Sent("collection "), (Lines{"off", "off"}));
}

TEST_F(Analytics, SignalsBecomeEvents) {
    StartUp();
    // The amount is 1 times ten to the power 400, far beyond an int. The events below therefore
    // show gold_owned=2147483647, the largest int, which proves that the conversion clamps and
    // does not wrap.
    Get<PlayerDataProcessor>().AddGold(LargeNumber(1, 400));
    // Clears the log, fires one signal and compares straight away without running a frame, so the
    // events must be sent within Fire once the service is up. The "progression: " lines also
    // include the design events.
    const auto expect = [&](const auto& signal, const Lines& events, const Lines& progression) {
        Forget();
        Fire(signal);
        EXPECT_EQ(Events(), events);
        EXPECT_EQ(Sent("progression: "), progression);
    };
    // Moving to stage 2 closes stage 1 and opens stage 2, in that order, in both reports.
    expect(NextStageSignal{2}, {"Level_Start level=2 total_playtime=0", "Level_Complete_0001", "Level_Start_0002"},
           {"Complete Level_0001", "Start Level_0002"});
    // The stage number is padded to four digits but not cut, so 12345 keeps all five.
    expect(ZombieStageFailedSignal{12345}, {"Level_Zombie_Failed_12345"}, {"Fail Level_12345 Zombie"});
    expect(RewardedAdShownAnalyticsSignal{"Rw_watched_gold"}, {"Rw_watched_gold", "Rw_watched"},
           {"design Rw_watched_gold", "design Rw_watched"});
    // Without a placement name only the general event is left, and no empty-named one is sent.
    expect(RewardedAdShownAnalyticsSignal{}, {"Rw_watched"}, {"design Rw_watched"});
    expect(PackOpenSignal{CardRarity::Epic},
           {"Pack_Open total_open=1 level=1 gold_owned=2147483647 pack_rarity=1", "pack_open_epic"},
           {"design pack_open_epic"});
    expect(CardUpgradeSignal{"sawblade", 3},
           {"Tube_Upgrade card_id=sawblade gold_owned=2147483647 level=1 upgrade_level=3", "card_upgrade_sawblade_3"},
           {"design card_upgrade_sawblade_3"});
    expect(BuildingSkillUpgradeSignal{"s", 2},
           {"Stronghold_Skill_Upgrade skill_name=s skill_level=2 level=1 gold_owned=2147483647 playtime=0"}, {});
    // The signal carries only a pointer to the mission, so the mission is a named local that
    // outlives the call. The target {1.5, 6} is 1.5 times ten to the power 6 and is written out as
    // 1500000.
    const SeasonMissionData mission{.tokenReward = 9, .largeNumberParam = {1.5, 6}};
    expect(SeasonMissionTokenClaimSignal{&mission},
           {"Season_Mission_Complete mission_type=EarnBlobs period=Daily tokens_earned=9 mission_target=1500000 "
            "string_param= level=1"},
           {});
    // The fourth text, "p", has no place in the expected event, so the fields can't be matched up
    // by position alone.
    expect(AdRevenuePaidSignal{0.25, "n", "u", "p", "f"},
           {"ad_impression ad_platform=AdMediator ad_source=n ad_unit_name=u ad_format=f value=0.25 currency=USD"}, {});
}

TEST_F(Analytics, PurchasesMarkThePayerAndReportMinorUnits) {
    StartUp();
    // Each purchased product marks the payer again, while only the second one also sets
    // ads_removed. That makes three property lines from two signals; the raised purchase event
    // adds none.
    Fire(ProductPurchasedSignal{"vk_gold_1"});
    Fire(ProductPurchasedSignal{"vk_vipclub"});
    // The price goes out in minor units as a whole number: 4.99 becomes 499. Truncating 4.99 * 100
    // could give 498, because 4.99 has no exact binary form.
    Get<IPurchaseEventHandler>().OnPurchaseSuccess.Raise({.id = "p", .price = 4.99, .currencyCode = "EUR"});
    EXPECT_EQ(Sent("property "), (Lines{"is_payer=true", "is_payer=true", "ads_removed=vk_vipclub"}));
    EXPECT_EQ(Sent("business "), Lines{"499 EUR item=Default/p cart=Default"});
}

TEST_F(Analytics, TheVariantNameGivesTwoDimensions) {
    // The name is split at slashes and its first two parts become dimensions 1 and 2.
    // "exp1/groupB/x" drops the "x", "/b" gives an empty first part, and a name without any slash
    // unsets both dimensions.
    const std::pair<const char*, Lines> cases[] = {
        {"exp1/groupB/x", {"1=exp1", "2=groupB"}}, {"/b", {"1=", "2=b"}}, {"none", {"1 unset", "2 unset"}}};
    for (const auto& [variant, dimensions] : cases) {
        // The lambda holds the loop's variant by reference. It is replaced on each pass before
        // Start, so it is not called after the variant has gone.
        rebind = [&](Container& container) {
            RemoteConfigDefaultParameters defaults;
            defaults.builtIn.emplace(RemoteConfigKeys::ABVariantName, variant);
            container.BindValue(defaults);
        };
        // The log survives a new start, so the dimensions of the previous case must be cleared
        // first.
        Forget();
        Start();
        Run();
        EXPECT_EQ(Sent("dimension "), dimensions);
    }
}

TEST_F(Analytics, TheSummaryOfAStageSpansRuns) {
    // The signal points at a local config, which is valid only while Fire runs. A listener has to
    // take what it needs before it returns.
    const auto cast = [this](const char* id) {
        AbilityConfig ability;
        ability.id = id;
        Fire(AbilityActivatedSignal{&ability});
    };
    StartUp();
    Fire(SceneChangeSignal{GameScene::Game});
    // A sixteenth of a second is exact in binary, so 7 * 16 steps add up to exactly 7 seconds with
    // no rounding drift.
    Run(7 * 16, 1.0 / 16);
    Fire(SceneChangeSignal{GameScene::Home});
    // These ten seconds at home must stay out of the playtime. The expected 8 is not a plain sum
    // of the seconds stepped on the stage either, which are 7 here and 3 in the second run.
    Run(10 * 16, 1.0 / 16);
    Fire(SceneChangeSignal{GameScene::Game});
    cast("first");
    Fire<UpgradeSpeedSignal>();
    Fire(RewardedAdShownAnalyticsSignal{"Rw_watched_gold"});

    // Starts a second run on the same disk. The speed upgrade and the rewarded ad of the first run
    // must still be counted in the summary.
    StartUp();
    Fire(SceneChangeSignal{GameScene::Game});
    cast("second");
    Fire<UpgradeTrapSignal>();
    Fire<InterstitialAdShownAnalyticsSignal>();
    Run(3 * 16, 1.0 / 16);
    Forget();
    // Both completion signals are fired, yet a single Level_Complete is expected. The game scene
    // was entered three times over two runs, and sessions=2 shows that runs are counted, not
    // entries.
    Fire<StageCompleteSignal>();
    Fire<StageCompleteFirstTimeSignal>();
    EXPECT_EQ(Events(), Lines{"Level_Complete playtime=8 total_playtime=8 trap_level=0 enemies_level=0 speed_level=1 "
                              "int_watched=1 rw_watched=1 rw_watched_gatex2=0 rw_watched_doubleblobs=0 "
                              "rw_watched_gold=1 selected_tube=basic_tube most_used_ability=second sessions=2 "
                              "upgrade_pattern=20 level=1 upg_income=0 upg_damage=0 upg_click=0 upg_luck=0 "
                              "upg_enemylevel=0"});

    // The next stage starts with fresh progression: only the total of 8 seconds and the new level
    // number stay in the file.
    Fire(NextStageSignal{2});
    EXPECT_EQ(JsonOf("Analytics.json"),
              ToJson(AnalyticsData{.totalPlaytime = 8, .currentLevelProgression = {.level = 2}}).ToText());
}

TEST_F(Analytics, TheEventLogReplacesABrokenFileAndKeepsTheLatestEvents) {
    // A file that can't be parsed must not stop the start; the log begins anew and overwrites it.
    disk->files[std::string(EventLogStorage::FileName)] = "{ broken";
    StartUp();
    // Fills the log to its limit with the keys "0", "1" and so on, which pushes out whatever
    // start-up had logged. One more event then has to drop "0", leaving "1" in front.
    for (size_t number = 0; number < EventLogStorage::MaxEntries; ++number)
        Get<EventLogStorage>().Append(std::to_string(number), {});
    Run(1);

    Start();
    // Sets the wall clock to half a second past the start time, so the timestamp shows that
    // fractions are kept, with seven digits.
    runtime.clock.wallShift = StartTime + 0.5 - Time::UnixNow();
    // The three parameters are a text with a quote and a line break, a negative integer and a
    // float. All are stored as text, and the file must escape the text just once.
    Get<IAdvancedEventsLogger>().LogEvent("last", {{"text", "\"a\"\n"}, {"whole", -7}, {"real", 12.5f}});
    Run(1);
    const EventLogFile log = EventLogStorage::Load();
    ASSERT_EQ(log.entries.size(), EventLogStorage::MaxEntries);
    EXPECT_EQ(log.entries.front().eventKey, "1");
    EXPECT_EQ(ToJson(log.entries.back()).ToText(),
              R"({"firedAtUtc":"2025-06-25T12:00:00.5000000Z","eventKey":"last","parameters":[)"
              R"({"key":"text","value":"\"a\"\n"},{"key":"whole","value":"-7"},{"key":"real","value":"12.5"}]})");

    Get<EventLogStorage>().Clear();
    Run(1);
    EXPECT_TRUE(EventLogStorage::Load().entries.empty());
    EXPECT_EQ(EventLogStorage::FilePath(), "/saves/AnalyticsEventLogs.json");
}

TEST_F(Analytics, TheUserIdReachesTheServiceButNotItsLog) {
    StartUp();
    const auto handler = services->Create<AnalyticsUserPropertyHandler>();
    handler->SetUserId("somebody");
    // The property proves that the handler does write to the log, so the missing id in the line
    // above it is deliberate and not a sign of silence.
    handler->SetUserProperty("team", "blue");
    EXPECT_EQ(Sent("analytics: "), (Lines{"user id set", "property team=blue"}));
}

TEST_F(Analytics, TheLocalLogIsCapped) {
    Start();
    // The width of 1000 pads each number with spaces on the left, so the loop writes over a
    // million bytes. The last line must survive whole, which shows that old lines are dropped and
    // not new ones.
    for (int line = 0; line < 1000; ++line)
        Get<LocalServiceLog>().Write("test", "{:1000}", line);
    EXPECT_LE(LocalLog().size(), LocalServiceLog::MaxBytes);
    EXPECT_TRUE(LocalLog().ends_with(" 999\n"));
}

TEST(LocalServiceLog, LinesLandInOrderOffTheFrameAndAFailureWarnsOnce) {
    // Runs the same checks with file work done directly and in the background, since the order of
    // lines and the single warning must not depend on it.
    for (const bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground);
        Runtime runtime({.dataFolder = std::string(MemoryDisk::Folder),
                         .startTime = TestStartTime,
                         .echoLogFrom = {},
                         .filesInBackground = inBackground});
        auto disk = std::make_shared<MemoryDisk>();
        Files& files = Runtime::Get<Files>();
        files.SetFileSystem(disk);
        LocalServiceLog log;
        log.Write("haptics", "selection");
        log.Write("review", "rated {}", 5);
        // Waits for pending file work. Without it the background pass could read the file before
        // the lines have landed.
        files.Settle();
        EXPECT_EQ(disk->files[std::string(LocalServiceLog::FileName)],
                  "1750852800 haptics: selection\n1750852800 review: rated 5\n");

        // Three writes follow, each settled before the next, so the one expected warning can't
        // come from the lines being written together.
        disk->FailAt(1, true);
        for (int line = 0; line < 3; ++line) {
            log.Write("haptics", "selection");
            files.Settle();
        }
        const std::string warnings = TakeLogText(runtime, LogLevel::Warning);
        EXPECT_EQ(std::ranges::count(warnings, '\n'), 1) << warnings;
        EXPECT_TRUE(warnings.starts_with("Calls to the local services go unlogged")) << warnings;
    }
}

// Adds attribution settings to the fixture through rebind, so each start of a test binds them
// again.
class Attribution : public Analytics {
protected:
    Attribution() {
        AttributionSettings settings{.adImpression1Key = "1",
                                     .adImpression2Key = "2",
                                     .adImpression3Key = "3",
                                     .adImpression4Key = "4",
                                     .levelEvents = {{1, "left1"}}};
        // The names are listed out of order, and one has capitals and spaces around it, to show
        // that neither matters. The token is the cleaned name without its first seven characters:
        // " Stage1_Achieved50 " gives "achieved50".
        for (const char* name : {"stage1_complete", "stage1_achieved90", " Stage1_Achieved50 ", "stage1_started"})
            settings.stageEvents.push_back(
                AttributionStageEvent::TryCreate(name, ToLower(Trim(name)).substr(7)).value());
        // The settings are captured by value because the constructor's local is gone by the time a
        // container is built.
        rebind = [settings](Container& container) { container.BindValue(settings); };
    }

    /// The tokens sent since the last call.
    Lines Tracked() {
        Run();
        Lines tokens = Sent("attribution: event ");
        Forget();
        return tokens;
    }
};

TEST_F(Attribution, StageEventsAreSentInOrderOncePerPlayer) {
    StartUp();
    EXPECT_EQ(Tracked(), Lines{});
    // Stage events are held back until this signal arrives; the empty list above shows it.
    Fire<AdsInitializedSignal>();
    // 499 of 1000 is just under half, so only "started" goes out. One more blob makes it 500 and
    // reaches the 50% mark.
    Get<LevelDataProcessor>().AddBlobs(499);
    EXPECT_EQ(Tracked(), Lines{"started"});
    Get<LevelDataProcessor>().AddBlobs(1);
    EXPECT_EQ(Tracked(), Lines{"achieved50"});

    Start();
    Fire<AdsInitializedSignal>();
    // Completing the stage also sends the 90% event that was skipped, and sends it first.
    // "started" and "achieved50" went out before the restart and must not be repeated.
    Get<LevelDataProcessor>().MarkLevelAsCompleted();
    EXPECT_EQ(Tracked(), (Lines{"achieved90", "complete"}));
    Fire(NextStageSignal{2});
    // Only stage 1 has an entry among the level events, so leaving stage 2 sends nothing.
    Fire(NextStageSignal{3});
    EXPECT_EQ(Tracked(), Lines{"left1"});
}

TEST_F(Attribution, AdMilestonesNeedTwoRewardedAdsAndAreSentOnce) {
    StartUp();
    const auto watch = [this](int rewarded, int interstitials) {
        while (rewarded-- > 0)
            Fire<RewardedAdShownSignal>();
        while (interstitials-- > 0)
            Fire<InterstitialAdShownSignal>();
        return Tracked();
    };
    // Seven interstitials and one rewarded ad send nothing. A second rewarded ad releases 3 and 4,
    // and the last step sends only 2 and 1, so nothing is repeated. No AdsInitializedSignal is
    // fired here: unlike the stage events, these don't wait for it.
    EXPECT_EQ(watch(1, 7), Lines{});
    EXPECT_EQ(watch(1, 0), (Lines{"3", "4"}));
    EXPECT_EQ(watch(1, 9), (Lines{"2", "1"}));
}

TEST(AttributionNames, MustFollowThePattern) {
    // In turn: no stage number, a negative one, a missing percentage, a trailing character, and a
    // wrong first word.
    for (const char* name :
         {"stage_started", "stage-1_started", "stage1_achieved", "stage1_complete2", "level1_started"})
        EXPECT_FALSE(AttributionStageEvent::TryCreate(name, "token")) << name;
    // A correct name is not enough, as a token of nothing but spaces is refused too.
    EXPECT_FALSE(AttributionStageEvent::TryCreate("stage1_started", " "));
}

} // namespace
} // namespace Velkor
