/*
 * Plays the store through scripted runs: a test sets a remote config or a purchase outcome, opens
 * the game, buys a product, then checks the live records, the alerts and the saved files. The
 * fixture's helpers look services up afresh at each call, so they also work after a run has ended
 * and another begun. A remote config is set ahead of the start that should read it, because the
 * catalogue is built from it. The season tests at the end skip the purchase helpers and work on
 * token counts directly.
 */
#include "Engine/Data/Files.h"
#include "Game/Core/Database/DeckDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/RemoveAdsDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Core/Vip/VipMembership.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Game/Meta/Purchasing/StoreProductsController.h"
#include "Game/Meta/SeasonSystem/SeasonLevelManager.h"
#include "Game/Meta/SeasonSystem/SeasonTokenCurrency.h"
#include "Game/Services/Purchasing/IPurchaser.h"
#include "Support/KitTest.h"

namespace Velkor {

namespace {

using namespace InAppProducts;

class PurchaseTest : public KitTest {
protected:
    // The pointer from the lookup is dereferenced straight away, so pass only ids that the
    // controller knows.
    IPurchasable& Product(const char* id) { return *Get<PurchasableController>().GetPurchasable(id); }
    LargeNumber Gold() { return Get<PlayerDataProcessor>().Data().goldAmount; }

    // Returns after half a second whether or not the purchase has ended. With "set purchase" the
    // outcome is scripted; without it the sheet stays open, and the caller's script has to answer
    // it.
    void Buy(const char* id) {
        Product(id).Purchase();
        Drive("wait 0.5");
    }

