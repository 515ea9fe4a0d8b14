/*
 * Checks what the store offers, sells and shows, by running the game through short text journeys
 * and then reading its data through the container. Saves and configs are written first, then the
 * game is brought to the store or the popup, and purchases, clock moves and expectations follow.
 * DailyOffers works mostly on the controller that draws, rerolls and sells the two timed offers.
 * HomeStore covers the store of the home scene with its success screen, and StorePopup opens the
 * popup in a small scene of its own. A test that starts over with other saves quits the game
 * before it writes them.
 */
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/StoreDataProcessor.h"
#include "Game/Core/Database/VipDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Meta/DailyOffers/DailyOffersController.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Services/Advertisement/IAdTimerManager.h"
#include "Game/Store/Popup/StorePopup.h"
#include "Game/Store/Products/ProductItemView.h"
#include "Game/Store/Products/StoreProductView.h"
#include "Support/KitTest.h"

namespace Velkor {

namespace {

using namespace InAppProducts;

// Drive a test's own saves and configs before this, since its last line runs the game up to home.
// It writes stage 9 itself, so a test that needs another stage spells out its own journey instead.
// Stage 9 lies past stage 8, where the builder's offers are on show.
constexpr const char* Home = R"(save Level.json {"currentLevel": 9}
    save TutorialData.json {"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true}
    quiet
    until scene Home)";
/// Only one epic card is owned, and only epic offers are made.
constexpr const char* OneEpicCard =
    R"(save Deck.json {"Cards": {"air_strike": {"id": "air_strike"}}, "equippedAbility": "air_strike"}
    config daily_offer_config {"offers": [{"card_rarity": 1, "qty": 4, "gold_cost": 30, "weight": 1}]})";
/// The window of the test's start ends at 18:00.
constexpr uint64_t SixHourMark = 1'750'874'400;

TEST(ProductLines, ABonusReadsInWholeUnits) {
    // Parts of a unit are dropped, never rounded up: 0.99 hours is 59.4 minutes and reads 59m, and
    // 1.75 hours reads 1h. Hours are not turned into days, so 48 stays 48h. A negative length
    // gives the caller's own words, and zero gives an empty text.
    const std::pair<float, const char*> cases[] = {{0.5f, "30m"}, {0.99f, "59m"},   {1.75f, "1h"},
                                                   {48, "48h"},   {-1, "for ever"}, {0, ""}};
    for (const auto& [hours, text] : cases)
        EXPECT_EQ(TimedProductItemView::DurationText(hours, "for ever"), text) << hours;
}

class DailyOffers : public GameTest {
protected:
    DailyOffersController& Offers() { return Get<DailyOffersController>(); }
    // A reference to the live data, so a read after a call to the controller sees what that call
    // changed.
    StoreData& Store() { return Get<StoreDataProcessor>().Data(); }

    /// Home, a second after the end of a window that offered a black hole and a fast tube.
    void JustPastTheMark(int goldRewardsLeft) {
        // The literal braces of the JSON are doubled because fmt takes single ones as places for
        // arguments; the two single pairs receive the mark and the gold rewards left.
        Drive(fmt::format(
            R"(save Store.json {{"offerResetTime": {}, "goldRewardsLeft": {}, "currentRewards": [{{"cardId": "black_hole", "quantity": 3, "goldCost": 60}}, {{"cardId": "fast_tube", "quantity": 9, "goldCost": 5}}]}})",
            SixHourMark, goldRewardsLeft));
        // Offers drawn after the mark can only be four air_strike for 30 gold, so they cannot be
        // mistaken for the saved ones at 60 and 5.
        Drive(OneEpicCard);
        Drive(Home);
        // The clock moves on by this many seconds from where it stands, so the time spent on the
        // way home only takes it further past the mark. Nothing here asks for the offers
        // afterwards: the test's own first call meets the old ones.
        Drive(fmt::format("clock {}", SixHourMark - static_cast<uint64_t>(TestStartTime) + 1));
    }
};

TEST_F(DailyOffers, ALoneCardFillsBothPlacesAndARerollEnds) {
    Drive(OneEpicCard);
    Drive(Home);
    const std::vector<DailyOfferRewardData> offers = Offers().GetCurrentOffers();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].cardId, "air_strike");
    EXPECT_EQ(offers[1].cardId, "air_strike");
    EXPECT_EQ(Store().goldRewardsLeft, 5);
    EXPECT_EQ(Store().offerResetTime, SixHourMark);

    // The only card that can come out is the one already there. A draw that insisted on a
    // different card would never end, so the same card is a valid answer.
    const std::optional<DailyOfferRewardData> rerolled = Offers().RerollOffer(1);
    ASSERT_TRUE(rerolled);
    EXPECT_EQ(rerolled->cardId, "air_strike");
    // Places count from 0, so 2 is one past the last, and the answer is empty rather than a
    // failure.
    EXPECT_EQ(Offers().RerollOffer(2), std::nullopt);
}

// A swap needs some other card to come out: two owned cards are not enough.
TEST_F(DailyOffers, OnlyAPlayerWithMoreThanTwoCardsMaySwapAnOffer) {
    constexpr const char* TwoCards =
        R"({"basic_tube": {"id": "basic_tube", "type": 1}, "sawblade": {"id": "sawblade", "type": 2}})";
    constexpr const char* ThreeCards =
        R"({"basic_tube": {"id": "basic_tube", "type": 1}, "sawblade": {"id": "sawblade", "type": 2}, "black_hole": {"id": "black_hole"}})";
    // Both rounds share one test, so each quits the game before it replaces the deck. The second
    // deck is the first with black_hole added, which leaves a third card to swap in.
    for (const auto& [cards, swappable] : {std::pair{TwoCards, false}, std::pair{ThreeCards, true}}) {
        SCOPED_TRACE(cards);
        Drive(fmt::format("quit\nsave Deck.json {{\"Cards\": {}}}", cards));
        Drive(Home);
        // Tiles are numbered from 1 in their names, while the controller counts the same places
        // from 0. The tile itself is expected in both rounds, so a missing reroll button is not
        // just a missing tile.
        Drive("tap storeTabButton\n wait 0.5\n tap packsTab\n wait 0.5\n expect control dailyOffer1");
        const char* expect = swappable ? "expect control" : "expect not control";
        Drive(fmt::format("{0} dailyOfferReroll1\n {0} dailyOfferReroll2", expect));
    }
}

