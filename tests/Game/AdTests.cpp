#include "Engine/Audio/AudioSource.h"
#include "Engine/UI/UI.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Preferences/IAudioPreferences.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Services/Advertisement/AdUnitBidder.h"
#include "Game/Services/Advertisement/IAdConsentHandler.h"
#include "Game/Services/Advertisement/IAdTimerManager.h"
#include "Game/Services/Advertisement/IGracePeriod.h"
#include "Game/Services/Advertisement/InterstitialAdsController.h"
#include "Game/Services/Advertisement/RewardedAdsController.h"
#include "Support/EngineTest.h"
#include "Support/KitTest.h"

namespace Velkor {

namespace {

using Words = std::vector<std::string>;

// Keeps one log of everything an ad sets off, where "here" is the placement that Ask passes.
class RewardedAdTest : public KitTest {
protected:
    void SetUp() override {
        Open("");
        auto& bus = Get<SignalBus>();
        bus.Subscribe<AdRevenuePaidSignal>(owner, [this] { heard.push_back("revenue"); });
        bus.Subscribe<RewardedAdShownAnalyticsSignal>(owner, [this](const RewardedAdShownAnalyticsSignal& signal) {
            heard.push_back("counted " + signal.Placement);
        });
        bus.Subscribe<AdRewardReceivedSignal>(
            owner, [this](const AdRewardReceivedSignal& signal) { heard.push_back("received " + signal.Placement); });
    }

    // Both callbacks are tied to the asker, so they fall silent when it is destroyed. The first
    // tells whether a reward was earned, and the second is heard only for an ad that was watched.
    void Ask(Owner& asker) {
        Get<RewardedAdsController>().ShowRewardedAd(
            "here", {asker, [this](bool earned) { heard.push_back(earned ? "yes" : "no"); }},
            {asker, [this] { heard.push_back("watched"); }});
    }

    // Empties the log as it returns it, so each check sees what came since the one before.
    Words Heard() { return std::exchange(heard, {}); }

    const Words watched{"revenue", "yes", "watched", "counted here", "received here"};
    Words heard;
};

TEST_F(RewardedAdTest, APlayerIsAskedForConsentOnceAndTheGameWaitsBehindTheAd) {
    Ask(owner);
    const double gameTime = Time::Now();
    Drive("wait 10\n expect text \"Your privacy\"\n tap acceptButton\n wait 3\n expect text \"TEST AD\"");
    // Thirteen seconds have passed in the script, but the game clock has stood still behind the
    // consent window and the ad.
    EXPECT_EQ(Time::Now(), gameTime);
    Drive("wait 1.5\n expect not text \"TEST AD\"");
    EXPECT_GT(Time::Now(), gameTime);
    EXPECT_EQ(Heard(), watched);

    Ask(owner);
    // The consent window does not return. Closing after 1 second is too early to earn anything, as
    // the ad before was still showing after 3.
    Drive("wait 1\n expect not text \"Your privacy\"\n tap closeButton\n wait 0.1\n expect not text \"TEST AD\"");
    EXPECT_EQ(Heard(), (Words{"revenue", "no"}));

    Get<IAdConsentHandler>().ShowConsentSettings();
    Drive("wait 1\n tap declineButton\n wait 0.1\n expect file AdConsent.txt \"generic\"");
}

TEST_F(RewardedAdTest, AScriptChoosesHowAdsEnd) {
    // Watching comes last again to show that a mode does not outlive the next one.
    const std::pair<const char*, Words> cases[] = {
        {"watch", watched}, {"close", {"revenue", "no"}}, {"none", {"no"}}, {"watch", watched}};
    for (const auto& [mode, expected] : cases) {
        Drive(fmt::format("set ads {}", mode));
        // Just the case without an ad has a single entry, so more than one means that an ad was
        // available.
        EXPECT_EQ(Get<RewardedAdsController>().CanConsumeRewardedAd(), expected.size() > 1) << mode;
        Ask(owner);
        Drive("wait 1");
        EXPECT_EQ(Heard(), expected) << mode;
    }
}

TEST_F(RewardedAdTest, ATicketPaysAtOnceEvenWithoutAnAd) {
    Drive("set ads none");
    Get<PlayerDataProcessor>().AddSkipAds(3);
    EXPECT_TRUE(Get<RewardedAdsController>().CanConsumeRewardedAd());
    Ask(owner);
    // There is no wait, so the ticket pays within the call. No ad was shown, so neither revenue
    // nor a counted view is heard.
    EXPECT_EQ(Heard(), (Words{"yes", "received here"}));
    Drive("expect save Player.json skipAdsAmount = 2");
}

TEST_F(RewardedAdTest, ALateRewardIsPaidOnce) {
    Drive("set ads close");
    Ask(owner);
    Drive("wait 1");
    // The reward arrives after the ad has already ended with a "no". The first one is still paid
    // in full, and the second adds nothing.
    Get<IAdMediation>().RewardedAds().OnRewardReceived.Raise();
    Get<IAdMediation>().RewardedAds().OnRewardReceived.Raise();
    EXPECT_EQ(Heard(), (Words{"revenue", "no", "yes", "watched", "counted here", "received here"}));
}

TEST_F(RewardedAdTest, AnAskerThatIsGoneHearsNothing) {
    Drive("set ads watch");
    // The temporary owner dies at the end of this statement, before the ad finishes. The signals
    // still arrive, since the fixture's own owner subscribed to them.
    Ask(*std::make_unique<Owner>());
    Drive("wait 1");
    EXPECT_EQ(Heard(), (Words{"revenue", "counted here", "received here"}));
}

class AdPolicyTest : public KitTest {
protected:
    // The given lines run after the defaults, so they can replace them, and the game opens last,
    // with the configuration in place.
    void Start(std::string_view config = {}) {
        Drive(R"(set ads watch
                 config int_first 30
                 config int_interval 20
                 config grace_settings {"grace_stage": 3, "grace_score": 500}
                 config audioad_settings {"is_active": true, "icon_first": 30, "icon_interval": 30})");
        Drive(config);
        Open(R"(<Rect name="controls" anchor="fill" margins="0 0 0 20"><BannerInset/></Rect>)");
        Get<InterstitialAdsController>().OnInterstitialReady.Subscribe(owner, [this] { ++breaksDue; });
    }

