/*
 * Plays flash deals from a scripted start: saves and a remote record go in, the game draws a deal,
 * and the tests read it through the controller, the catalogue, the Home scene and the save file.
 * Launch supplies fixed offers, while Relaunch quits first, clears the saved deal and takes a
 * whole record. The records set a refresh of one hour, so a clock jump of 3700 seconds ends a
 * deal. A test that must carry a running deal over a restart scripts the quit itself, because
 * Relaunch would wipe that deal.
 */
#include "Engine/UI/UI.h"
#include "Game/Core/Database/FlashDealsDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Purchasing/InAppProducts.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Meta/Purchasing/StoreProductsController.h"
#include "Game/Store/FlashDeals/FlashDeals.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

using namespace FlashDeals;

class FlashDealTest : public GameTest {
protected:
    /// Every segment draws from the same list.
    void Launch(int stage, std::string_view deals, std::string_view deck = "{}") {
        // The numbered placeholders let one list of deals fill three sets, and doubled braces come
        // out as single ones. The far-off nextSpinTime means that no free spin is due, so the
        // start reaches Home and not the fortune wheel.
        Drive(fmt::format(R"(save Level.json {{"currentLevel": {1}}}
            save Deck.json {2}
            save TutorialData.json {{"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true}}
            save Season.json {{"noticedSeasonId": "season_1"}}
            save FortuneWheel.json {{"nextSpinTime": 4102444800}}
            save Misc.json {{"isFreshStartSeen": true}}
            config flash_deals {{"refresh_hours": 1, "deal_sets": [{{"deals": [{0}]}}, {{"segment": "newcomer", "deals": [{0}]}}, {{"segment": "regular", "deals": [{0}]}}], "offers": {{"vk_flashdeals_gold_1": {{"gold": 600}}, "vk_flashdeals_cardboost_epic": {{"gold": 100, "cards": [{{"id": "basic_tube", "qty": 30}}]}}, "vk_flashdeals_cardboost_common": {{"gold": 100}}}}}}
            until scene Home)",
                          deals, stage, deck));
    }

    /// Starts the game again with no deal saved and that whole remote record.
    void Relaunch(int stage, std::string_view config) {
        // The record is passed as an argument and not as part of the format, so its own braces
        // arrive as written. Clearing FlashDeals.json matters: a deal still running from the round
        // before would otherwise be kept, and the new record would not be drawn from.
        Drive(fmt::format(R"(quit
            save Level.json {{"currentLevel": {}}}
            save TutorialData.json {{"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true}}
            save Season.json {{"noticedSeasonId": "season_1"}}
            save FortuneWheel.json {{"nextSpinTime": 4102444800}}
            save Misc.json {{"isFreshStartSeen": true}}
            save FlashDeals.json {{}}
            config flash_deals {}
            until scene Home)",
                          stage, config));
    }

    FlashDealsController& Deals() { return Get<FlashDealsController>(); }
    // An int is enough for the amounts won here; the tests compare whole totals such as 600.
    int Gold() { return Get<PlayerDataProcessor>().Data().goldAmount.ToInt(); }
};

TEST_F(FlashDealTest, ADealSellsWhatItShowedAndAnEndedOneIsNotSoldAtAll) {
    Launch(15, R"("vk_flashdeals_gold_1")");
    const std::shared_ptr<FlashDealOfferData> shown = Deals().GetActiveOffer();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->productData->Golds, 600);

    // The stage's gold grows, but the deal that was shown stands, also after a restart.
    Get<LevelDataProcessor>().Data().currentLevel = 16;
    // Stage 16 doubles the gold of a newly drawn deal, so any redraw during the restart would show
    // 1200 where 600 is expected.
    Get<LevelDataProcessor>().Process();
    Drive("quit\nuntil scene Home\nset purchase ok");
    const std::shared_ptr<FlashDealOfferData> running = Deals().GetActiveOffer();
    EXPECT_EQ(running->productData->Golds, 600);
    EXPECT_TRUE(Deals().PurchaseOffer(running));
    Drive("wait 2");
    EXPECT_EQ(Gold(), 600);
    EXPECT_TRUE(Deals().GetActiveOffer()->isPurchased);

    // Once it has ended, the next deal of that id is drawn afresh, and the catalogue shows the new one.
    Drive("clock 3700");
    // The deal lasts 3600 seconds, so this jump leaves it behind. The request itself draws the
    // successor, now priced for stage 16: 600 times 2 is 1200.
    const std::shared_ptr<FlashDealOfferData> next = Deals().GetActiveOffer();
    EXPECT_FALSE(next->isPurchased);
    EXPECT_EQ(next->productData->Golds, 1200);
    EXPECT_EQ(Get<StoreProductsController>().GetProduct("vk_flashdeals_gold_1")->Golds, 1200);

    // A popup left open past its deal's end buys nothing, and marks nothing.
    Drive("clock 3700");
    // The second jump ends the deal that this pointer still refers to. Gold must stay at the 600
    // of the first purchase, and the deal drawn in its place must not inherit a purchased mark.
    EXPECT_FALSE(Deals().PurchaseOffer(next));
    Drive("wait 2");
    EXPECT_EQ(Gold(), 600);
    EXPECT_FALSE(Deals().GetActiveOffer()->isPurchased);
}

TEST_F(FlashDealTest, ADealRunsToTheEndOfItsLastSecondAndIsDrawnAgainAfterIt) {
    Launch(15, R"("vk_flashdeals_gold_1")");
    const std::shared_ptr<FlashDealOfferData> drawn = Deals().GetActiveOffer();
    ASSERT_TRUE(drawn);
    // An amount that no draw would give marks this deal: 601 in the catalogue proves that the
    // running deal is priced from its own data, while a fresh draw would bring back 600.
    drawn->productData->Golds = 601;
    // The end time is inclusive. With the end equal to the present second, the same object must
    // come back.
    drawn->endTime = TimeUtils::GetCurrentTime();
    EXPECT_EQ(Deals().GetActiveOffer(), drawn);
    EXPECT_EQ(Get<StoreProductsController>().GetProduct(InAppProducts::FlashDealsGold1)->Golds, 601)
        << "as it was saved";

    // One second further and the deal is over, so a different object with the configured 600 is
    // expected.
    drawn->endTime = TimeUtils::GetCurrentTime() - 1;
    const std::shared_ptr<FlashDealOfferData> next = Deals().GetActiveOffer();
    EXPECT_NE(next, drawn);
    EXPECT_EQ(next->productData->Golds, 600);
    // The new hour counts from the moment of the draw and not from the old deal's end, and the
    // same value has to reach the save file.
    EXPECT_EQ(next->endTime, TimeUtils::GetCurrentTime() + TimeUtils::Hours(1));
    Drive(fmt::format("expect save FlashDeals.json activeOffer.endTime = {}", next->endTime));
}

// The amount's icon stands just before the amount, whatever its length.
TEST_F(FlashDealTest, TheAmountOfADealHasItsIconBesideIt) {
    Launch(15, R"("vk_flashdeals_gold_1")");
    Drive("until text \"GOLD DEAL\"\nwait 1");
    const SceneObject& amount = *Runtime::Get<Scenes>().SceneRoot()->Find("goldLabel");
    const Rect label = amount.Require<RectTransform>().ScreenRect();
    // The icon has no name to look up here; it is taken as the first child of the label's parent.
    // The check that follows makes sure that the label itself is not that child, or the comparison
    // would be of one rectangle with itself.
    const Rect icon = amount.Parent()->Children().front()->Require<RectTransform>().ScreenRect();
    EXPECT_NE(&*amount.Parent()->Children().front(), &amount);
    EXPECT_LE(icon.max.x, label.min.x);
    // A gap under 40 keeps the icon close, and the two height checks below require the rectangles
    // to overlap vertically, so an icon on another row fails.
    EXPECT_LT(label.min.x - icon.max.x, 40);
    EXPECT_LT(icon.min.y, label.max.y);
    EXPECT_GT(icon.max.y, label.min.y);
}

// The epic button and popup are for a deal of epic packs and no common ones; the label counts the first kind held.
TEST_F(FlashDealTest, APackDealTakesTheEpicLookOnlyForEpicPacksWithoutCommonOnes) {
    // The contents are the offer's JSON, put into the record as they stand; the icon is the sprite
    // expected both on the tile and on the Home button.
    struct Case {
        const char* contents;
        const char* icon;
        const char* quantity;
    };
    for (const Case& deal : {Case{R"({"legendary_packs": 3})", "Icons/PackCommon", "3"},
                             Case{R"({"epic_packs": 2, "legendary_packs": 5})", "Icons/PackEpic", "2"},
                             Case{R"({"common_packs": 4, "epic_packs": 2})", "Icons/PackCommon", "4"}}) {
        SCOPED_TRACE(deal.contents);
        // The same deal stands in the general, newcomer and regular sets, so the choice of segment
        // cannot affect which packs are shown.
        Relaunch(
            12,
            fmt::format(
                R"({{"refresh_hours": 1, "deal_sets": [{{"deals": ["vk_flashdeals_packs_1"]}}, {{"segment": "newcomer", "deals": ["vk_flashdeals_packs_1"]}}, {{"segment": "regular", "deals": ["vk_flashdeals_packs_1"]}}], "offers": {{"vk_flashdeals_packs_1": {}}}}})",
                deal.contents));
        Drive(R"(until text "PACK DEAL")");
        // The tile is two levels above its quantity label. Searching only below it keeps a
        // matching sprite elsewhere in the scene from passing the check.
        const SceneObject& tile = *Runtime::Get<Scenes>().SceneRoot()->Find("packQuantityLabel")->Parent()->Parent();
        EXPECT_EQ(tile.Find("packQuantityLabel")->Require<Label>().Text(), deal.quantity);
        const auto uses = [&](const SceneObject& root) {
            for (const Image* image : root.GetComponentsInChildren<Image>())
                if (image->GetSprite().Name() == deal.icon)
                    return true;
            return false;
        };
        EXPECT_TRUE(uses(tile));
        EXPECT_TRUE(uses(*Runtime::Get<Scenes>().SceneRoot()->Find("flashDealButton")));
    }
}

TEST_F(FlashDealTest, TheCardBoosterOffersTheBestCardTheFirstOfEquals) {
    Launch(
        12, R"("vk_flashdeals_cardboost_epic")",
        R"({"Cards": {"fast_tube": {"id": "fast_tube", "level": 3, "type": 1}, "black_hole": {"id": "black_hole", "level": 3}, "basic_tube": {"id": "basic_tube", "level": 2, "type": 1}}})");
    const std::shared_ptr<FlashDealOfferData> offer = Deals().GetActiveOffer();
    ASSERT_TRUE(offer);
    ASSERT_TRUE(offer->productData->Cards);
    // Two cards share the highest level, 3, and fast_tube is listed before black_hole. The record
    // names basic_tube, which is level 2 here, so only its quantity of 30 survives and the card is
    // replaced by the player's best.
    EXPECT_EQ(offer->productData->Cards->front().Id, "fast_tube");
    EXPECT_EQ(offer->productData->Cards->front().Quantity, 30);
    EXPECT_EQ(offer->productData->Golds, 100);
}

// Newcomers (below stage 10) and regulars draw from sets of their own; a player who moves on keeps the running deal.
TEST_F(FlashDealTest, ADealComesFromTheSetOfThePlayersSegmentAndOutlivesAChangeOfIt) {
    // Stage 9 makes a newcomer. The general set comes first in the list and a second newcomer set
    // comes last, yet the gold of the first matching set must win.
    Relaunch(
        9,
        R"({"refresh_hours": 1, "deal_sets": [{"deals": ["vk_flashdeals_packs_1"]}, {"segment": "regular", "deals": ["vk_flashdeals_skips_1"]}, {"segment": "newcomer", "deals": ["vk_flashdeals_gold_1"]}, {"segment": "newcomer", "deals": ["vk_flashdeals_packs_1"]}], "offers": {"vk_flashdeals_gold_1": {"gold": 600}, "vk_flashdeals_skips_1": {"skipads": 12}, "vk_flashdeals_packs_1": {"common_packs": 2}}})");
    ASSERT_TRUE(Deals().GetActiveOffer());
    EXPECT_EQ(Deals().GetActiveOffer()->productId, InAppProducts::FlashDealsGold1);

    // Only the stage is rewritten, so the saved deal survives the restart although stage 12
    // belongs to the regulars.
    Drive(R"(quit
        save Level.json {"currentLevel": 12}
        until scene Home)");
    EXPECT_EQ(Deals().GetActiveOffer()->productId, InAppProducts::FlashDealsGold1);

    // With the hour over, the draw uses the segment of the present stage, and the regular set
    // holds the skips deal.
    Drive("clock 3700");
    EXPECT_EQ(Deals().GetActiveOffer()->productId, InAppProducts::FlashDealsSkips1);
}

TEST_F(FlashDealTest, SettingsThatCannotMakeADealOfferNoneAndSaySo) {
    // A booster without a card, and an id that is no deal.
    Launch(12, R"("vk_flashdeals_cardboost_common")",
           R"({"Cards": {"fast_tube": {"id": "fast_tube", "level": 3, "type": 1}}})");
    EXPECT_FALSE(Deals().GetActiveOffer());
    // After the restart the record has a set for veterans alone. Stage 12 plays as a regular, so
    // no set matches, which is logged differently from the missing card.
    Drive(R"(expect log "has no card in its contents"
        expect not control flashDealButton
        quit
        config flash_deals {"refresh_hours": 1, "deal_sets": [{"segment": "veteran", "deals": ["vk_gold_1"]}], "offers": {}}
        until scene Home
        expect log "no set for the segment"
        expect not control flashDealButton)");
    EXPECT_FALSE(Deals().GetActiveOffer());
}

TEST_F(FlashDealTest, AFailedPurchaseLeavesThePopupOpenAndTheDealRunning) {
    Launch(15, R"("vk_flashdeals_gold_1")");
    // The button is looked for again after the message is dismissed, which shows that the popup
    // outlived the cancelled payment.
    Drive(R"(until control purchaseButton
        set purchase PaymentCancelled
        tap purchaseButton
        until text "Purchase Cancelled"
        tap continueButton
        wait 1
        expect control purchaseButton)");
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(Deals().GetActiveOffer()->isPurchased);

    // The retry uses the popup that stayed open. Success grants the 600 gold once and takes the
    // deal's button off Home.
    Drive("set purchase ok\n tap purchaseButton\n wait 3\n expect not control flashDealButton");
    EXPECT_EQ(Gold(), 600);
    EXPECT_TRUE(Deals().GetActiveOffer()->isPurchased);
}

// A deal is bought for money, so that, as in the catalogue, no amount of it may take anything away: the whole remote
// record gives way, also the offer that was right.
TEST_F(FlashDealTest, OffersWithAnAmountBelowZeroGiveWayToTheDefault) {
    for (const char* offer :
         {R"("vk_flashdeals_gold_2": {"gold": -600})", R"("vk_flashdeals_skips_1": {"skipads": -2})",
          R"("vk_flashdeals_packs_1": {"epic_packs": -1})",
          R"("vk_flashdeals_cardboost_epic": {"gold": 5, "cards": [{"id": "basic_tube", "qty": -30}]})"}) {
        SCOPED_TRACE(offer);
        // Gold is offered to the veterans too, so if the record were accepted, the 777 deal would
        // come up in whichever of these segments the player is.
        Relaunch(
            25,
            fmt::format(
                R"({{"refresh_hours": 1, "deal_sets": [{{"deals": ["vk_flashdeals_gold_1"]}}, {{"segment": "newcomer", "deals": ["vk_flashdeals_gold_1"]}}, {{"segment": "regular", "deals": ["vk_flashdeals_gold_1"]}}, {{"segment": "veteran", "deals": ["vk_flashdeals_gold_1"]}}], "offers": {{"vk_flashdeals_gold_1": {{"gold": 777}}, {}}}}})",
                offer));
        Drive(R"(expect log "Cannot read \"flash_deals\". Using its default.")");
        // The default's deal, whatever it is, and never the remote one's 777 gold scaled by 3.
        const std::shared_ptr<FlashDealOfferData> deal = Deals().GetActiveOffer();
        ASSERT_TRUE(deal && deal->productData);
        EXPECT_NE(deal->productData->Golds, 2331);
        EXPECT_GE(deal->productData->Golds, 0);
    }
}

TEST_F(FlashDealTest, AnEndedDealWithNothingToDrawInItsPlaceIsKeptButNotShown) {
    Launch(15, R"("vk_flashdeals_gold_1")");
    ASSERT_TRUE(Deals().GetActiveOffer());
    // Here the regular set exists but lists no deals. The ended deal's id therefore stays in the
    // save, while neither its button nor its show event may appear.
    Drive(R"(log
        quit
        config flash_deals {"refresh_hours": 1, "deal_sets": [{"segment": "regular", "deals": []}], "offers": {}}
        clock 3700
        until scene Home
        wait 2
        expect not control flashDealButton
        expect not log "flashdeal_show_"
        expect save FlashDeals.json activeOffer.productId = "vk_flashdeals_gold_1")");
}

} // namespace
} // namespace Velkor