// Stage 9 comes before every legendary card: legendary offers are left out of the draw, however heavy, and the two
// places show two cards.
TEST_F(DailyOffers, ARarityThatThePlayerCannotFindYetIsNotOffered) {
    // If rarity 2 took part, the other offer would be drawn about once in a million times: 0.001
    // against 1000. Two offers at 11 gold therefore show that it was removed before the weights
    // were added up, not that it lost the draw.
    Drive(
        R"(save Deck.json {"Cards": {"basic_tube": {"id": "basic_tube", "type": 1}, "fast_tube": {"id": "fast_tube", "type": 1}, "sawblade": {"id": "sawblade", "type": 2}}}
        config daily_offer_config {"offers": [{"card_rarity": 2, "qty": 1, "gold_cost": 999, "weight": 1000}, {"card_rarity": 0, "qty": 7, "gold_cost": 11, "weight": 0.001}]})");
    Drive(Home);
    const std::vector<DailyOfferRewardData> offers = Offers().GetCurrentOffers();
    ASSERT_EQ(offers.size(), 2u);
    for (const DailyOfferRewardData& offer : offers) {
        EXPECT_EQ(offer.goldCost, 11);
        EXPECT_EQ(offer.quantity, 7);
    }
    EXPECT_NE(offers[0].cardId, offers[1].cardId);
}

TEST_F(DailyOffers, NoOfferToDrawHidesTheTiles) {
    // An empty list leaves nothing to weigh, which must end in a log line and no offers rather
    // than in a draw from nothing.
    Drive(R"(config daily_offer_config {"offers": []})");
    Drive(Home);
    Drive("tap storeTabButton\n wait 0.5\n tap packsTab\n wait 0.5\n expect log \"No daily offer can be drawn\"");
    EXPECT_TRUE(Offers().GetCurrentOffers().empty());
    // With no offers even places 0 and 1 are out of range, and both calls must answer false
    // instead of reading past the end.
    EXPECT_FALSE(Offers().TryPurchaseOffer(0));
    EXPECT_FALSE(Offers().IsGoldEnoughForOffer(1));
    // The free gold does not hang on the draw, so its button stays when both tiles go.
    Drive("expect not control dailyOffer1\n expect not control dailyOffer2\n expect control dailyGoldButton");
}

TEST_F(DailyOffers, APurchaseAtTheMarkBuysTheOfferThatWasShown) {
    Drive(R"(save Player.json {"goldAmount": 100})");
    // The gold is saved before this call, which already runs the game to home.
    JustPastTheMark(5);

    // A purchase does not turn the window, even past the mark: the player gets the offer they were
    // looking at. The black hole costs 60, so 100 gold becomes 40, and its quantity of 3 goes into
    // the deck.
    EXPECT_TRUE(Offers().TryPurchaseOffer(0));
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount, 40);
    EXPECT_EQ(Get<DeckDataProcessor>().Data().Cards.at("black_hole").owned, 3);
    // The same place cannot be bought twice while the old offers stand.
    EXPECT_FALSE(Offers().TryPurchaseOffer(0));

    // Asked again, the window turns, and the claim goes with the old offers.
    EXPECT_FALSE(Offers().GetCurrentOffers()[0].isClaimed);
    EXPECT_GT(Store().offerResetTime, SixHourMark);
}

TEST_F(DailyOffers, ARerollPastTheMarkSwapsAnOfferOfTheNewWindow) {
    // Two gold rewards left, not the full five, so that the count below shows whether the window
    // was turned.
    JustPastTheMark(2);

    // Unlike a purchase, a reroll turns the window first and then swaps within the new offers.
    // Swapping in the old ones would lose the new card at the next turn.
    const std::optional<DailyOfferRewardData> rerolled = Offers().RerollOffer(1);
    ASSERT_TRUE(rerolled);
    EXPECT_GT(Store().offerResetTime, SixHourMark);
    EXPECT_EQ(Store().goldRewardsLeft, 5);
    // The saved list is read directly, because asking the controller for the offers could turn the
    // window by itself and hide a reroll that had not.
    const std::vector<DailyOfferRewardData>& offers = *Store().currentRewards;
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].cardId, "air_strike");
    EXPECT_EQ(offers[1].cardId, rerolled->cardId);
    // Cost 30 and quantity 4 come from the configured offer; the old tube in this place had 5 and
    // 9.
    EXPECT_EQ(offers[1].goldCost, 30);
    EXPECT_EQ(offers[1].quantity, 4);
}

TEST_F(DailyOffers, TheGoldMustCoverTheCost) {
    // One short of the configured cost of 30.
    Drive(R"(save Player.json {"goldAmount": 29})");
    Drive(OneEpicCard);
    Drive(Home);
    // Called for its effect, not its result: with offers in place, the refusals below can only
    // come from the gold.
    Offers().GetCurrentOffers();
    EXPECT_FALSE(Offers().IsGoldEnoughForOffer(0));
    EXPECT_FALSE(Offers().TryPurchaseOffer(0));
    // This makes exactly 30, and gold equal to the cost is enough, which leaves 0.
    Get<PlayerDataProcessor>().AddGold(1);
    EXPECT_TRUE(Offers().TryPurchaseOffer(0));
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount, 0);
}

