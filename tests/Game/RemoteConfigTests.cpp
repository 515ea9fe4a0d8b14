/*
 * Launches the whole project against a remote source, an HTTP address or a file path, and checks
 * which values the game then reads. A test puts the source in launch.remoteConfig, launches with
 * JSON text of defaults, and runs frames until the configuration says it is initialised. Fetch()
 * wraps that sequence and takes the warnings logged so far, so a later TakeLog() shows what the
 * reads after it have logged. Launches within one test share what an earlier fetch has stored.
 */
#include "Engine/Data/Files.h"
#include "Game/Core/EnemySystem/EnemyConfigProvider.h"
#include "Game/Core/RemoteConfig/RemoteConfigManager.h"
#include "Game/Core/Settings/GameSettings.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Gameplay/Upgrades/UpgradeCostsController.h"
#include "Game/Home/Store/StorePresenters.h"
#include "Game/Meta/CardSystem/CardUpgradeHandler.h"
#include "Game/Meta/DailyOffers/DailyOffersController.h"
#include "Game/Meta/LevelSystem/LevelConfig.h"
#include "Game/Meta/PackSystem/PackSettings.h"
#include "Platform/RemoteStore.h"
#include "Support/LoopbackServer.h"
#include "Support/ProjectTest.h"

namespace Velkor {
namespace {

namespace Keys = RemoteConfigKeys;

struct RemoteConfig : ProjectTest {
    IRemoteConfig& Config() { return Get<IRemoteConfig>(); }

    /// Frames go on while the machine's own time passes.
    void RunUntil(const std::function<bool()>& isDone) {
        // The cap ends a wait that would never finish, and the check after it then fails. Game
        // time moves by 1/60 s a frame, up to about 333 s over 20,000 frames, while the sleep
        // gives a reply on a real socket at least 1 ms a frame to arrive.
        for (int frames = 0; frames < 20'000 && !isDone(); ++frames) {
            RunFor(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Launches with a default `rv_interval` of 7, and gives the warnings of the fetch.
    std::string Fetch(const std::string& source) {
        launch.remoteConfig = source;
        Launch(R"({"rv_interval": 7, "social_settings": {"discord_url": "chat"}})");
        // Recording starts between the launch and the first awaited frame, so the announcement
        // made during those frames is counted. A second one for the same fetch would fail the
        // check below.
        const auto signals = Record<RemoteConfigReadySignal>();
        RunUntil([this] { return Config().Initialized(); });
        EXPECT_EQ(signals->size(), 1u) << source;
        return TakeLog(LogLevel::Warning);
    }

    LoopbackServer server;
};

} // namespace

TEST_F(RemoteConfig, AFetchReplacesItsKeysAloneAndAnnouncesItselfOnce) {
    // The values come in loose forms on purpose: the boolean is the string "true", and the social
    // settings are an object written as JSON inside a string. Both must read as if they had been
    // plain.
    const std::string values = R"({"rv_interval": 0.1, "disable_ads": "true", "ab_variant_name": "b",
                                   "social_settings": "{\"instagram_url\": \"photos\"}"})";
    // The same text goes through the server and through a file, so both kinds of source must give
    // the same result.
    for (const std::string& source : {server.Serve("/config", {.body = values}), WriteFile("remote.json", values)}) {
        EXPECT_EQ(Fetch(source), "");
        EXPECT_EQ(Config().GetFloat(Keys::RvInterval), 0.1f);
        EXPECT_TRUE(Config().GetBoolean(Keys::DisableAds));
        EXPECT_EQ(Config().GetString(Keys::ABVariantName), "b");
        EXPECT_EQ(Config().GetClass<SocialSettings>(Keys::SocialSettings).instagramUrl, "photos");
        // This key is in neither the fetched values nor the defaults given to Launch(), so it
        // shows that a fetch leaves other keys with their own defaults.
        EXPECT_GT(Config().GetFloat(Keys::IntInterval), 0);
    }

