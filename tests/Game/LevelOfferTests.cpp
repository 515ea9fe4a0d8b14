/*
 * Plays a level through scripted input to find when the remove-ads offer, its button and a gift of
 * tickets appear, and when they stay away. Each test writes saves and config first and then enters
 * the level, since the level is expected to act on them as soon as it is up. After that it fires
 * signals or taps, and judges the outcome by the controls on screen and the fields saved.
 */
#include "Game/Core/Database/RemoveAdsDataProcessor.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

class LevelOffers : public GameTest {
protected:
    // Stage 7 lies one past the configured grace stage of 6, and the tutorials are marked as done,
    // so that neither of them stands in the way of an offer.
    void SetUp() override {
        Drive(R"(config grace_settings {"grace_stage": 6, "grace_score": 0}
                 save Level.json {"currentLevel": 7, "trapLevel": 1, "enemiesLevel": 1}
                 save TutorialData.json {"strongholdTownHallTutorialComplete": true, "abilityTutorialComplete": true, "abilityUsageTutorialComplete": true, "stageChallengeTutorialStep": 2})");
    }

    // A reference into the live record, so a test can age the last offer by assigning to it and
    // then read what the game wrote back.
    uint64_t& OfferTime() { return Get<RemoveAdsDataProcessor>().Data().offerPopupShownTime; }

    // Raises only the signal that an ad was shown, then leaves 1.5 seconds for an offer to come up
    // before the caller looks for it.
    void ShowInterstitial() {
        Get<SignalBus>().Fire(InterstitialAdShownSignal{});
        Drive("wait 1.5");
    }
};

TEST_F(LevelOffers, WhatFollowsAnInterstitialDependsOnTheAgeOfTheLastOffer) {
    EnterLevel();
    Drive("wait 1\nexpect not control removeAdsPackButton");
    ShowInterstitial();
    Drive("expect text \"No more ads\"\ntap closeButton\nwait 1\nexpect control removeAdsPackButton");

    // The ages sit on both sides of each limit: one unit short of 4 hours brings nothing, 4 to 10
    // hours inclusive brings the remove-ads offer, and one unit more brings the other one.
    const std::pair<uint64_t, std::string_view> cases[] = {{TimeUtils::Hours(4) - 1, ""},
                                                           {TimeUtils::Hours(4), "No more ads"},
                                                           {TimeUtils::Hours(10), "No more ads"},
                                                           {TimeUtils::Hours(10) + 1, "JOIN THE CLUB"}};
    for (const auto& [age, offer] : cases) {
        const uint64_t now = TimeUtils::GetCurrentTime();
        OfferTime() = now - age;
        ShowInterstitial();
        // An offer that appears stamps the current time, whichever kind it is. When none appears
        // the old stamp must stay, or each ad would put the next offer off further.
        EXPECT_EQ(OfferTime(), offer.empty() ? now - age : now) << age;
        Drive(offer.empty() ? "expect not control closeButton"
                            : fmt::format("expect text \"{}\"\ntap closeButton\nwait 1", offer));
    }
}

TEST_F(LevelOffers, TheButtonOutlastsAFailedPurchaseButNotOneThatSucceeds) {
    // A time already on record makes the button stand from the start, with no interstitial needed
    // to bring it.
    Drive(R"(save RemoveAds.json {"offerPopupShownTime": 1750850000})");
    EnterLevel();
    Drive(R"(set purchase NetworkFailed
             until control removeAdsPackButton
             tap removeAdsPackButton
             wait 1
             tap purchaseButton
             wait 3
             expect text "A network error"
             tap continueButton
             wait 1
             set purchase ok
             tap removeAdsPackButton
             wait 1
             tap purchaseButton
             until save RemoveAds.json isActive = true
             wait 1
             expect control settingsButton
             expect not control removeAdsPackButton)");
}

TEST_F(LevelOffers, TheGiftOfTicketsIsPaidOnce) {
    Drive(R"(config skipads_promo_level 2
             config skipads_promo_amount 3
             save Level.json {"currentLevel": 2, "trapLevel": 1, "enemiesLevel": 1, "isGoldRewardClaimed": false})");
    EnterLevel();
    Drive(R"(wait 1
             tap 0.5 0.67
             tap 0.5 0.67
             expect save Player.json skipAdsAmount = 3
             quit)");
    // Nothing is saved or configured between the two visits, so only what the game recorded during
    // the first can keep claimButton away.
    EnterLevel();
    Drive("wait 1\nexpect not control claimButton");
}

// A standing offer keeps its button in a level, but not for a member, who has no ads to remove, nor in the first
// stages, which show none.
TEST_F(LevelOffers, ThePackButtonStaysAwayWithoutAdsToRemove) {
    // Stage, membership and whether the button shows. The first row is the control: each of the
    // others changes one condition and loses the button.
    const std::tuple<int, bool, bool> cases[] = {{7, false, true}, {7, true, false}, {3, false, false}};
    for (const auto& [stage, member, shown] : cases) {
        SCOPED_TRACE(testing::Message() << stage << (member ? " member" : ""));
        Drive(fmt::format(R"(save RemoveAds.json {{"offerPopupShownTime": 1750850000}}
                             save Vip.json {{"isActive": {}}}
                             save Level.json {{"currentLevel": {}, "trapLevel": 1, "enemiesLevel": 1}})",
                          member, stage));
        EnterLevel();
        // Leaving at the end of each round makes the next one enter afresh with its own saves.
        Drive(fmt::format("wait 1\n expect {}control removeAdsPackButton\n quit", shown ? "" : "not "));
    }
}

} // namespace
} // namespace Velkor