TEST_F(DailyOffers, FreeGoldBeyondAnIntPaysTheMostRatherThanTakingGold) {
    // 1e12 does not fit an int, and a plain conversion could come out negative and take gold away.
    // The amount is held at the largest int, 2147483647, which is also what the tile must read.
    Drive(R"(save Player.json {"goldAmount": 50}
             config daily_free_gold_amount 1e12)");
    Drive(Home);
    Drive(R"(tap storeTabButton
             wait 0.5
             tap packsTab
             wait 0.5
             expect text "2147483647"
             set ads watch
             tap dailyGoldButton
             wait 6
             expect save Store.json goldRewardsLeft = 4)");
    // 50 + 2147483647 = 2147483697. The sum is itself beyond an int, so the expected value is
    // spelled as 64 bits.
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount, LargeNumber(int64_t{2147483697}));
}

class HomeStore : public GameTest {
protected:
    // Purchases by id without touching a tile, so the store need not be open. The id must be a
    // known one, since the result is used unchecked. The half second lets the answer of the
    // purchase arrive before the test goes on.
    void Buy(const char* id) {
        Get<PurchasableController>().GetPurchasable(id)->Purchase();
        Drive("wait 0.5");
    }
};

TEST_F(HomeStore, ASinglePurchaseGoesAtOnceAndTheRestStay) {
    Drive("set purchase ok");
    Drive(Home);
    Drive("tap storeTabButton\n wait 0.5\n expect control vk_pack_removeads");
    int purchases = 0;
    // Counts purchases rather than taps. The expected 3 are the remove-ads pack, the basic pack
    // and the common pack; a refresh that hooked up a tile a second time would make the last tap
    // count twice.
    Get<SignalBus>().Subscribe<ProductPurchasedSignal>(owner, [&] { ++purchases; });
    Buy(RemoveAdsPack);
    Buy(BasicPack);
    Drive("until control continueButton\n tap continueButton\n wait 3\n expect not control vk_pack_removeads");
    // The list is scrolled first, because a control has to be in view to be found.
    Drive("wheel 0.5 0.6 -4\n wait 0.5\n expect control vk_pack_1");

    // Lists refreshed after each purchase still buy once a tap.
    Drive("tap cardOffersTab\n wait 0.5\n tap vk_commonpack\n wait 0.5");
    EXPECT_EQ(purchases, 3);
}