    // Going back to the defaults by hand is no fetch and fires no signal. A key that nobody
    // declared throws instead of giving a zero or an empty text.
    const auto signals = Record<RemoteConfigReadySignal>();
    Get<RemoteConfigManager>().UseDefaults();
    EXPECT_TRUE(signals->empty());
    EXPECT_THROW(Config().GetString("no_such_key"), std::out_of_range);
}

TEST_F(RemoteConfig, EveryFailedFetchEndsInitialisedOnTheDefaults) {
    // Each source fails in its own way. The two huge ones are sound JSON behind 1,048,576 spaces,
    // 1,048,594 bytes in all, so their size alone can refuse them. The 500 reply also carries a
    // readable body, and taking it would give 1 instead of 7.
    for (const std::string& source :
         {server.Serve("/error", {.status = 500, .body = R"({"rv_interval": 1})"}),
          server.Serve("/garbage", {.body = "<html>\xff"}), server.Serve("/list", {.body = "[1]"}),
          server.Serve("/empty", {}), std::string("http://127.0.0.1:1/refused"), std::string("/no/such/file.json"),
          server.Serve("/huge", {.body = std::string(1 << 20, ' ') + R"({"rv_interval": 1})"}),
          WriteFile("huge.json", std::string(1 << 20, ' ') + R"({"rv_interval": 1})")}) {
        // Only the start is compared, because the reason that follows differs from source to
        // source.
        EXPECT_TRUE(Fetch(source).starts_with("[REMOTE CONFIG] Failed to fetch remote config. Using defaults. "))
            << source;
        EXPECT_EQ(Config().GetFloat(Keys::RvInterval), 7) << source;
    }
    // None of these failures may leave a stored copy that a later run could take for a good fetch.
    EXPECT_FALSE(Runtime::Get<Files>().Exists("Local/RemoteConfig.json"));
}

TEST_F(RemoteConfig, AnAmountThatIsNegativeOrNotFiniteIsMalformedAndTheDefaultServes) {
    Launch();
    // Taken from a plain launch as the value to fall back on. Fetch() passes defaults for two
    // other keys only, so this one must come back unchanged after every wrong value. It has to be
    // above 0, or a fallback could not be told from a zeroed field.
    const float base = Config().GetClass<IdleCostFactor>(Keys::IdleCostFactors).EnemyCost.Base;
    ASSERT_GT(base, 0);
    const std::vector<float> rates = Config().GetAmounts(Keys::EnemyRateList);
    ASSERT_FALSE(rates.empty());
    // The first is negative. 1e39 fits a double but is beyond the largest float, about 3.4e38, and
    // 1e400 is beyond a double as well.
    for (const char* wrong : {"-1.5", "1e39", "1e400"}) {
        // Doubled braces are literal ones for fmt, and {0} puts the same wrong number in three
        // places: a nested field, a plain value and the second item of a list. One bad item
        // refuses the whole list, so its sound first item is not kept either.
        Fetch(WriteFile("remote.json", fmt::format(R"({{"idle_cost_factors": {{"enemies": {{"base": {0}}}}},
                                                       "rv_interval": {0}, "enemy_rate_list": [1, {0}]}})",
                                                   wrong)));
        EXPECT_EQ(Config().GetClass<IdleCostFactor>(Keys::IdleCostFactors).EnemyCost.Base, base) << wrong;
        EXPECT_EQ(Config().GetFloat(Keys::RvInterval), 7) << wrong;
        EXPECT_EQ(Config().GetAmounts(Keys::EnemyRateList), rates) << wrong;
        // Fetch() has already taken the warnings of the launch, so these come from the reads just
        // above.
        const std::string log = TakeLog(LogLevel::Warning);
        EXPECT_NE(log.find("Cannot read \"idle_cost_factors\""), std::string::npos) << wrong;
        EXPECT_NE(log.find("Cannot read \"rv_interval\""), std::string::npos) << wrong;
    }

    // Each record that holds costs, rewards or rates refuses a negative one.
    const std::pair<const char*, std::function<void()>> records[] = {
        {R"("gameplay_cost_config": {"trap_costs": [5, -5]})",
         [&] { Config().GetClass<GameplayCostConfig>(Keys::GameplayCostConfig); }},
        {R"("trap_card_upgrade_costs": {"quantity": [0, 2], "gold": [0, -100]})",
         [&] { Config().GetClass<CardCostConfig>(Keys::TrapUpgradeCosts); }},
        {R"("pack_settings": {"epic_pack": {"gold_cost": -300}})",
         [&] { Config().GetClass<PackSettings>(Keys::PackSettings); }},
        {R"("enemy_settings": {"enemies": {"Enemy_1": {"reward": -2}}})",
         [&] { Config().GetClass<EnemiesRemoteConfig>(Keys::EnemySettings); }},
        {R"("level_settings": {"levels": {"3": {"target": {"Mantissa": -1, "Exponent": 3}}}})",
         [&] { Config().GetClass<LevelConfig>(Keys::LevelConfig); }},
        {R"("level_settings": {"levels": {"3": {"goals": [{"target": 5, "gold_reward": -100}]}}})",
         [&] { Config().GetClass<LevelConfig>(Keys::LevelConfig); }},
        {R"("level_settings": {"levels": {"3": {"goals": [{"target": 5, "blob_reward": -0.5}]}}})",
         [&] { Config().GetClass<LevelConfig>(Keys::LevelConfig); }},
        {R"("daily_offer_config": {"offers": [{"qty": 5, "gold_cost": -50}]})",
         [&] { Config().GetClass<DailyOfferConfig>(Keys::DailyOfferConfig); }},
        {R"("card_pack_product_settings": {"epic_pack": {"quantity": -3}})",
         [&] { Config().GetClass<CardPackProductSettings>(Keys::CardPackProductSettings); }},
    };
    // Each text is the inside of an object, and the format "{{{}}}" puts the outer braces around
    // it. The read runs after the fetch because a record is parsed, and its warning logged, when
    // somebody asks for it.
    for (const auto& [values, read] : records) {
        // Those that the game reads at the fetch have told already.
        std::string log = Fetch(WriteFile("remote.json", fmt::format("{{{}}}", values)));
        read();
        log += TakeLog(LogLevel::Warning);
        EXPECT_NE(log.find("must be 0 or more"), std::string::npos) << values;
    }

    // An offset moves the curve, and may well be negative.
    Fetch(WriteFile("remote.json", R"({"idle_cost_factors": {"enemies": {"base": 1.25, "offset": -2}}})"));
    // Both fields are checked because a refused offset would have dropped the whole record, and
    // the base of 1.25 with it.
    const auto factors = Config().GetClass<IdleCostFactor>(Keys::IdleCostFactors);
    EXPECT_EQ(factors.EnemyCost.Base, 1.25f);
    EXPECT_EQ(factors.EnemyCost.Offset, -2);
}

