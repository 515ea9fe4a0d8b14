#include "Engine/Core/Clock.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/StoreDataProcessor.h"
#include "Game/Core/Home/TabPage.h"
#include "Game/Home/ProductPopups/ProductPopupPresenters.h"
#include "Game/Meta/Purchasing/IPurchasable.h"
#include "Game/Meta/Purchasing/PurchasableController.h"
#include "Support/GameTest.h"

namespace Velkor {
namespace {

using namespace Home::ProductPopups;

constexpr const char* Tutorials =
    R"(save TutorialData.json {"upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true, "trapTutorialComplete": true, "tapBoostTutorialComplete": true, "abilityTutorialComplete": true, "abilityUsageTutorialComplete": true, "stageChallengeTutorialStep": 2, "strongholdTownHallTutorialComplete": true})";

class ProductPopupTest : public GameTest {
protected:
    /// At home, with every start-up offer away but the product popups.
    void Launch(int stage, std::string_view more = "") {
        Drive(fmt::format("save Level.json {{\"currentLevel\": {0}, \"highestLevel\": {0}}}\n{1}\nquiet\n"
                          "config product_popups_enabled true\n{2}",
                          stage, Tutorials, more));
    }

    void VisitHome(TabPage tab = TabPage::Play) {
        Get<ISceneLoader>().LoadScene(GameScene::Home,
                                      [tab](Container& scene) { scene.BindValue(TabSceneSettings{tab}); });
        Drive("wait 0.5\nuntil scene Home\nwait 1");
    }

    /// A product popup covers the screen: its price and its way out are all that a finger reaches.
    bool PopupIsOpen() {
        const std::string look = driver.Execute("look").ToText();
        return look.find("\"purchaseButton\"") != std::string::npos && look.find("playTabButton") == std::string::npos;
    }

    std::vector<IProductPopupPresenter*> Presenters() { return Services().ResolveAll<IProductPopupPresenter>(); }

    size_t ButtonsInTurn() {
        return Runtime::Get<Scenes>()
            .SceneRoot()
            ->GetComponentInChildren<View::ProductButtonRotationView>()
            ->ButtonCount();
    }

    uint64_t Gate() { return Get<StoreDataProcessor>().Data().nextFlashDealShowTime; }
};

TEST_F(ProductPopupTest, OneOpensAtTheStartOnlyPastStageOneOnThePlayPageAndThenNotForThreeMinutes) {
    // Stage 1 starts in the level; home at stage 1 offers nothing.
    Launch(1, "until scene Game");
    VisitHome();
    EXPECT_FALSE(PopupIsOpen());
    EXPECT_EQ(Gate(), 0u);

    Drive("quit");
    Launch(5, "until scene Home\nwait 1.5");
    ASSERT_TRUE(PopupIsOpen());
    const uint64_t gate = Gate();
    EXPECT_GE(gate, static_cast<uint64_t>(TestStartTime + 180));
    EXPECT_EQ(driver.Game().ReadSave("Store.json").Find("nextFlashDealShowTime")->ToText(), std::to_string(gate));
    Drive("tap closeButton\nwait 1");
    EXPECT_FALSE(PopupIsOpen());

    // Within the three minutes nothing opens at a visit, and then one does again, but never on another page.
    VisitHome();
    EXPECT_FALSE(PopupIsOpen());
    Drive("clock 181");
    VisitHome(TabPage::Upgrades);
    EXPECT_FALSE(PopupIsOpen());
    VisitHome();
    EXPECT_TRUE(PopupIsOpen());

    // A new start of the game clears the gate.
    Drive("quit\nuntil scene Home\nwait 1.5");
    EXPECT_TRUE(PopupIsOpen());
}

TEST_F(ProductPopupTest, ThePopupOfTheStartTellsOfEachCloseAlsoWhenOpenedAgain) {
    Launch(5, "until scene Home\nwait 1.5");
    ASSERT_TRUE(PopupIsOpen());
    IHomeLaunchTrigger* trigger = nullptr;
    for (IHomeLaunchTrigger* candidate : Services().ResolveAll<IHomeLaunchTrigger>())
        if (candidate->LaunchAttribute().Priority == HomeLaunchPriority::ProductPopup)
            trigger = candidate;
    ASSERT_TRUE(trigger);
    int completions = 0;
    trigger->OnHomeLaunchComplete.Subscribe(owner, [&] { ++completions; });
    Drive("tap closeButton\nwait 1");
    EXPECT_EQ(completions, 1);

    // Whichever was drawn, it opens once more among the others; only its close counts.
    for (IProductPopupPresenter* presenter : Presenters())
        if (presenter->CanPurchase()) {
            presenter->Present();
            Drive("wait 1\ntap closeButton\nwait 1");
        }
    EXPECT_EQ(completions, 2);
}