    // Writes straight into the loaded level data, so the game has to be open already.
    void Reach(int stage, int progress = 0) {
        Get<LevelDataProcessor>().Data().currentLevel = stage;
        Get<LevelDataProcessor>().Data().levelBlobsProgress = progress;
    }

    // Only announces the scene to those who listen and loads none.
    void Enter(GameScene scene) { Get<SignalBus>().Fire(SceneChangeSignal{scene}); }
    // The controls keep a margin of 20 from the bottom, so what exceeds it is the banner's inset:
    // a lower edge at 150 means 130.
    float BannerHeight() { return Find<RectTransform>("controls").ScreenRect().min.y - 20; }

    int breaksDue = 0;
};

TEST_F(AdPolicyTest, GraceHoldsEveryAdBackUntilItsScoreIsReached) {
    Start();
    int endings = 0;
    Get<IGracePeriod>().OnGraceEnded.Subscribe(owner, [&] { ++endings; });
    Reach(3, 499);
    Enter(GameScene::Game);
    // Longer than the 30 seconds to the first break, so grace alone holds it back at a score of
    // 499.
    Drive("wait 40");
    EXPECT_EQ(breaksDue + endings + BannerHeight(), 0);

    Reach(3, 500);
    Drive("wait 3");
    // The break comes within 3 seconds, not 30, so the countdown was running during grace.
    EXPECT_EQ(breaksDue, 1);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(BannerHeight(), 130);

    Enter(GameScene::Home);
    Drive("wait 0.1");
    EXPECT_EQ(BannerHeight(), 0);
}

TEST_F(AdPolicyTest, TheCountdownRunsOnlyWhileALevelIsPlayedUndisturbed) {
    Start("config grace_settings null");
    auto& interstitials = Get<InterstitialAdsController>();
    Enter(GameScene::Home);
    Drive("wait 60");
    Enter(GameScene::Game);
    Get<IAdTimerManager>().ToggleTimer(false);
    Drive("wait 60");
    Get<IAdTimerManager>().ToggleTimer(true);
    // Only these 25 seconds count towards the 30. The minute at home and the one with the timer
    // off do not, so asking for an interstitial shows nothing.
    Drive("wait 25");
    interstitials.ShowInterstitial();
    EXPECT_EQ(breaksDue + interstitials.InterstitialsShown(), 0);

    Enter(GameScene::Game);
    // Had the 5 seconds left over simply run on, the break would have come during this wait.
    Drive("wait 9");
    Get<IAdTimerManager>().SoftDelayTimer();
    // After a soft delay the break falls due between 4.5 and 5.5 seconds later.
    Drive("wait 4.5");
    EXPECT_EQ(breaksDue, 0);
    Drive("wait 1");
    EXPECT_EQ(breaksDue, 1);

    interstitials.ShowInterstitial();
    Drive("wait 0.1\n expect text \"Back to the game\"\n wait 15");
    Get<RewardedAdsController>().ShowRewardedAd("here", {});
    // Without a restart 15 + 19 seconds would be well past the interval of 20. Counted from the
    // rewarded ad, 19 fall short and 21 do not.
    Drive("wait 19");
    EXPECT_EQ(breaksDue, 1) << "a watched ad restarts the countdown";
    Drive("wait 2");
    EXPECT_EQ(breaksDue, 2);
    EXPECT_EQ(interstitials.InterstitialsShown(), 1);
}

TEST_F(AdPolicyTest, TheRemoteSwitchStopsTheBannerAndInterstitials) {
    Start("config disable_ads true");
    // Stage 4 lies beyond the grace stage, so the switch is all that can hold the ads back.
    Reach(4);
    Enter(GameScene::Game);
    Drive("wait 35");
    Get<InterstitialAdsController>().ShowInterstitial();
    EXPECT_FALSE(Get<InterstitialAdsController>().IsInterstitialReady());
    EXPECT_EQ(Get<InterstitialAdsController>().InterstitialsShown() + BannerHeight(), 0);
}

TEST_F(AdPolicyTest, TheAudioIconLosesPausedTurnsAndGoesWithRemoveAds) {
    Start();
    int icons = 0;
    Get<SignalBus>().Subscribe<AudioAdShownSignal>(owner, [&] { ++icons; });
    Reach(4);
    Enter(GameScene::Home);
    // The turn at 30 seconds falls while at home and is lost, not put off: after 50 seconds there
    // is still no icon. The next turn, at 60, comes within the 11 seconds that follow.
    Drive("wait 40");
    Enter(GameScene::Game);
    Drive("wait 10");
    EXPECT_EQ(icons, 0);
    Drive("wait 11\n expect text \"TEST AD\"");
    EXPECT_EQ(icons, 1);

    const auto* jingle =
        Runtime::Get<Scenes>().ProjectRoot()->Find("underScenes")->GetComponentInChildren<AudioSource>();
    ASSERT_TRUE(jingle && jingle->Clip());
    EXPECT_FALSE(jingle->IsMuted());
    Get<IAudioPreferences>().ToggleSfx(false);
    Drive("wait 0.1");
    // A jingle that is already playing has to follow the setting, not just the next one.
    EXPECT_TRUE(jingle->IsMuted());

    Get<IRemoveAds>().ActivateRemoveAds();
    // Another minute covers two more turns of the icon and the first interstitial, and none of
    // them may come.
    Drive("wait 0.1\n expect not text \"TEST AD\"\n wait 60");
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(breaksDue, 0);
}

// Loading and showing do nothing. A test fills ready by hand and raises the load events itself.
struct ShelfOfAds : IFullScreenAds {
    void Load(const std::string&) override {}
    bool IsReady(const std::string& id) const override { return std::ranges::count(ready, id) > 0; }
    void Show(const std::string&) override {}

