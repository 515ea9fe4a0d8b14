/*
 * Plays three parts of the zombie level through scripted taps and waits: the fast-forward button,
 * the tutorial and the rewarded bonus offers. Each test opens a small scene with just the objects
 * and bindings it needs, drives it, then compares what is on screen with the state of the services
 * behind it. Saved data outlives a scene, which the tutorial test relies on when it opens the same
 * scene twice.
 */
#include "Engine/UI/UI.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/LiveOpsSignals.h"
#include "Game/Gameplay/RewardOffers/RewardOffersBase.h"
#include "Game/Zombie/Boosts/FastForward.h"
#include "Game/Zombie/Boosts/ZombieBonuses.h"
#include "Support/KitTest.h"

namespace Velkor {
namespace {

using namespace ZombieOutbreak;

TEST_F(KitTest, FastForwardCostsOneAdAndThenTogglesFreely) {
    Open(R"(<Image template="Zombie/Level/FastForwardButton" name="fastForwardButton"/>)",
         [](Container& scene) { scene.Bind<FastForwardController>().As<FastForwardController, ITimeScale>(); });
    const FastForwardController& controller = Get<FastForwardController>();

    // An ad closed early earns nothing: the speed stays at 1 and the ad icon remains on the
    // button.
    Drive("set ads close\ntap fastForwardButton\nwait 0.5");
    EXPECT_EQ(controller.CurrentTimeScale().Value(), 1);
    EXPECT_TRUE(Find("rewardedIcon").IsActiveInHierarchy());

    Drive("set ads watch\ntap fastForwardButton\nwait 0.5\nexpect text \"x2\"");
    EXPECT_EQ(controller.CurrentTimeScale().Value(), 2);
    EXPECT_FALSE(Find("rewardedIcon").IsActiveInHierarchy());
    // The engine's clock is left alone: waits and countdowns keep their seconds.
    EXPECT_EQ(Time::Scale(), 1);

    // Ads are set to close again, so the return to x2 below can succeed only if the one watched ad
    // has unlocked the button for good.
    Drive("set ads close\ntap fastForwardButton\nwait 0.1\nexpect text \"x1\"");
    EXPECT_EQ(controller.CurrentTimeScale().Value(), 1);
    Drive("tap fastForwardButton\nwait 0.1\nexpect text \"x2\"");
}

/// Counts the starts of the waves.
class WaveStarts final : public Service {
public:
    int count = 0;

private:
    void Initialize() override {
        // Counting the signal rather than looking for enemies lets a second start show up as 2.
        _signalBus.Subscribe<GameStartedSignal>(*this, [this] { ++count; });
    }