TEST_F(RemoteConfig, ADefaultThatComesTwiceIsNamedAndTheFirstServes) {
    // The fetched value is sound, so the failure can come from the defaults alone. The answer must
    // be 7, the first default, and neither the 8 that repeats the key nor the fetched 1.
    launch.remoteConfig = server.Serve("/config", {.body = R"({"rv_interval": 1})"});
    Launch(R"({"rv_interval": 7, "rv_interval": 8})");
    RunUntil([this] { return Config().Initialized(); });
    EXPECT_EQ(TakeLog(LogLevel::Warning), "[REMOTE CONFIG] Failed to fetch remote config. Using defaults. "
                                          "The key \"rv_interval\" has two defaults.\n");
    EXPECT_EQ(Config().GetFloat(Keys::RvInterval), 7);
}

TEST_F(RemoteConfig, ASlowServerHoldsNoFrameAndIsGivenUp) {
    launch.remoteConfig = server.Serve("/slow", {.hangs = true});
    Launch();
    // Asks the store directly so that the timeout can be 300 ms. If the request blocked its
    // caller, the frames counted below could not go by while the server hangs.
    const auto fetch = Get<IRemoteStore>().FetchAndActivate({.fetchTimeoutMilliseconds = 300});
    RunUntil([&] { return !fetch.IsRunning(); });
    EXPECT_TRUE(fetch.Result().has_value());
    EXPECT_GT(Time::FrameCount(), 5);
}