TEST_F(ProductPopupTest, TheStripHoldsWhatThePlayerMayBuy) {
    // Before the stronghold, and without the club: no builder's bundle and no double tube.
    Launch(5, "config product_popups_enabled false\nuntil scene Home\nwait 1");
    EXPECT_EQ(ButtonsInTurn(), 8u);

    Drive("quit\nsave Level.json {\"currentLevel\": 20, \"highestLevel\": 20}\n"
          "save Vip.json {\"isActive\": true, \"nextSkipsTime\": 4102444800}\nuntil scene Home\nwait 1");
    EXPECT_EQ(ButtonsInTurn(), 10u);

    // The strip shows one button at a time, each for a while.
    Drive("expect control productPopupButton\nwait 3.5\nexpect control productPopupButton");
    Drive("tap productPopupButton\nwait 1");
    EXPECT_TRUE(PopupIsOpen());
}

// The strip starts on its second button, and each stays three and a half seconds. Here the double tube's and the
// builder's bundle's buttons (the 7th and the 10th made) are out of the turn.
TEST_F(ProductPopupTest, TheStripShowsItsButtonsInTurnFromTheSecondEachForThreeAndAHalfSeconds) {
    Launch(5, "config product_popups_enabled false\nuntil scene Home");
    const std::vector<View::ProductPopupButton*> made = Runtime::Get<Scenes>()
                                                            .SceneRoot()
                                                            ->GetComponentInChildren<View::ProductButtonRotationView>()
                                                            ->Object()
                                                            .GetComponentsInChildren<View::ProductPopupButton>();
    ASSERT_EQ(made.size(), 10u);
    std::vector<std::pair<double, size_t>> shown;
    for (int frame = 0; frame < 60 * 19; ++frame) {
        Drive("wait 0.0167");
        for (size_t i = 0; i < made.size(); ++i)
            if (made[i]->IsShown() && (shown.empty() || shown.back().second != i))
                shown.emplace_back(Time::Now(), i);
    }
    std::string order;
    for (const auto& [time, index] : shown)
        order += fmt::format("{} ", index);
    EXPECT_EQ(order, "1 2 3 4 5 7 ");
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i].first - shown[i - 1].first, 3.5, 0.02) << i;
}

// A card's popup is titled by its card, a bundle's by its first card, and each shows its cards with their copies.
TEST_F(ProductPopupTest, TheCardPopupsAreTitledByTheirFirstCardAndShowEveryCard) {
    Launch(5, "config product_popups_enabled false\nuntil scene Home\nwait 1");
    struct Case {
        size_t presenter;
        const char* title;
        std::vector<const char*> texts;
    };
    for (const Case& popup : {Case{3, "Black Hole Card", {"x5"}},
                              Case{8, "Golden Touch Bundle", {"Enemy Cloner", "Swift Enemies", "x8", "x10", "x15"}}}) {
        SCOPED_TRACE(popup.title);
        Presenters().at(popup.presenter)->Present();
        Drive(fmt::format("wait 1\nexpect text \"{}\"", popup.title));
        for (const char* text : popup.texts)
            Drive(fmt::format("expect text \"{}\"", text));
        Drive("tap closeButton\nwait 1");
    }
}

TEST_F(ProductPopupTest, RemoteContentsThatLackTheirCardsHideThatOfferAndSaySo) {
    Launch(5, R"(config product_popups_enabled false
                 config store_products {"vk_cards_blackhole": {"cards": []}, "vk_cardbundle_goldentouch": {"cards": [{"id": "no_such_card", "qty": 3}]}}
                 until scene Home
                 wait 1
                 expect log "vk_cards_blackhole, which holds no card"
                 expect log "vk_cardbundle_goldentouch, which holds a card that the game does not know")");
    EXPECT_EQ(ButtonsInTurn(), 6u);
}

TEST_F(ProductPopupTest, APurchaseClosesThePopupOnceAndGrantsOnceHoweverOftenItOpened) {
    Launch(5, "config product_popups_enabled false\nuntil scene Home\nwait 1");
    IProductPopupPresenter& megaPack = *Presenters().front();
    int closes = 0;
    megaPack.OnClose.Subscribe(owner, [&] { ++closes; });
    IPurchasable& product = *Get<PurchasableController>().GetPurchasable("vk_pack_3");
    const int gold = Get<PlayerDataProcessor>().Data().goldAmount.ToInt();

    megaPack.Present();
    Drive("wait 1\nexpect text \"MEGA PACK\"\ntap closeButton\nwait 1");
    EXPECT_EQ(closes, 1);

    // A failure closes it, and the purchase flow says why.
    megaPack.Present();
    Drive("wait 1\nset purchase PaymentCancelled\ntap purchaseButton\nwait 1");
    EXPECT_EQ(closes, 2);
    Drive("until control continueButton 3\ntap continueButton\nwait 1");

    megaPack.Present();
    Drive("wait 1\nset purchase ok\ntap purchaseButton\nwait 3");
    EXPECT_EQ(closes, 3);
    EXPECT_FALSE(PopupIsOpen());
    Drive("until control continueButton 3\ntap continueButton\nwait 3");
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount.ToInt(), gold + product.ProductData().Golds);

    // Nothing of home waits on the product once home has gone.
    Get<ISceneLoader>().LoadScene(GameScene::Game);
    Drive("until scene Game");
    EXPECT_FALSE(product.OnPurchaseProcess.HasSubscribers());
}

} // namespace
} // namespace Velkor