TEST_F(HomeStore, GoldGrowsWithTheStageOnTheTileOnTheScreenAndInTheSave) {
    // Written out in full because the shared journey would set the stage back to 9. No gold is
    // saved at the start, so the 400 in the save is this purchase alone, and it must match both
    // the tile and the screen.
    Drive(R"(save Level.json {"currentLevel": 16}
             save TutorialData.json {"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true}
    quiet
             set purchase ok
             until scene Home
             tap storeTabButton
             wait 0.5
             tap packsTab
             wait 0.5
             expect text "400"
             tap vk_gold_1
             until control continueButton
             expect text "400"
             expect save Player.json goldAmount = 400)");
}

TEST_F(HomeStore, NewOffersAreMarkedUntilTheirTabIsOpened) {
    Drive(Home);
    // Looks the icon up anew on each call: the test quits and comes home again, and an object held
    // from the earlier scene would be gone.
    const auto isMarked = [&] { return Runtime::Get<Scenes>().SceneRoot()->Find("storeAlertIcon")->IsActive(); };
    EXPECT_TRUE(isMarked());
    Drive("tap storeTabButton\n wait 0.5");
    // Opening the store is not enough; the mark stays until the tab with the offers is opened.
    EXPECT_TRUE(isMarked());
    Drive("tap packsTab\n wait 0.5\n expect save Store.json offersNoticed = true");
    EXPECT_FALSE(isMarked());
    // The mark must stay away after a restart too, which is why the notice is kept in the save and
    // not in the view.
    Drive("quit\n until scene Home");
    EXPECT_FALSE(isMarked());

    // The offers of the next window mark the store again, even under the eyes of a player on their tab.
    const auto isTabMarked = [&] { return Runtime::Get<Scenes>().SceneRoot()->Find("packsTabAlertIcon")->IsActive(); };
    // 21,700 seconds is 100 more than six hours, so the end of the window is crossed wherever in
    // it the player stands.
    Drive("tap storeTabButton\n wait 0.5\n tap packsTab\n wait 0.5\n clock 21700\n wait 2");
    Drive("expect save Store.json offersNoticed = false");
    EXPECT_TRUE(isMarked());
    EXPECT_TRUE(isTabMarked());
}

TEST_F(HomeStore, TheBuildersOffersWaitForTheStrongholdAsTheStoreOpens) {
    // Stage 7 is the last one before the stronghold; the change to 8 below is what opens it.
    Drive(R"(save Level.json {"currentLevel": 7}
             save TutorialData.json {"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true}
             quiet
             set purchase ok
             until scene Home)");
    // Gathers both offers into one value, so they are checked as a pair. The card bundle has no
    // name of its own here and is taken by its place, the third child, so a new order of the
    // bundles in the layout changes what is tested.
    const auto shows = [] {
        const SceneObject& root = *Runtime::Get<Scenes>().SceneRoot();
        return std::vector<bool>{root.Find("strongholdBundle")->IsActive(),
                                 root.Find("cardBundles")->Children()[2]->IsActive()};
    };
    EXPECT_EQ(shows(), (std::vector<bool>{false, false}));

    // The stronghold opens while the store stands, and a purchase refreshes it: they still wait for its next visit.
    Get<ILevelChanger>().ChangeLevel(8);
    // Fired after the level has changed, so that a listener that asks for the current stage is
    // told 8, the same as the signal says.
    Get<SignalBus>().Fire(NextStageSignal{8});
    Buy(Gold1);
    EXPECT_EQ(shows(), (std::vector<bool>{false, false}));
    Drive("quit\n until scene Home");
    EXPECT_EQ(shows(), (std::vector<bool>{true, true}));
}

// It may be bought again by its contents, but the store offers it only until it is bought, also after a restart.
TEST_F(HomeStore, TheBuildersBundleGoesOnceBought) {
    Drive("set purchase ok");
    Drive(Home);
    const auto shows = [](const char* name) { return Runtime::Get<Scenes>().SceneRoot()->Find(name)->IsActive(); };
    EXPECT_TRUE(shows("strongholdBundle"));
    Buy(StrongholdBundle1);
    EXPECT_FALSE(shows("strongholdBundle"));
    // The game is started again to show that the purchase is remembered from the save and not just
    // by the open view.
    Drive("until control continueButton\n quit\n until scene Home\n expect save Player.json bricksAmount = 6000");
    EXPECT_FALSE(shows("strongholdBundle"));
    // The id names a control inside the tile, and the tile above it is what gets hidden, hence the
    // search through the parents. Another product still shows, so only the bought bundle has left.
    EXPECT_TRUE(Runtime::Get<Scenes>()
                    .SceneRoot()
                    ->Find(BasicPack)
                    ->GetComponentInParents<StoreProductView>()
                    ->Object()
                    .IsActive());
}

TEST_F(HomeStore, ACardOfferShortOfCardsIsLeftOut) {
    // Three ways to fall short: a product with no cards, one whose only card is unknown, and a
    // bundle with a single card, which is too few for a bundle. Each is left out with a log line
    // of its own, while neighbours that the config does not touch stay on sale.
    Drive(
        R"(config store_products {"vk_cards_blackhole": {"cards": []}, "vk_cards_goldentouch": {"cards": [{"id": "no_such_card", "qty": 2}]}, "vk_cardbundle_goldentouch": {"cards": [{"id": "golden_touch", "qty": 1}]}})");
    Drive(Home);
    Drive(R"(tap storeTabButton
             wait 0.5
             tap cardOffersTab
             wait 0.5
             expect log "The card product 'vk_cards_blackhole' holds no card"
             expect log "unknown card 'no_such_card'"
             expect not control vk_cards_blackhole
             expect not control vk_cards_goldentouch
             expect control vk_cards_doubletube
             wheel 0.5 0.6 -10
             wait 0.5
             expect log "The card bundle 'vk_cardbundle_goldentouch' holds 1 cards"
             expect not control vk_cardbundle_goldentouch
             expect control vk_cardbundle_blackhole)");
}

TEST_F(HomeStore, AListenerThatThrowsStopsNeitherTheGrantNorTheOthers) {
    Drive("set purchase ok");
    Drive(Home);
    IPurchasable& gold = *Get<PurchasableController>().GetPurchasable(Gold1);
    Owner first, second;
    std::vector<std::string> heard;
    // The listener that throws is subscribed first on purpose: subscribed last, it could not show
    // that the others are still reached.
    gold.OnPurchaseProcess.Subscribe(first, [&] {
        heard.push_back("first");
        throw std::runtime_error("a listener's own fault");
    });
    gold.OnPurchaseProcess.Subscribe(second, [&] { heard.push_back("second"); });
    gold.Purchase();
    // The fault is reported as an error, yet the 200 gold is in the save.
    Drive("wait 0.5\n expect error \"a listener's own fault\"\n expect save Player.json goldAmount = 200");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    // Each listener leaves alone, and a success keeps the rest.
    first.Retire();
    // The second purchase adds a single entry: the retired owner hears nothing, and the other is
    // still subscribed after the first success.
    Buy(Gold1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(HomeStore, EachPackRarityOpensAtItsStage) {
    // At stage 9 only the common pack is open. The epic one names its stage, 10, and its quantity,
    // 5.
    Drive(
        R"(config card_pack_product_settings {"common_pack": {"quantity": 10, "unlock_stage": 1}, "epic_pack": {"quantity": 5, "unlock_stage": 10}, "legendary_pack": {"quantity": 3, "unlock_stage": 30}})");
    Drive(Home);
    // The second half saves stage 10 exactly, which shows that the unlock stage itself is
    // included. The legendary pack at 30 is then the one still waiting.
    Drive(R"(tap storeTabButton
             wait 0.5
             tap cardOffersTab
             wait 0.5
             expect control vk_commonpack
             expect not control vk_epicpack
             expect text "Reach Stage 10"
             expect text "x5 Packs"
             quit
             save Level.json {"currentLevel": 10}
             until scene Home
             tap storeTabButton
             wait 0.5
             tap cardOffersTab
             wait 0.5
             expect control vk_epicpack
             expect text "Reach Stage 30")");
}

TEST_F(HomeStore, TheSuccessScreenShowsEachCardAndLeavesMembershipsToTheClub) {
    // Five cards with quantities from 1 to 5, so that a card shown or granted with another's
    // quantity is noticed. The screen splits them into a row of two and a row of three.
    Drive(
        R"(config store_products {"vk_cards_blackhole": {"gatex2": -1, "cards": [{"id": "black_hole", "qty": 1}, {"id": "whirlwind", "qty": 2}, {"id": "air_strike", "qty": 3}, {"id": "golden_touch", "qty": 4}, {"id": "enemy_cloner", "qty": 5}]}})");
    Drive("set purchase ok");
    Drive(Home);
    Buy(BlackHoleCards);
    const Scenes& scenes = Runtime::Get<Scenes>();
    EXPECT_EQ(scenes.SceneRoot()->Find("cardsRootFirst")->Children().size(), 2u);
    EXPECT_EQ(scenes.SceneRoot()->Find("cardsRootSecond")->Children().size(), 3u);
    const auto& gate = scenes.SceneRoot()->Find("gateX2View")->Require<TimedProductItemView>();
    // A length of -1 means for ever, so the label holds a sprite instead of a number of hours.
    EXPECT_EQ(gate.qtyLabel->Text(), "<size=60><sprite=3>");
    Drive(R"(until control continueButton
             expect text "Enemy Cloner"
             tap continueButton
             wait 4
             expect save Deck.json Cards.enemy_cloner.owned = 5
             expect not control continueButton)");

    // A membership is greeted by the club's own welcome, and the usual thanks must not come up as
    // well.
    Buy(VipLifetime);
    Drive("wait 1\n expect text \"WELCOME\"\n expect not text \"THANK YOU!\"");
}

// Remove-ads of its own, a membership, or the pass of an open season: each leaves no ads to remove, and another
// purchase does not change that.
TEST_F(HomeStore, TheNoAdsOfferShowsOnlyWhileThereAreAdsToRemove) {
    // The first case has none of the three and is the only one that shows the offer; each of the
    // others sets a single cause, so none can hide behind another.
    const std::tuple<bool, bool, bool> cases[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}};
    Drive("set purchase ok");
    for (const auto& [removeAds, member, pass] : cases) {
        SCOPED_TRACE(testing::Message() << removeAds << member << pass);
        // All three saves are written in each round, which wipes the cause of the round before.
        // The ticket time lies far in the future, so a member is not met by the daily tickets on
        // the way home.
        Drive(fmt::format(R"(save RemoveAds.json {{"isActive": {}}}
                             save Vip.json {{"isActive": {}, "nextSkipsTime": 4102444800}}
                             save Season.json {{"isPremiumActive": {}}})",
                          removeAds, member, pass));
        Drive(Home);
        const bool shown = !removeAds && !member && !pass;
        Drive(fmt::format("wait 1\n expect {}control removeAdsButton", shown ? "" : "not "));
        // Any purchase refreshes the views, and that refresh must not bring the button back.
        Buy(Gold1);
        Drive(fmt::format(
            "until control continueButton\n tap continueButton\n wait 4\n expect {}control removeAdsButton\n quit",
            shown ? "" : "not "));
    }
}

// The counter keeps the old gold while the coins fly, and the packs open only once they have landed.
TEST_F(HomeStore, ABundlesGoldFliesHomeBeforeItsPacksOpen) {
    Drive(R"(config store_products {"vk_pack_1": {"gold": 600, "common_packs": 1}})");
    Drive("set purchase ok");
    Drive(Home);
    Buy(BasicPack);
    // MinusAmount is the gold that is already granted but still held back from the counter. It is
    // the whole 600 until continue is tapped, stays above zero while coins are in the air, and is
    // zero once they have landed.
    const auto& gold = Get<GoldCurrencyController>();
    Drive("until control continueButton");
    EXPECT_EQ(gold.MinusAmount(), LargeNumber(600));
    Drive("tap continueButton\n wait 0.5\n expect scene Home");
    EXPECT_GT(gold.MinusAmount(), LargeNumber(0));
    Drive("until scene PackOpen 10");
}

// The screen fades in; after 0.5 s each line that it shows pops in turn over 0.33 s, then each card to 0.9, then the
// button.
TEST_F(HomeStore, TheSuccessScreenPopsItsLinesInTheirOrderThenItsCardsThenItsButton) {
    // The patch fills the product so that each kind of line has something to show and the whole
    // order can be checked at once.
    Drive(
        R"(config store_products {"vk_pack_removeads": {"skipads": 3, "bricks": 4, "remove_ads": true, "gatex2": 1, "double_earnings": 2, "common_packs": 1, "epic_packs": 1, "legendary_packs": 1, "season_boost": 1, "season_pass": true}})");
    Drive("set purchase ok");
    Drive(Home);
    const SceneObject& view = *Runtime::Get<Scenes>().SceneRoot()->Find("purchaseSuccessView");
    // Steps by 0.01 s, for up to 60 steps, until the screen is active, so that the timings below
    // start within a step of its appearance; the fixture's Buy would let half a second slip by.
    // The assertion leaves only this lambda, not the test.
    const auto purchase = [&](const char* id) {
        Get<PurchasableController>().GetPurchasable(id)->Purchase();
        for (int frame = 0; frame < 60 && !view.IsActive(); ++frame)
            Drive("wait 0.01");
        ASSERT_TRUE(view.IsActive());
    };
    purchase(RemoveAdsPack);
    ExpectLinesPopInTurn(view.Require<CanvasGroup>(),
                         {"goldView", "bricksView", "skipAdsView", "noAdsView", "blobsView", "gateX2View",
                          "doubleEarningsView", "commonPackView", "epicPackView", "legendaryPackView",
                          "seasonBoostView", "seasonPassView", "continueButton"});
    // The screen must be gone and its effects over before the next purchase, or its timings would
    // mix with theirs.
    Drive("tap continueButton\n wait 6");

    purchase(BlackHoleCards);
    // Taken after the purchase, when the row holds this product's card.
    const SceneObject& card = *view.Find("cardsRootFirst")->Children().front();
    const SceneObject& button = *view.Find("continueButton");
    // 0.6 s is 0.1 s into the card's pop, which starts at 0.5 s. The button has not begun, so its
    // scale is exactly 0.
    Drive("wait 0.6");
    EXPECT_GT(card.LocalScale().x, 0);
    EXPECT_EQ(button.LocalScale().x, 0);
    // 0.95 s in all: the card finished at 0.5 + 0.33 = 0.83 s and rests at 0.9, and the button has
    // been growing since then.
    Drive("wait 0.35");
    EXPECT_FLOAT_EQ(card.LocalScale().x, 0.9f);
    EXPECT_GT(button.LocalScale().x, 0);
    // 1.3 s in all, past the 0.83 + 0.33 = 1.16 s at which the button is full size.
    Drive("wait 0.35");
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
}

// A claim made before the morning still waits for the morning of the next date; a player out of the club is never
// offered the tickets, whatever the time saved.
TEST_F(HomeStore, TheDailyTicketsComeBackOnTheMorningAfterTheDateOfTheirClaim) {
    // The save holds no time for the next tickets, so they are offered at the first start. The
    // journey therefore waits for their text.
    Drive(R"(save Vip.json {"isActive": true}
             save Level.json {"currentLevel": 9}
             save TutorialData.json {"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true}
             quiet
             until text "DAILY TICKETS"
             wait 1)");
    // To 03:00 of the next date.
    const uint64_t threeOClock = SixHourMark + TimeUtils::Hours(9);
    Drive(fmt::format("clock {}\n tap claimButton\n wait 1", threeOClock - TimeUtils::GetCurrentTime()));
    // 03:00 plus 27 hours is 06:00 on the date after the claim. Counting 24 hours from the claim,
    // or taking the next 06:00, would each give another time.
    const uint64_t morningAfter = threeOClock + TimeUtils::Hours(27);
    Drive(fmt::format(R"(expect save Player.json skipAdsAmount = 5
                         expect save Vip.json nextSkipsTime = {})",
                      morningAfter));
    // The clock is moved on in the run before, and the tickets are offered at the start of the next, or not.
    const auto offeredAt = [&](uint64_t time) {
        // The clock command takes seconds from now and the times are unsigned, so the times asked
        // about must rise from call to call.
        Drive(fmt::format("clock {}\n quit\n until scene Home\n wait 2", time - TimeUtils::GetCurrentTime()));
        // The journey is run for its answer: an empty result means that the text was found. Drive
        // would make its absence a failure of the test, and here absence is often what is wanted.
        return driver.RunJourney("expect text \"DAILY TICKETS\"").empty();
    };
    // 06:00 on the date of the claim itself, three hours after it: too early, as is a minute
    // before the right morning.
    EXPECT_FALSE(offeredAt(threeOClock + TimeUtils::Hours(3)));
    EXPECT_FALSE(offeredAt(morningAfter - 60));
    EXPECT_TRUE(offeredAt(morningAfter));

    Get<VipDataProcessor>().ToggleVip(false);
    // Zero is long past, so the time alone would allow the tickets and only the lost membership
    // can hold them back.
    Get<VipDataProcessor>().Data().nextSkipsTime = 0;
    Get<VipDataProcessor>().Process();
    EXPECT_FALSE(offeredAt(morningAfter + 60));
}

// The screen lets go of touches as it fades out, so a tile beneath may be bought before it has gone: that purchase is
// shown, and its gold still flies.
TEST_F(HomeStore, APurchaseMadeAsTheSuccessScreenFadesOutIsShown) {
    Drive("set purchase ok");
    Drive(Home);
    // The first wait lets the screen settle before it is dismissed. The second tile is tapped 0.1
    // s after continue, while the screen is still fading.
    Drive(R"(tap storeTabButton
             wait 0.5
             tap packsTab
             wait 0.5
             tap vk_gold_1
             until control continueButton
             wait 2
             tap continueButton
             wait 0.1
             tap vk_gold_3
             wait 2
             expect control continueButton)");
    // Full alpha shows that the fade of the first screen was stopped; left running, it would carry
    // the new screen away with it.
    EXPECT_FLOAT_EQ(Runtime::Get<Scenes>().SceneRoot()->Find("purchaseSuccessView")->Require<CanvasGroup>().Alpha(), 1);
    Drive("tap continueButton\n wait 4\n expect not control continueButton");
    // Nothing is held back from the counter any more, so the gold of both purchases has landed.
    EXPECT_EQ(Get<GoldCurrencyController>().MinusAmount(), LargeNumber(0));
}

TEST_F(HomeStore, TheSuccessScreenWritesEveryDigitOfTheLargestAmounts) {
    // The bricks are the largest int, and 1,234 is just big enough to need a separator. None of
    // the amounts may be shortened or lose a digit.
    Drive(R"(config store_products {"vk_pack_1": {"gold": 1500000000, "bricks": 2147483647, "skipads": 1234}})");
    Drive("set purchase ok");
    Drive(Home);
    Buy(BasicPack);
    Drive(R"(until control continueButton
             expect text "1,500,000,000"
             expect text "2,147,483,647"
             expect text "1,234")");
}

TEST_F(HomeStore, AMembershipTurnsTheClubButtonAndTheDoubleTubeOfferOverAtOnce) {
    Drive("set purchase ok");
    Drive(Home);
    Drive("tap storeTabButton\n wait 0.5");
    SceneObject& root = *Runtime::Get<Scenes>().SceneRoot();
    // Four views that must turn together: the club button gives way to the badge, and the third
    // card product to the members' offer. The scene is not loaded again in this test, so the root
    // can be kept.
    const auto shows = [&] {
        return std::vector<bool>{root.Find("vipButton")->IsActive(), root.Find("vipMemberBadge")->IsActive(),
                                 root.Find("cardProducts")->Children()[2]->IsActive(),
                                 root.Find("vipDoubleTubeOffer")->IsActive()};
    };
    EXPECT_EQ(shows(), (std::vector<bool>{true, false, true, false}));
    Buy(VipWeekly);
    EXPECT_EQ(shows(), (std::vector<bool>{false, true, false, true}));
}

TEST_F(HomeStore, TheOpenTabStandsRaisedAboveTheOthers) {
    Drive(Home);
    Drive("tap storeTabButton\n wait 0.5\n tap cardOffersTab\n wait 0.5");
    const SceneObject& root = *Runtime::Get<Scenes>().SceneRoot();
    const auto height = [&](const char* tab) { return root.Find(tab)->AnchoredPosition().y; };
    // Measured against a closed tab rather than a fixed height, so the row may be moved. The other
    // two must be level, or the 25 would say nothing.
    EXPECT_FLOAT_EQ(height("cardOffersTab") - height("packsTab"), 25);
    EXPECT_FLOAT_EQ(height("bundlesTab"), height("packsTab"));
}

TEST_F(HomeStore, NoAdsAreSoldToAPlayerWithoutAds) {
    // Bought, as a member, and with the season's pass while the season is open.
    for (const char* save :
         {R"(RemoveAds.json {"isActive": true})", R"(Vip.json {"isActive": true, "nextSkipsTime": 4102444800})",
          R"(Season.json {"isPremiumActive": true, "noticedSeasonId": "season_1"})"}) {
        // Each entry is a file name with its content, ready to follow the save command.
        Drive(fmt::format("quit\n save {}", save));
        Drive(Home);
        Drive("tap storeTabButton\n wait 0.5");
        const SceneObject& root = *Runtime::Get<Scenes>().SceneRoot();
        const auto tileShows = [&](const char* id) {
            return root.Find(id)->GetComponentInParents<StoreProductView>()->Object().IsActive();
        };
        // The separate offer and the pack both go, while the basic pack stays: the list is thinned
        // out, not emptied.
        EXPECT_FALSE(root.Find("removeAdsOffer")->IsActive()) << save;
        EXPECT_FALSE(tileShows(RemoveAdsPack)) << save;
        EXPECT_TRUE(tileShows(BasicPack)) << save;
        // Empties all three saves, so that the next round has its own cause and no other.
        Drive("quit\n save RemoveAds.json {}\n save Vip.json {}\n save Season.json {}");
    }
}

TEST_F(HomeStore, AFlashDealIsInNoListAndStillShowsWhatCame) {
    // The same deal stands in all three sets, so it comes up whichever set the player falls into.
    // The other saves and the switched-off product popups keep home clear for it. No gold is saved
    // at the start, so the 600 at the end is the deal's alone.
    Drive(R"(save Level.json {"currentLevel": 12}
             save TutorialData.json {"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true}
             save Season.json {"noticedSeasonId": "season_1"}
             save FortuneWheel.json {"nextSpinTime": 4102444800}
             save Misc.json {"isFreshStartSeen": true}
             config product_popups_enabled false
             config flash_deals {"refresh_hours": 1, "deal_sets": [{"deals": ["vk_flashdeals_gold_1"]}, {"segment": "newcomer", "deals": ["vk_flashdeals_gold_1"]}, {"segment": "regular", "deals": ["vk_flashdeals_gold_1"]}], "offers": {"vk_flashdeals_gold_1": {"gold": 600}}}
             set purchase ok
             until scene Home
             until text "GOLD DEAL"
             tap purchaseButton
             until control continueButton
             expect text "THANK YOU!"
             expect text "600"
             tap continueButton
             wait 4
             expect not control continueButton
             expect save Player.json goldAmount = 600)");
}

} // namespace
} // namespace Velkor

namespace Velkor {
namespace {

/// What the popup asks of the ads. It outlives every scene, as the real one does.
struct RecordingAdTimers final : IAdTimerManager {
    void SoftDelayTimer() override {}
    // One sign for each call, so the text shows the order and the number of calls, and a doubled
    // hold or release would be seen.
    void ToggleTimer(bool value) override { toggles += value ? '+' : '-'; }
    std::string toggles;
} adTimers;

class StorePopup : public KitTest {
protected:
    void OpenPopup(Bindings bindings = {}) {
        // Each attraction that the installer names is found by that name among the objects beside
        // it, so the names must stay in step.
        Open(
            R"(<CurrencyParticlesInstaller blobsParticleAttraction="blobs" goldParticleAttraction="gold" skipAdsParticleAttraction="tickets"/>
                <Rect template="UI/FlyingCurrency" name="blobs" icon="Icons/Blob"/>
                <Rect template="UI/FlyingCurrency" name="gold" icon="Icons/Gold"/>
                <Rect template="UI/FlyingCurrency" name="tickets" icon="Icons/Ticket"/>
                <Rect template="Store/StorePopup"/>)",
            std::move(bindings));
        // The popup starts closed and is opened by its own menu button, so a test that calls this
        // begins with it open and settled.
        Drive("tap storeMenuButton\n wait 1");
    }

    bool IsActive(std::string_view name) { return Find(name).IsActive(); }
};

TEST_F(StorePopup, ItWaitsUnderProcessingAndThanksForWhatCame) {
    // One bonus for ever and one of two hours in the same product, to show both ways of writing a
    // line; the large gold amount must be written out in full.
    Drive(
        R"(config store_products {"vk_pack_2": {"gold": 5, "skipads": 7, "gatex2": -1, "double_earnings": 2}, "vk_gold_1": {"gold": 1500000000}})");
    OpenPopup();
    // With the sheet set to ask, the purchase hangs until buyButton is tapped, which leaves time
    // to see the processing state. The thanks must then take its place, not lie over it.
    Drive(R"(expect text "2,400"
             expect text "1,500,000,000"
             expect text "$4.99"
             expect not text "DE"
             set purchase ask
             tap popupGold3
             wait 0.5
             expect text "PROCESSING"
             tap buyButton
             until control thanksContinue
             expect text "2,400"
             expect not text "PROCESSING"
             tap thanksContinue
             wait 3
             expect save Player.json goldAmount = 2400)");
    EXPECT_FALSE(IsActive("storeThanks"));
    // A bonus for ever leaves its line as laid out; one that ends shows its hours.
    EXPECT_FALSE(IsActive("gateX2ItemView"));
    EXPECT_TRUE(IsActive("doubleEarningsItemView"));
    EXPECT_EQ(Find<TimedProductItemView>("doubleEarningsItemView").qtyLabel->Text(), "2h");
}

// The thanks fade in over 0.5 s; after 0.5 s each line that they show, then the button, pops in over 0.33 s.
TEST_F(StorePopup, TheThanksPopTheirLinesInOneAfterAnother) {
    Drive("set purchase ok");
    OpenPopup();
    Get<PurchasableController>().GetPurchasable(Gold1)->Purchase();
    // Waits in small steps, at most 0.6 s, so that the timing check starts as the thanks appear.
    for (int frame = 0; frame < 60 && !IsActive("storeThanks"); ++frame)
        Drive("wait 0.01");
    ASSERT_TRUE(IsActive("storeThanks"));
    ExpectLinesPopInTurn(Find<CanvasGroup>("storeThanks"), {"goldView", "thanksContinue"});
}

TEST_F(StorePopup, GoldGrowsWithTheStageOnTheButtonAndInTheThanks) {
    Drive(R"(save Level.json {"currentLevel": 16}
             set purchase ok)");
    OpenPopup();
    Drive(R"(expect text "400"
             expect not text "200"
             tap popupGold1
             until control thanksContinue
             expect text "400"
             expect save Player.json goldAmount = 400)");
    // The button reads 400 as well, so finding the text does not prove that the thanks do. Their
    // own label is read to settle it.
    EXPECT_EQ(Find<ProductItemView>("goldView").qtyLabel->Text(), "400");
}

TEST_F(StorePopup, AwayFromHomeTheThanksStayOutOfSightAfterContinue) {
    Drive("set purchase ok");
    // The success screen is set up here without the home scene around it, together with the
    // installers that it needs.
    Open(R"(<CurrencyParticlesInstaller goldParticleAttraction="gold" skipAdsParticleAttraction="tickets"
                                        bricksParticleAttraction="bricks" cardParticleAttraction="cards"/>
            <Rect template="UI/FlyingCurrency" name="gold" icon="Icons/Gold"/>
            <Rect template="UI/FlyingCurrency" name="tickets" icon="Icons/Ticket"/>
            <Rect template="UI/FlyingCurrency" name="bricks" icon="Icons/Brick"/>
            <Rect template="UI/FlyingCurrency" name="cards" icon="Icons/Cards"/>
            <EventSystem/>
            <PurchasingViewsInstaller purchaseSuccessView="purchaseSuccessView" eventSystem="."/>
            <Object template="Home/PurchaseSuccess"/>)");
    Get<PurchasableController>().GetPurchasable(Gold1)->Purchase();
    Drive("until control continueButton\n tap continueButton\n wait 3\n expect not control continueButton");
    // The screen stays active and is only faded out, so its alpha, not its active state, tells
    // whether it can be seen.
    EXPECT_TRUE(IsActive("purchaseSuccessView"));
    EXPECT_EQ(Find<CanvasGroup>("purchaseSuccessView").Alpha(), 0);
}

// No interstitial comes while the popup is open, whether it is closed by its button or the back key.
TEST_F(StorePopup, ItHoldsTheAdTimersWhileItIsOpen) {
    // The recorder lives as long as the program, so signs from an earlier run have to be cleared.
    adTimers.toggles.clear();
    OpenPopup([](Container& scene) { scene.BindInstance<IAdTimerManager>(adTimers); });
    EXPECT_EQ(adTimers.toggles, "-");
    Drive("tap closeButton\n wait 1\n tap storeMenuButton\n wait 1\n back\n wait 1\n expect not control popupGold1");
    // Opening holds the timers and closing releases them: one pair for the close button and one
    // for the back key, with nothing doubled.
    EXPECT_EQ(adTimers.toggles, "-+-+");
}

TEST_F(StorePopup, AMemberHasNoAdsToRemove) {
    Drive(R"(save Vip.json {"isActive": true})");
    OpenPopup();
    // The gold is looked for first, to show that the popup is open and that only the no-ads entry
    // is missing.
    Drive("expect control popupGold1\n expect not control popupNoAds\n expect not text \"NO ADS\"");
}

TEST_F(StorePopup, ARefusalSaysSoAndWhatIsBoughtElsewhereGoes) {
    OpenPopup();
    // The sheet of another purchase is still open, so the store refuses this one at once.
    Drive("set purchase ask");
    // This purchase is left unanswered, so that its sheet is still up when the next one is asked
    // for.
    Get<PurchasableController>().GetPurchasable(Gold1)->Purchase();
    Drive("wait 0.5");
    Get<Store::StoreController>().PurchaseProduct(*Get<PurchasableController>().GetPurchasable(SkipAds2));
    // The service's own reason comes last, over the popup's "Failed to purchase product.".
    Drive("wait 0.5\n expect text \"ERROR\"\n expect text \"A previous purchase attempt\"\n expect not text "
          "\"PROCESSING\"");
    // The sheet of the first purchase is cancelled before the error is dismissed, so nothing is
    // pending when the next purchases start.
    Drive("tap cancelButton\n wait 1\n tap continueButton\n wait 1");

    Drive("set purchase ok");
    // Bought outside the popup, yet its entry leaves the open popup at once, while the gold stays
    // on sale.
    Get<PurchasableController>().GetPurchasable(RemoveAds)->Purchase();
    Drive("until control thanksContinue\n expect not text \"NO ADS\"\n tap thanksContinue\n wait 1\n expect control "
          "popupGold1");
    Get<PurchasableController>().GetPurchasable(VipLifetime)->Purchase();
    Drive("wait 0.5");
    // A membership gets no thanks from the popup.
    EXPECT_FALSE(Find("storeThanks").IsActive());
}

} // namespace
} // namespace Velkor