TEST_F(RemoteConfig, TheLastGoodFetchServesLaterRunsButNotReadsBeforeTheFetch) {
    Fetch(server.Serve("/good", {.body = R"({"rv_interval": 1})"}));
    // An unfinished object fails to parse, and the value stored by the fetch before it must go on
    // serving.
    Fetch(server.Serve("/garbage", {.body = "{"}));
    EXPECT_EQ(Config().GetFloat(Keys::RvInterval), 1);

    switches.online = false;
    // Counted before the offline launch, so an unchanged number afterwards proves that the server
    // was not even asked.
    const int requests = server.RequestCount();
    EXPECT_TRUE(
        Fetch(server.Url("/good"))
            .starts_with("[REMOTE CONFIG] Warning: Unable to fetch remote config due to network is unavailable.\n"));
    EXPECT_EQ(server.RequestCount(), requests);
    EXPECT_EQ(Config().GetFloat(Keys::RvInterval), 1);

    // No frames are awaited here, so the read comes before the fetch has ended. It must give the
    // default of 7, although a stored 1 exists.
    Launch(R"({"rv_interval": 7})");
    EXPECT_EQ(Config().GetFloat(Keys::RvInterval), 7);
}

TEST_F(RemoteConfig, AWrongValueIsLoggedByKeyAndTheDefaultServesWhole) {
    // The last shape is the subtle one: one field is sound and the other has the wrong type. The
    // record is refused as a whole, so the joined text is "chat" with no "half" in it.
    for (const char* wrong : {R"("{oops")", "[1]", "5", R"({"instagram_url": "half", "discord_url": {}})"}) {
        Fetch(WriteFile("remote.json", fmt::format(R"({{"social_settings": {}, "rv_interval": "soon"}})", wrong)));
        const auto social = Config().GetClass<SocialSettings>(Keys::SocialSettings);
        EXPECT_EQ(social.instagramUrl + social.discordUrl, "chat") << wrong;
        EXPECT_NE(TakeLog(LogLevel::Warning).find("social_settings"), std::string::npos) << wrong;
        // GetClass() logs and falls back, while ParseClass() hands the same fault to its caller as
        // a DataError.
        EXPECT_THROW(Config().ParseClass<SocialSettings>(Keys::SocialSettings), DataError) << wrong;
        EXPECT_EQ(Config().GetFloat(Keys::RvInterval), 7);
    }

    // A null counts as no value, not as a malformed one: FindClass() finds nothing, and GetClass()
    // gives the default.
    for (const char* none : {R"("")", "null"}) {
        Fetch(WriteFile("remote.json", fmt::format(R"({{"social_settings": {}}})", none)));
        EXPECT_FALSE(Config().FindClass<SocialSettings>(Keys::SocialSettings));
        EXPECT_EQ(Config().GetClass<SocialSettings>(Keys::SocialSettings).discordUrl, "chat");
    }
}

TEST_F(RemoteConfig, NoShapeOfAnyKeyStopsTheProjectFromStarting) {
    Launch();
    const RemoteValues keys = Get<RemoteConfigDefaultParameters>().builtIn;
    // Pins the number of built-in keys, so adding or removing one means changing this number too.
    EXPECT_EQ(keys.size(), 41u);
    for (const char* value : {"null", "{}", "[]", "-1", R"("{")"}) {
        Json values;
        for (const auto& [key, text] : keys)
            values[key] = Json::Parse(value);
        // The same shape is both the fetched value and the default of every key, so no sound value
        // is left to fall back on, and start-up has to cope by itself.
        launch.remoteConfig = WriteFile("remote.json", values.ToText());
        Launch(values.ToText());
        RunFor(1);
        EXPECT_TRUE(Config().Initialized());
        EXPECT_EQ(TakeLog(), "") << value;
    }
}

} // namespace Velkor