    // An empty result means that no answer came within the wait, so a comparison with true or
    // false also fails when the handler stays silent.
    std::optional<bool> Restore() {
        std::optional<bool> result;
        Get<IPurchaseRestoreHandler>().RestorePurchases({owner, [&](bool success) { result = success; }});
        Drive("wait 0.1");
        return result;
    }
};

TEST_F(PurchaseTest, TheSheetCancelsOrGrants) {
    Drive(R"(config store_products {"vk_gold_1": {"gold": 77}})");
    Open("");
    std::vector<std::string> heard;
    // A failure lets go of whoever listened, so each attempt listens anew.
    const auto listen = [&] {
        Product(Gold1).OnPurchaseProcess.Subscribe(owner, [&](bool success, const StoreProductInfo&) {
            heard.push_back(fmt::format("{}, paid {}", success, Gold() == 77));
        });
    };
    // Subscribed once, unlike the product's listener: the bus keeps its subscriber through the
    // cancelled attempt, and the signal is still heard on the second.
    Get<SignalBus>().Subscribe<ProductPurchasedSignal>(
        owner, [&] { heard.push_back(fmt::format("signal, paid {}", Gold() == 77)); });

    listen();
    Buy(Gold1);
    // The project's overlay covers the game while the sheet is open, and goes with the answer.
    const CanvasGroup& overlay = Find<CanvasGroup>("processingOverlay");
    EXPECT_EQ(overlay.Alpha(), 1);
    Drive(R"(expect text "No money is charged"
             expect text "$0.99"
             tap cancelButton
             wait 1
             expect text "Purchase Cancelled"
             tap continueButton
             wait 1)");
    EXPECT_EQ(overlay.Alpha(), 0);
    listen();
    Buy(Gold1);
    // A length of 1 after two attempts shows that the cancelled one left no entry.
    Drive("tap buyButton\n wait 0.1\n expect save Purchasing.json purchasedProducts.length = 1");
    // The order is part of the contract. The product's callback hears of the success while the
    // gold is still unpaid, and the signal follows once the 77 is there. Code that needs the new
    // balance therefore has to listen to the signal.
    EXPECT_EQ(heard, (std::vector<std::string>{"false, paid false", "true, paid false", "signal, paid true"}));

    Drive("kill");
    EXPECT_EQ(Gold(), 77);
}

// Codes are given both as numbers and as names, and several share the alert for an unknown error,
// such as 100 and -4. Each pass closes its alert and waits before the next purchase, since an
// alert left open could satisfy or block the following case. The gold is checked once at the end,
// which covers all the attempts together.
TEST_F(PurchaseTest, EachFailureHasItsAlertAndGrantsNothing) {
    Open("");
    const std::pair<const char*, const char*> cases[] = {
        {"3", "Payment is invalid."},           {"PaymentNotAllowed", "Payment is not allowed."},
        {"1000", "This product is not found."}, {"BillingError", "Billing is not supported"},
        {"100", "An unknown error occured"},    {"105", "A previous purchase attempt"},
        {"PaymentPending", "still processing"}, {"-4", "An unknown error occured"},
        {"2004", "A network error occurred"},   {"20", "Billing is not initialized, please try again later."}};
    for (const auto& [code, message] : cases) {
        Drive(fmt::format("set purchase {}", code));
        Buy(Gold1);
        Drive(fmt::format("expect text \"{}\"\n tap continueButton\n wait 1", message));
    }
    EXPECT_EQ(Gold(), 0);
}

TEST_F(PurchaseTest, ASecondPurchaseIsRefusedAtOnceAndLeavesTheFirstAlone) {
    Drive("set purchase ok");
    Open("");
    // Starts empty, so a false later on proves that the callback ran.
    std::optional<bool> second;
    Product(Gold2).OnPurchaseProcess.Subscribe(owner, [&](bool success, const StoreProductInfo&) { second = success; });
    Product(Gold1).Purchase();
    Product(Gold2).Purchase();
    // Checked before any time is driven, so the refusal has to arrive inside Purchase itself. The
    // wait that follows is for the first purchase alone, and the balance must then equal the
    // contents of Gold1 with nothing from Gold2.
    EXPECT_EQ(second, false);
    Drive("wait 0.1");
    EXPECT_EQ(Gold(), Product(Gold1).ProductData().Golds);
}

TEST_F(PurchaseTest, EveryProductHasContentsAndAPriceAndCanBeBought) {
    Drive("set purchase ok");
    Open("");
    const std::vector<IPurchasable*> products = Services().ResolveAll<IPurchasable>();
    for (IPurchasable* product : products) {
        EXPECT_NE(product->GetPriceString(), "") << product->ProductId();
        Buy(product->ProductId().c_str());
    }
    // Purchases are listed one by one, so 37 entries mean that each product resolved above went
    // through once. The number has to change together with the number of products.
    Drive("expect save Purchasing.json purchasedProducts.length = 37");
}

TEST_F(PurchaseTest, ABundleGrantsAndSavesAllThatItHolds) {
    Drive(R"(set purchase ok
             config store_products {"vk_pack_1": {"skipads": 2, "epic_packs": 3, "bricks": 5, "gatex2": -1, "Blobs": {"Mantissa": 5, "Exponent": 3}, "cards": [{"id": "spinblade", "qty": 4}]}})");
    Open("");
    EXPECT_EQ(Product(BasicPack).ProductData().Blobs, 0) << "blobs are never read";
    Buy(BasicPack);
    EXPECT_EQ(Gold(), 0) << "a remote record replaces the built-in one whole";
    // Bricks start at 1000, so the 5 of the bundle give 1005. The -1 hours of gatex2 are saved as
    // the expiry date 1, which marks a bonus without end rather than a moment in time.
    Drive(R"(expect save Player.json skipAdsAmount = 2
             expect save Player.json epicPacks = 3
             expect save Player.json bricksAmount = 1005
             expect save BonusData.json GateX2ExpiryDate = 1
             expect save Deck.json Cards.spinblade.owned = 4)");
}

TEST_F(PurchaseTest, AMalformedRemoteCatalogueLeavesTheBuiltInOne) {
    // An amount that would take something away from a paying player is as wrong as one that cannot be read, and the
    // whole remote catalogue gives way, also the records that were right.
    for (const char* remote :
         {R"({"vk_gold_1": {"gold": "plenty"}})", R"({"vk_gold_1": {"gold": -5}})",
          R"({"vk_gold_1": {"gold": 9}, "vk_pack_1": {"cards": [{"id": "spinblade", "qty": -4}]}})",
          R"({"vk_gold_1": {"gold": 9}, "vk_commonpack": {"common_packs": -1}})"}) {
        // The wait lets the game start and build its catalogue with this config. The quit at the
        // end of each pass ends that run, so the next config meets a new start.
        Drive(fmt::format("config store_products {}\n wait 3", remote));
        EXPECT_EQ(Product(Gold1).ProductData().Golds, 200) << remote;
        // Told at each build, also when the store builds it again.
        constexpr const char* told =
            "expect log \"Failed to parse remote product metadata. Using bundled product metadata.\"";
        // The bare log command comes between the two checks so that the second message can only
        // stem from the Initialize below, not from the first build.
        Drive(fmt::format("{}\n log", told));
        Get<StoreProductsController>().Initialize();
        Drive(fmt::format("{}\n quit", told));
    }
    // Hours below 0 are for ever, and stay allowed.
    Drive(R"(config store_products {"vk_gold_1": {"gold": 9, "gatex2": -1, "double_earnings": -1}})");
    Drive("wait 3");
    EXPECT_EQ(Product(Gold1).ProductData().Golds, 9);
}

TEST_F(PurchaseTest, ACatalogueBuiltAgainKeepsItsRecordsAndOnlyTheRemoteOnesReplaceTheirs) {
    Drive(R"(config store_products {"vk_gold_1": {"gold": 9}})");
    Open("");
    StoreProductsController& catalogue = Get<StoreProductsController>();
    const auto registered = [](int gold) {
        auto record = std::make_shared<ProductData>();
        record->Golds = gold;
        return record;
    };
    // Holding the shared pointers allows two checks: whether the catalogue still has the very same
    // object, and whether it was filled anew. Gold1 comes from the remote config here and Gold2
    // from the built-in records.
    const std::shared_ptr<ProductData> remote = catalogue.GetProduct(Gold1);
    const std::shared_ptr<ProductData> bundled = catalogue.GetProduct(Gold2);
    catalogue.RegisterProduct(Gold1, registered(5));
    catalogue.RegisterProduct(Gold2, registered(5));
    catalogue.RegisterProduct("vk_extra", registered(5));
    EXPECT_EQ(catalogue.GetProduct(Gold1), remote) << "an id that is there keeps its record";
    EXPECT_EQ(catalogue.GetProduct(Gold2), bundled);
    EXPECT_EQ(catalogue.GetProduct("vk_extra")->Golds, 5);

    // The built-in records replace nothing, and the remote ones replace theirs again.
    remote->Golds = 1;
    bundled->Golds = 1;
    // Both records were just set to 1 through the pointers, which are the catalogue's own objects.
    // After the rebuild Gold1 reads 9 again, out of the config, while Gold2 is the same object and
    // still reads 1.
    catalogue.Initialize();
    EXPECT_EQ(catalogue.GetProduct(Gold1)->Golds, 9);
    EXPECT_EQ(catalogue.GetProduct(Gold2), bundled);
    EXPECT_EQ(catalogue.GetProduct(Gold2)->Golds, 1);
    EXPECT_EQ(catalogue.GetProduct("vk_extra")->Golds, 5);

    // A miss is told each time, with a record of its own that holds nothing and is not kept.
    const std::shared_ptr<ProductData> missed = catalogue.GetProduct("vk_unknown");
    Drive(R"(expect error "Product metadata is missing for 'vk_unknown'.")");
    missed->Golds = 7;
    const std::shared_ptr<ProductData> missedAgain = catalogue.GetProduct("vk_unknown");
    Drive(R"(expect error "Product metadata is missing for 'vk_unknown'.")");
    // The first record is still held here, so its address can't have been reused and different
    // pointers really mean different records.
    EXPECT_NE(missedAgain, missed);
    EXPECT_EQ(missedAgain->Golds, 0);
    EXPECT_FALSE(missedAgain->Cards);
}

TEST_F(PurchaseTest, ARestoreBringsBackWhatLastsAndPaysThePackOnlyOnce) {
    Drive("set purchase ok");
    Open("");
    Buy(RemoveAdsPack);
    Buy(VipLifetime);
    Buy(SkipAds1);
    EXPECT_EQ(Restore(), true);
    // The restore has paid nothing on top: 40 is what the pack gave when it was bought at the
    // first stage.
    EXPECT_EQ(Gold(), 40);
    Buy(VipLifetime);
    Drive("expect text \"You already own this product.\"");

    // Purchasing.json is the one left alone, so the next run knows what was bought but has lost
    // what it gave.
    Drive("quit\n save RemoveAds.json {}\n save Vip.json {}\n save Player.json {}\n save Deck.json {}\n wait 3");
    Open("");
    // The pack's contents depend on the stage. At stage 12 it holds 120 gold and 1750 blobs
    // instead of the 40 gold paid earlier, so the balances below show at which stage the restore
    // paid.
    Get<LevelDataProcessor>().Data().currentLevel = 12;
    Drive("set online false");
    EXPECT_EQ(Restore(), false);
    EXPECT_FALSE(Get<IRemoveAds>().IsActive());

    Drive("set online true");
    const LargeNumber blobs = Get<LevelDataProcessor>().Data().blobsAmount;
    Restore();
    // The second restore must change nothing: gold stays at 120, not 240, and blobs rise by 1750
    // once. Skip ads stay at 0, because SkipAds1 is used up and isn't brought back.
    Restore();
    EXPECT_EQ(Gold(), 120);
    EXPECT_EQ(Get<LevelDataProcessor>().Data().blobsAmount, blobs + 1750);
    Drive(R"(expect save RemoveAds.json isActive = true
             expect save Deck.json equippedTube = "double_tube"
             expect save Player.json skipAdsAmount = 0)");
}

TEST_F(PurchaseTest, TheRemoveAdsPackShowsTheBonusOfTheStage) {
    Open("");
    // Only the signal carries the 12, as the level record isn't touched here. The contents are
    // fetched afterwards, so they show what the signal has set.
    Get<SignalBus>().Fire(NextStageSignal{12});
    const auto contents = Get<StoreProductsController>().GetProduct(RemoveAdsPack);
    EXPECT_EQ(contents->Golds, 120);
    EXPECT_EQ(contents->Blobs, 1750);
}

TEST_F(PurchaseTest, AMembershipEquipsItsTubeWhenItBeginsAndGivesTheCardWhenItIsMissing) {
    Drive(
        R"(save Deck.json {"Cards": {"double_tube": {"id": "double_tube", "owned": 1, "type": "Tube"}}, "equippedTube": "double_tube"}
             wait 3)");
    DeckData& deck = Get<DeckDataProcessor>().Data();
    EXPECT_EQ(deck.equippedTube, "basic_tube") << "the perk is a member's alone";
    // The switch to the basic tube has so far happened in memory only; the file still names the
    // old one.
    Drive("expect save Deck.json equippedTube = \"double_tube\"");

    auto& membership = Get<IMembership>();
    membership.ActivateMembership();
    EXPECT_EQ(deck.equippedTube, "double_tube");
    // The card was owned already, so the activation leaves its count at 1 instead of raising it to
    // 2.
    EXPECT_EQ(deck.Cards.at("double_tube").owned, 1);
    EXPECT_TRUE(Get<IRemoveAds>().IsActive());
    Drive("expect save Vip.json isActive = true");

    // A second activation, as a restore, equips nothing, and only gives the card again to a player who lacks it.
    deck.equippedTube = "basic_tube";
    membership.ActivateMembership();
    EXPECT_EQ(deck.equippedTube, "basic_tube");
    deck.Cards.erase("double_tube");
    membership.ActivateMembership();
    EXPECT_EQ(deck.equippedTube, "basic_tube");
    Drive("expect save Deck.json Cards.double_tube.owned = 1");
}

TEST_F(PurchaseTest, RemoveAdsSwitchedOnWhenItIsOnAlreadyIsSavedToldAndLoggedAgain) {
    Open("");
    int told = 0;
    Get<SignalBus>().Subscribe<RemoveAdsActivatedSignal>(owner, [&] { ++told; });
    // On already, though the file does not say so yet.
    Get<RemoveAdsDataProcessor>().Data().isActive = true;
    for (int time = 1; time <= 2; ++time) {
        // Sets the log apart for this pass, so that the message of the first activation can't
        // satisfy the check of the second.
        Drive("log");
        Get<IRemoveAds>().ActivateRemoveAds();
        Drive(R"(expect log "Remove ads access is activated"
                 expect save RemoveAds.json isActive = true)");
        EXPECT_EQ(told, time);
    }
}

TEST_F(PurchaseTest, TheSeasonPassRemovesAdsOnlyWhileTheSeasonIsOpen) {
    Drive(R"(set purchase ok
             config season_config {"unlock_stage": 2, "end_date": 1750853800, "season_card": "whirlwind"})");
    Open("");
    Buy(SeasonPass);
    Drive("expect save Deck.json Cards.whirlwind.owned = 1");
    // The season unlocks at stage 2 and the player is still before it: the pass has paid its card,
    // but the ads stay.
    EXPECT_FALSE(Get<IRemoveAds>().IsActive());

    Get<ILevelChanger>().ChangeLevel(2);
    Get<SignalBus>().Fire(NextStageSignal{2});
    EXPECT_TRUE(Get<IRemoveAds>().IsActive());

    Drive("clock 1000");
    // The stage is unchanged, so the switch back comes from the clock alone. The signal is fired
    // again to have the state worked out anew.
    Get<SignalBus>().Fire(NextStageSignal{2});
    EXPECT_FALSE(Get<IRemoveAds>().IsActive());
}

using SeasonLevelTest = KitTest;

TEST_F(SeasonLevelTest, TokensGiveTableLevelsAndThenEndlessOnes) {
    Drive(R"(config season_config {"level_token_requirements": [10, 30, 60], "token_per_infinite_level": 20})");
    auto& season = Get<ISeasonLevel>();
    // Each row holds tokens, level, and the thresholds of the current and the next level. Past the
    // table's last entry each 20 tokens make a level: 125 is 65 above 60, which is three whole
    // steps, so level 3 + 3 = 6, from 120 to 140. The last row goes down from 125 to 59, so the
    // level has to follow a falling count too.
    const std::array<int, 4> cases[] = {{0, 0, 0, 10},   {10, 1, 10, 30},    {60, 3, 60, 80},
                                        {79, 3, 60, 80}, {125, 6, 120, 140}, {59, 2, 30, 60}};
    for (const auto& row : cases) {
        Get<SeasonTokenCurrency>().SetValue(row[0]);
        EXPECT_EQ((std::array{row[0], season.Level().Value(), season.GetTokenRequirementForCurrentLevel(),
                              season.GetTokenRequirementForNextLevel()}),
                  row);
    }

    // From 59 tokens, level 2, three levels up is level 5. Its threshold is 60 + 2 * 20 = 100, and
    // the tokens are raised to exactly that.
    season.BoostLevel(3);
    Drive("expect save Season.json ownedTokens = 100\n kill");
    EXPECT_EQ(Get<ISeasonLevel>().Level().Value(), 5);
}

TEST_F(SeasonLevelTest, AHugeTokenCountPastTheTableHoldsTheHighestLevel) {
    Drive(R"(config season_config {"level_token_requirements": [0], "token_per_infinite_level": 1})");
    // One table level plus one level for each token would be one more than an int can hold, so the
    // sum has to stop at the maximum instead of wrapping round.
    Get<SeasonTokenCurrency>().SetValue(std::numeric_limits<int>::max());
    EXPECT_EQ(Get<ISeasonLevel>().Level().Value(), std::numeric_limits<int>::max());
}

TEST_F(SeasonLevelTest, ABoostNeverTakesTokensAway) {
    for (const char* config : {R"({"level_token_requirements": [10, 30]})", "null"}) {
        Drive(fmt::format("config season_config {}", config));
        // 45 lies past the table's last entry of 30, and neither config gives the size of an
        // endless level. The boost must then leave the count as it is and not set it back to a
        // lower threshold.
        Get<SeasonTokenCurrency>().SetValue(45);
        Get<ISeasonLevel>().BoostLevel(2);
        Drive("expect save Season.json ownedTokens = 45\n quit");
    }
}

} // namespace

} // namespace Velkor
