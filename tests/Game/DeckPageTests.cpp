/*
 * Plays the deck page of the home scene from written saves, and checks tiles, drawer, upgrades,
 * equipment, tutorial and unlock page. The level, gold and cards are saved first and the game is
 * then run until Home, so each test starts from a known state. After that the tests tap controls
 * by name and compare the texts and tile order on screen, or the fields of the save. Some go
 * further, into a level or through a new load of Home.
 */
#include "Game/Core/CardSystem/CardType.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Home/StageCompleteSceneParams.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Gameplay/TubeSystem/TubeView.h"
#include "Game/Home/Cards/CardsPresenter.h"
#include "Support/KitTest.h"

namespace Velkor {
namespace {

// A card as the save holds it; with an id alone it is owned at level 1 with no copies to spare.
struct SavedCard {
    std::string id;
    int level = 1, owned = 0;

    /// As the files of the cards that these tests use say; the save is written before the game runs.
    CardType Kind() const {
        return id.ends_with("_tube") ? CardType::Tube : id == "sawblade" ? CardType::Trap : CardType::Ability;
    }
};

class DeckPage : public KitTest {
protected:
    void OpenHome(int stage, int gold, const std::vector<SavedCard>& cards) {
        DeckData deck;
        for (const SavedCard& card : cards)
            deck.Cards[card.id] = {card.id, card.level, card.owned, card.Kind()};

        // The saves must come before the wait for Home, which is when the game reads them. Two
        // tutorials are marked as complete so that they do not take over the page, and the tall
        // screen leaves more tiles in reach.
        Drive(fmt::format(R"(save Level.json {{"currentLevel": {}}}
                             save Player.json {{"goldAmount": {}}}
                             save Deck.json {}
                             save TutorialData.json {{"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true}}
                             quiet
                             size 540x3000
                             until scene Home)",
                          stage, gold, ToJson(deck).ToText()));
    }

    void OpenDeck(int stage, int gold, const std::vector<SavedCard>& cards) {
        OpenHome(stage, gold, cards);
        Tap("deckTabButton");
    }

    // The half second lets the page settle before the next step.
    void Tap(std::string_view control) { Drive(fmt::format("tap {}\nwait 0.5", control)); }

    // Turns the wheel until the tile stands at a height of 600 or more, looking up its position
    // after each notch. It stops after 100 notches whether or not the tile got there.
    void Reveal(std::string_view tile) {
        for (int notch = 0; notch < 100 && Find(tile).Position().y < 600; ++notch)
            Drive("wheel 0.5 0.5 -1\nwait 0.3");
    }

    /// What can be seen on and below an object.
    std::string TextsOf(std::string_view name) {
        std::string texts;
        // Hidden labels are skipped, so a missing text in an expected string also means that it is
        // not shown. Each text is followed by a bar, as in "3/6|".
        for (const Label* label : Find(name).GetComponentsInChildren<Label>())
            if (label->Object().IsActiveInHierarchy())
                texts += label->Text() + "|";
        return texts;
    }

    // Joins the names in the order of the children, each followed by a space, so a comparison
    // checks the order as well as the content.
    std::string TilesOf(std::string_view container) {
        std::string tiles;
        for (const SceneObject* tile : Find<CardsContainerView>(container).CardsParent()->Children())
            tiles += tile->Name() + " ";
        return tiles;
    }
};

TEST_F(DeckPage, ListsOwnedCardsByRarityThenTheRestByStage) {
    // Five cards are saved but the tubes count 3/6: "double_tube" has no tile here, and
    // "forgotten", saved as an ability, leaves that count at 0/9.
    OpenDeck(6, 0,
             {{"fast_tube", 3, 5}, {"basic_tube", 25, 7}, {"double_tube"}, {"glacier_tube", 1, 4}, {"forgotten"}});

    // The first three are owned, and the rest follow by the stage that opens them.
    EXPECT_EQ(TilesOf("tubeContainer"), "glacier_tube fast_tube basic_tube shotgun_tube chaotic_tube steel_tube ");
    EXPECT_EQ(TextsOf("tubeContainer/cardAmountLabel"), "3/6|");
    EXPECT_EQ(TextsOf("abilityContainer/cardAmountLabel"), "0/9|");
    EXPECT_EQ(TextsOf("fast_tube"), "Fast Tube|Lv 3|5/12|");
    EXPECT_EQ(TextsOf("basic_tube"), "Basic Tube|Lv 25|MAX|");
    EXPECT_EQ(TextsOf("shotgun_tube"), "Shotgun Tube|Find in packs|");
    EXPECT_EQ(TextsOf("chaotic_tube"), "Chaotic Tube|Stage 9|");

    // Gold arms the button and the badge, but never those of the last level.
    EXPECT_FALSE(Find<CardView>("glacier_tube").UpgradeButton().Clickable());
    EXPECT_FALSE(Find("deckAlertIcon").IsActive());
    // With 4 copies in hand only the gold was lacking, so 15 is enough to arm both at once,
    // without reopening the page.
    Get<PlayerDataProcessor>().AddGold(15);
    EXPECT_TRUE(Find<CardView>("glacier_tube").UpgradeButton().Clickable());
    EXPECT_TRUE(Find("deckAlertIcon").IsActive());
    EXPECT_FALSE(Find<CardView>("basic_tube").UpgradeButton().Clickable());
}

TEST_F(DeckPage, JoiningTheClubSwapsItsAdvertForTheOwnedTube) {
    OpenDeck(3, 0, {{"basic_tube"}, {"double_tube"}});
    Reveal("vipClubButton");
    Tap("vipClubButton");
    // The outcome of the purchase is set before the tap that asks for it.
    Drive("set purchase ok\nwait 1\ntap lifetimeButton\nwait 3");

    EXPECT_TRUE(TilesOf("tubeContainer").starts_with("double_tube basic_tube"));
    EXPECT_FALSE(Find("vipDoubleTubeCard").IsActive());
}

TEST_F(DeckPage, DrawerOffersNothingForCardsThatAreNotOwned) {
    OpenDeck(6, 1000, {{"basic_tube", 25, 7}});

    Tap("shotgun_tube");
    Drive("expect text \"Find in card packs\"\nexpect not control equipButton\nexpect not text \"0/0\"");
    Tap("closeButton");
    Tap("chaotic_tube");
    Drive("expect text \"Unlocks at Stage 9\"\nexpect not control equipButton");
    // The second drawer is dragged away instead of closed by its button, and the next one must
    // show nothing left over from it.
    Drive("drag 0.5 0.6 0.5 0.98 0.2\nwait 0.5");
    Tap("basic_tube");
    // At the last level the copies are given as a plain 7, with no number to reach.
    EXPECT_EQ(TextsOf("ownedView"), "7|EQUIPPED|MAX|");
    Drive("expect not text \"Unlocks at\"");
}

TEST_F(DeckPage, EachFamilyIsUpgradedAtItsOwnPricesWithItsOwnStats) {
    OpenDeck(8, 100, {{"basic_tube"}, {"swift_enemies", 1, 4}, {"sawblade", 1, 4}});

    Reveal("swift_enemies");
    Tap("swift_enemies");
    Drive("expect text \"Duration\"\nexpect not text \"Range\"");
    Tap("upgradeButton");
    // Read straight after the tap, while the view still shows the old level; the new one is
    // checked once continueButton can be reached.
    EXPECT_EQ(TextsOf("upgradingCardView"), "Swift Enemies|Level 1|");
    // The upgrade costs 10 gold and 3 copies: 100 becomes 90, and 4 becomes 1.
    Drive(R"(expect save Deck.json Cards.swift_enemies.level = 2
             expect save Deck.json Cards.swift_enemies.owned = 1
             expect save Player.json goldAmount = 90
             until control continueButton 6
             expect text "Duration"
             expect not text "Range")");
    EXPECT_EQ(TextsOf("upgradingCardView"), "Swift Enemies|Level 2|");
    Tap("continueButton");

    Reveal("sawblade");
    // Tapped by its text, which is the price: the gold goes from 90 to 60. The continue button
    // must be missing after 3 seconds and come within the next 4.
    Drive(R"(tap "30"
             wait 3
             expect not control continueButton
             until control continueButton 4
             expect text "Defense"
             expect not text "Duration"
             expect save Player.json goldAmount = 60)");
}

TEST_F(DeckPage, WhatIsEquippedIsInTheNextLevel) {
    OpenDeck(5, 0, {{"basic_tube"}, {"steel_tube"}, {"arrow_rain"}, {"whirlwind"}});
    // Both abilities are equipped in turn, so the second must take the place of the first, while
    // the tube keeps its own.
    for (const char* card : {"steel_tube", "arrow_rain", "whirlwind"}) {
        Reveal(card);
        Tap(card);
        Tap("equipButton");
        Drive("expect text \"EQUIPPED\"");
        Tap("closeButton");
    }
    EXPECT_EQ(Find<CanvasGroup>("whirlwind/selectedView").Alpha(), 1);
    EXPECT_EQ(Find<CanvasGroup>("arrow_rain/selectedView").Alpha(), 0);

    Tap("playTabButton");
    // The first tap opened the tab, and this second one starts the level.
    Drive("tap playTabButton\nuntil scene Game\nwait 1");
    EXPECT_EQ(Runtime::Get<Scenes>().SceneRoot()->Require<TubeView>().Object().Name(), "steel_tube");
    EXPECT_TRUE(Find("abilityCastButton").IsActiveInHierarchy());
    EXPECT_EQ(Find<Image>("abilityCastButton/abilityImage").GetSprite(),
              Get<AllCardConfigRegistry>().GetCardConfig("whirlwind").backgroundSprite);
}

TEST_F(DeckPage, TutorialOutlivesTheTileThatItPointsAt) {
    OpenHome(3, 100, {{"basic_tube", 1, 2}, {"fast_tube", 1, 8}});
    Drive("tap deckTabButton\nuntil text \"Select the tube card!\" 2");

    // The signal is fired directly, without a visit to the store, while the tutorial is pointing
    // at a tile. It must still lead on from a tap on the tile found afterwards.
    Get<SignalBus>().Fire(ProductPurchasedSignal{"skipads_1"});
    Drive("wait 0.5\nexpect disabled upgradeButton\ntap fast_tube\nuntil control equipButton 2");
}

TEST_F(DeckPage, UnlockPageFollowsOnlyAStageThatUnlocksACard) {
    OpenHome(4, 0, {});
    Drive("wait 1\nexpect control playTabButton");

    // Loads Home again with the finished stage bound into the new scene's container, as if the
    // player had come from a level.
    const auto complete = [this](int stage) {
        Get<ISceneLoader>().LoadScene(GameScene::Home,
                                      [stage](Container& scene) { scene.BindValue(StageCompleteSceneParams{stage}); });
        Drive("wait 2");
    };
    // Stage 1 comes first and must leave the home page in reach; stage 3 then shows its card, and
    // continuing gives the page back.
    complete(1);
    Drive("expect control playTabButton");
    complete(3);
    Drive("expect text \"Air Strike\"\nexpect not control playTabButton\ntap continueButton\nwait 1");
    Drive("expect control playTabButton\nexpect not text \"Air Strike\"");
}

} // namespace
} // namespace Velkor
