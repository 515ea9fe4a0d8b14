/*
 * Brings offers, breaks, ability aims, goal tutorials and mystery boxes into one level at the same
 * moment, and checks that each can still be finished and pays once. The helpers trigger these
 * events directly instead of waiting for them to fall due, so the order of calls in a test decides
 * what lies on top of what. Most tests end by finding addTrapButton again or by waiting for the
 * next "BREAK", which shows that nothing is left holding the level up.
 */
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/EnemySystem/DeathListeners.h"
#include "Game/Core/EnemySystem/EnemyConfig.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Gameplay/MysteryBox/MysteryBoxListener.h"
#include "Game/Gameplay/MysteryBox/MysteryRewardHandler.h"
#include "Game/Gameplay/RewardOffers/RewardOffersBase.h"
#include "Game/Services/Review/ReviewController.h"
#include "Support/QuietLevelTest.h"

namespace Velkor {
namespace {

/// The level's features, arriving on top of one another. The only offer to be had is 25 gold.
class LevelOverlapTest : public QuietLevelTest {
protected:
    LevelOverlapTest() { Drive(R"(save BonusData.json {"GateX2ExpiryDate":1,"DoubleEarningsExpiryDate":1})"); }

    // Casting takes two steps: a tap on abilityCastButton starts the aim, and a drag on the field
    // ends it. The tests use the gap between the two to let something else interrupt. The short
    // cooldown has the ability charged within their waits.
    void EquipAimedAbility() {
        Drive(R"(save Deck.json {"Cards":{"enemy_cloner":{"id":"enemy_cloner"}},"equippedAbility":"enemy_cloner"}
                 config ability_cards_config {"enemy_cloner":{"cooldown":3,"baseAttributes":{"duration":1,"radius":4}}})");
    }

    /// With the goals introduced, and their first claim still to be taught.
    void EnterLevelBeforeFirstClaim() {
        // The tutorial step is saved before the game scene loads, and the last wait lets the level
        // settle before a test beats a goal.
        Drive(R"(save TutorialData.json {"strongholdTownHallTutorialComplete": true, "stageChallengeTutorialStep":1}
                 until scene Home
                 scene Scenes/Game
                 wait 1)");
    }

    // A timer of zero falls due at once, yet the offer does not come up inside this call: a
    // StopTimer right after it still prevents it.
    void BringOffer() { Get<RewardOffersBase>().StartTimer(0); }

    /// An aim, under an offer, a box of 12 gold, a break with its remove-ads offer, the rating and the stage's end.
    void PileUp() {
        EquipAimedAbility();
        Drive(
            R"(save TutorialData.json {"strongholdTownHallTutorialComplete": true, "abilityUsageTutorialComplete":true,"cardUpgradeTutorialComplete":true,"upgradeTutorialComplete":true}
                 config int_first 1
                 config int_interval 8
                 config mystery_box_config {"interval":9999,"reward_weight_map":{"Blobs":0,"Gold":1,"CommonPack":0},"gold_reward_config":{"min_gold":12}}
                 until scene Home)");
        // The thresholds for the rating are lowered while still at Home, so they are in force by
        // the time the level starts.
        Get<ReviewController::Settings>().minProgressToShowPopup = 0;
        Get<ReviewController::Settings>().reviewShowTime = 12;
        EnterLevel();
        // The first break has to have come and gone to the point where the ability can be tapped,
        // because the aim must be open before the offer arrives on top of it.
        Drive("until text \"BREAK\" 12\ntap abilityCastButton");
        BringOffer();
        // The offer is up before the stage ends, which holds back any that would come after it.
        Drive("wait 0.1");
        // The reward is drawn before the box is announced as opened, so that the opening has one
        // to present. With Gold as the only kind that has a weight, the draw cannot vary.
        Get<MysteryRewardHandler>().GenerateReward();
        Get<MysteryBoxListener>().OnBoxOpened.Raise();
        Get<SignalBus>().Fire(StageCompleteFirstTimeSignal{7});
        Drive("wait 6");
    }