    Words ready;
};

using AdBiddingTest = EngineTest;

TEST_F(AdBiddingTest, TheBestPayingReadyUnitWins) {
    ShelfOfAds ads;
    AdUnitBidder bidder("Rewarded", "", {"a", " ", "b", "a", "c", "d"}, ads);
    // The blank id and the second "a" are dropped, which leaves a, b, c and d.
    EXPECT_EQ(bidder.GetBids().size(), 4u);
    EXPECT_EQ(bidder.ShowBest(), std::nullopt);

    ads.OnLoaded.Raise({.revenue = 0, .adUnitId = "b"});
    ads.OnLoaded.Raise({.revenue = 0.01, .adUnitId = "c"});
    ads.OnLoaded.Raise({.revenue = 0.01, .adUnitId = "d"});
    // A unit that reported no revenue can win if it stands alone, but loses even to one that
    // reported 0. Between c and d, both at 0.01, the earlier one wins.
    const std::pair<Words, const char*> cases[] = {{{"a"}, "a"}, {{"a", "b"}, "b"}, {{"a", "b", "c", "d"}, "c"}};
    for (const auto& [ready, winner] : cases) {
        ads.ready = ready;
        EXPECT_EQ(bidder.GetBestReadyId(), winner);
    }

    // The reload raises b from 0 to 0.02, above the 0.01 of c and d.
    ads.OnExpiredAdReloaded.Raise({.adUnitId = "b"}, {.revenue = 0.02, .adUnitId = "b"});
    EXPECT_EQ(bidder.ShowBest(), "b");
    EXPECT_EQ(bidder.ShowBest(), "c") << "a unit that was shown bids nothing until it loads again";
}

} // namespace

} // namespace Velkor
