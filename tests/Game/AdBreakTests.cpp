/*
 * Runs ad breaks in a quiet level through scripts: a warning appears, an ad follows, and blobs and
 * sometimes gold are paid into the saves. Start sets short intervals and round rewards, so each
 * test can tell from the saved amounts how many breaks have paid.
 */
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Gameplay/AdBreak/AdBreakHandler.h"
#include "Support/QuietLevelTest.h"

namespace Velkor {
namespace {

/// A break pays 300 blobs, and every second one 9 gold.
class AdBreakTest : public QuietLevelTest {
protected:
    void Start() {
        // The intervals are configured before the level opens, while the rewards are set on the
        // handler's settings once it has.
        Drive("config int_first 1\nconfig int_interval 5");
        EnterLevel();
        Get<AdBreakHandler::Settings>() = {.blobRewardAmount = 300, .goldRewardAmount = 9, .goldRewardInterval = 2};
    }
};

TEST_F(AdBreakTest, WarnsShowsAndPays) {
    Start();
    // The warning names the reward before it is paid. The second break brings the blobs to 600 and
    // adds the first gold.
    Drive(R"(until text "BREAK" 12
             wait 1.5
             expect text "300"
             expect save Level.json blobsAmount = 0
             until text "TEST AD" 1
             until not text "BREAK" 2
             expect save Level.json blobsAmount = 300
             expect save Level.json levelBlobsProgress = 300
             expect save Player.json goldAmount = 0
             until control closeButton 5
             wait 1
             tap closeButton
             until save Level.json blobsAmount = 600 15
             expect save Player.json goldAmount = 9)");
}

TEST_F(AdBreakTest, LeavingTheLevelEscapesNeitherAdNorReward) {
    Start();
    Drive(R"(set ads ask
             until text "BREAK" 12
             back
             until save Level.json blobsAmount = 300 3
             until text "TEST AD" 1
             until scene Home 8)");
}

TEST_F(AdBreakTest, WaitsForAnAd) {
    Drive("set ads none");
    Start();
    // Fifteen seconds go well past the first break, yet without an ad there is neither a warning
    // nor a reward.
    Drive(R"(wait 15
             expect not text "BREAK"
             expect save Level.json blobsAmount = 0
             set ads watch
             until save Level.json blobsAmount = 300 70)");
}

TEST_F(AdBreakTest, BreaksThatWaitedForOneAdPayOnce) {
    Drive("set ads none");
    Start();
    Drive("wait 12");
    // A rewarded ad restarts the countdown, so a second break falls due behind the first.
    Get<SignalBus>().Fire(RewardedAdShownSignal{});
    // Six seconds outlast the interval of 5, so two breaks are due when ads return. The last wait
    // gives a second payment time to show, which would make 600.
    Drive(R"(wait 6
             set ads watch
             until save Level.json blobsAmount > 0 70
             wait 1
             expect save Level.json blobsAmount = 300)");
}

} // namespace
} // namespace Velkor