    SignalBus& _signalBus = Inject();
};

// The settings refer to the three images by name, and the test finds them by the same names, so
// both must change together.
constexpr const char* TutorialScene = R"(
  <Image name="hpBar" sprite="solid" anchor="bottom" position="0 490" size="600 60"/>
  <Image name="threatBar" sprite="solid" anchor="top" position="0 -450" size="600 60"/>
  <Image name="upgradeButtons" sprite="solid" anchor="bottom" position="0 300" size="900 200"/>
  <ZombieTutorialInstaller>
    <settings hpBar="hpBar" threatLevel="threatBar" upgradeButtons="upgradeButtons" textPosition="0 300"/>
  </ZombieTutorialInstaller>)";

// Declares the signal that the counter subscribes to; both openings of the scene use this same
// setup.
void BindWaves(Container& scene) {
    scene.DeclareSignals<GameStartedSignal>();
    scene.Bind<WaveStarts>();
}

TEST_F(KitTest, TheZombieTutorialStartsTheWavesAsItEndsAndOnlyOnce) {
    Open(TutorialScene, BindWaves);
    Drive("expect text \"Defend your base\"");
    for (const char* text : {"health meter", "threat level", "Use the upgrades"}) {
        // Checked before each tap, so the waves must not start during any of the explanations,
        // only after the last one is dismissed.
        EXPECT_EQ(Get<WaveStarts>().count, 0);
        Drive(fmt::format("tap actionButton\nwait 0.5\nexpect text \"{}\"", text));
        // Comparing with a string_view compares the characters; two plain char pointers would
        // compare addresses.
        if (text == std::string_view("health meter")) {
            // The meter ends just above where the button would stand: the button keeps a gap from it all the same.
            const Rect button = Find("actionButton").Require<RectTransform>().ScreenRect();
            const Rect meter = Find("hpBar").Require<RectTransform>().ScreenRect();
            // One difference is negative when the rectangles are apart, and the larger is the gap.
            // With a button from 100 to 200 and a meter from 230 to 290, they are -190 and 30, so
            // the gap is 30.
            EXPECT_GE(std::max(button.min.y - meter.max.y, meter.min.y - button.max.y), 20);
        }
    }
    // Where the action button would stand, the buttons are: it steps above them.
    const Rect button = Find("actionButton").Require<RectTransform>().ScreenRect();
    EXPECT_GE(button.min.y, Find("upgradeButtons").Require<RectTransform>().ScreenRect().max.y);
    Drive("tap actionButton\nwait 0.5\nexpect not text \"Use the upgrades\"");
    EXPECT_EQ(Get<WaveStarts>().count, 1);
    Drive("expect save TutorialData.json zombieTutorialComplete = true");

    // The completed tutorial is now in the save, so the waves must start without it. The new scene
    // binds a new counter, so 1 is this scene's own start.
    Open(TutorialScene, BindWaves);
    Drive("expect not text \"Defend your base\"");
    EXPECT_EQ(Get<WaveStarts>().count, 1);
}

TEST_F(KitTest, TheOffersPutTheBonusNotRunningAndStopWithTheStage) {
    // Past the stages on which no rewarded offer is put.
    Drive(R"(config grace_settings {"grace_stage": 6, "grace_score": 0}
             save Level.json {"currentLevel": 12})");
    Open(R"(<Rect name="offerIcons" anchor="top-right" size="190 220"/>
            <Canvas name="offerPopups" order="110"/>
            <ZombieOutbreak.RewardOffersInstaller>
              <settings iconRvRoot="offerIcons" popupRvRoot="offerPopups"
                        popups="Zombie/Level/Offers/ShieldPopup Zombie/Level/Offers/SupplyPopup"
                        icons="Zombie/Level/Offers/ShieldIcon Zombie/Level/Offers/SupplyIcon"/>
            </ZombieOutbreak.RewardOffersInstaller>)",
         [](Container& scene) { BonusInstaller::Install(scene); });
    RewardOffersBase& offers = Get<RewardOffersBase>();
    BaseShieldBonus& shield = Get<BaseShieldBonus>();
    SupplyBoostBonus& supply = Get<SupplyBoostBonus>();

    // With both bonuses running there is nothing left to offer, which is reported as an error and
    // opens no popup.
    shield.ActivateForSession(60);
    supply.ActivateForSession(60);
    offers.StartTimer(0);
    Drive("wait 0.1\nexpect error \"none of them are claimable\"\nexpect not text \"BASE SHIELD\"");

    // A session of zero seconds ends the shield at once while the supply boost keeps running, so
    // the shield is the one possible offer.
    shield.ActivateForSession(0);
    offers.StartTimer(0);
    Drive("set ads watch\nuntil text \"BASE SHIELD\" 3\nwait 1\ntap claimButton\nwait 1");
    EXPECT_TRUE(shield.IsActive().Value());
    // A minute of play, whatever the pace of the level.
    Drive("wait 2\nexpect not text \"BASE SHIELD\"\nwait 56");
    EXPECT_TRUE(shield.IsActive().Value());
    // The waits after the claim add up to 59 seconds before this line and 62 after it, on either
    // side of the minute.
    Drive("wait 3");
    EXPECT_FALSE(shield.IsActive().Value());

    // The stage fails while the half second is still running; the full second of waiting then
    // shows that the pending offer was dropped, whichever bonus it would have been.
    offers.StartTimer(0.5f);
    Get<SignalBus>().Fire(ZombieStageFailedSignal{1});
    Drive("wait 1\nexpect not text \"BASE SHIELD\"\nexpect not text \"SUPPLY BOOST\"");
}

} // namespace
} // namespace Velkor