    // Reports a death with a default preset, so no enemy has to be on the field. One call is
    // enough to beat the goals used here, whose target is 1.
    void KillOne() { Get<EnemyDeathListener>().Notify(EnemyPreset()); }
};

TEST_F(LevelOverlapTest, AClosingOfferTakesNoSecondTap) {
    Drive(R"(save Player.json {"skipAdsAmount":5})");
    EnterLevel();
    BringOffer();
    // The title is still on screen while both buttons have already gone, so the page cannot be
    // claimed again as it closes. A second payment would leave 50 gold, not 25.
    Drive(R"(wait 1
             tap claimButton
             expect text "FREE GOLD"
             expect not control claimButton
             expect not control dismissButton
             wait 2
             expect save Player.json goldAmount = 25)");
}

TEST_F(LevelOverlapTest, AStoppedTimerBringsNoOffer) {
    EnterLevel();
    BringOffer();
    Get<RewardOffersBase>().StopTimer();
    Drive("wait 1\nexpect control addTrapButton");
}

TEST_F(LevelOverlapTest, NoBreakComesDuringAnAimThatAnOfferInterrupted) {
    EquipAimedAbility();
    Drive(R"(save TutorialData.json {"strongholdTownHallTutorialComplete": true, "abilityUsageTutorialComplete":true}
             config int_first 1)");
    EnterLevel();
    Drive("until enabled abilityCastButton\ntap abilityCastButton");
    BringOffer();
    // Dismissing the offer leaves the aim open. A break is due early, with int_first at 1, but
    // blobsAmount still at 0 after 15 seconds is the sign that none came. Once the drag ends the
    // aim, a break must follow within 12.
    Drive(R"(wait 1
             tap dismissButton
             wait 15
             expect save Level.json blobsAmount = 0
             drag 0.5 0.5 0.5 0.5 0.2
             expect control addTrapButton
             until text "BREAK" 12)");
}

TEST_F(LevelOverlapTest, TheAbilityTutorialHoldsBreaksUntilTheFirstCast) {
    // No save here marks abilityUsageTutorialComplete, unlike in the test above, so charging the
    // ability starts its tutorial.
    EquipAimedAbility();
    Drive("config int_first 1");
    EnterLevel();
    Drive(R"(wait 15
             expect text "THE ABILITY IS CHARGED!"
             expect save Level.json blobsAmount = 0
             tap abilityCastButton
             drag 0.5 0.5 0.5 0.5 0.2
             until text "BREAK" 12)");
}

TEST_F(LevelOverlapTest, AGoalBeatenAsItsPageClosesIsStillTaught) {
    SetGoals(R"({"type":1,"target":1,"gold_reward":7})");
    EnterLevelBeforeFirstClaim();
    Drive("tap stageGoalsButton\nwait 1\ntap stageGoalsCloseButton");
    // There is no wait after the tap on the close button, so the goal is beaten while the page is
    // still on its way out.
    KillOne();
    Drive(R"(until text "You have beaten a challenge!" 2
             tap stageGoalsButton
             until text "Tap to claim your reward!" 2
             tap claimButton
             expect save Player.json goldAmount = 7)");
}

TEST_F(LevelOverlapTest, AGoalThatPaysNothingStartsNoTutorial) {
    // The goal differs from the one above only in having no gold_reward, which leaves nothing to
    // teach the player to claim.
    SetGoals(R"({"type":1,"target":1})");
    EnterLevelBeforeFirstClaim();
    KillOne();
    Drive("wait 1\nexpect control addTrapButton");
}

TEST_F(LevelOverlapTest, BothTutorialsCanBeFollowedOverAnOffer) {
    EquipAimedAbility();
    SetGoals(R"({"type":1,"target":1,"gold_reward":7})");
    Drive("config int_first 1");
    EnterLevelBeforeFirstClaim();
    BringOffer();
    KillOne();
    // The two tutorials interleave: the ability is tapped while the goals page is open, and the
    // reward is claimed before that page closes. The aim outlives both the page and the offer, so
    // the final drag is what completes the ability tutorial and lets breaks resume.
    Drive(R"(wait 0.5
             tap stageGoalsButton
             wait 4
             expect text "THE ABILITY IS CHARGED!"
             tap abilityCastButton
             tap claimButton
             expect save Player.json goldAmount = 7
             tap stageGoalsCloseButton
             wait 1
             tap dismissButton
             wait 1
             drag 0.5 0.5 0.5 0.5 0.2
             expect control addTrapButton
             expect save TutorialData.json abilityUsageTutorialComplete = true
             until text "BREAK" 12)");
}

TEST_F(LevelOverlapTest, EverythingAtOnceClearsFromTheTopAndPaysOnce) {
    PileUp();
    // The order is that of the pages from the top down. Names repeat because separate pages use
    // the same name for their button, and each pause lets one page leave before the next tap.
    for (const char* control : {"closeButton", "laterButton", "closeButton", "claimButton", "claimButton"})
        Drive(fmt::format("tap {}\nwait 2", control));
    // The aim opened before all the pages is still waiting underneath, and needs its drag before a
    // break can come.
    Drive(R"(drag 0.5 0.5 0.5 0.5 0.2
             expect control addTrapButton
             until text "BREAK" 10)");
    // The offer's 25 and the box's 12 make 37; paying either one twice would give 62 or 49.
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount, 25 + 12);
}

TEST_F(LevelOverlapTest, TheBackKeyLeavesEverythingBehind) {
    PileUp();
    // Home must be reached within 3 seconds although the pages are still stacked up. The second
    // visit shows that none of them, nor the open aim, was carried over to block the controls or
    // the breaks.
    Drive(R"(back
             until scene Home 3
             tap closeButton
             wait 1
             scene Scenes/Game
             until control addTrapButton 3
             until text "BREAK" 12)");
}

} // namespace
} // namespace Velkor
