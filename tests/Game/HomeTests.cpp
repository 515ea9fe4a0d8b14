/*
 * Checks the home screen at two levels: the launch queue on its own, fed with stub triggers, and
 * the running game, driven by text scripts that write saves, tap controls and wait for scenes. The
 * game tests share a fixture whose helper writes the saves before the Home scene loads, so that a
 * test starts from a known stage and purse. Scripts check texts and controls themselves, while
 * positions, levels and stats are read in C++ from the objects and services of the game. The
 * drawer test is the exception and lays out its own small scene from markup.
 */
#include "Engine/UI/UI.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Gameplay/StatSystem/PlayerStats.h"
#include "Game/Home/Controls/SwipeDrawer.h"
#include "Game/Home/HomeLaunchCoordinator.h"
#include "Game/Home/Tabs/TabsController.h"
#include "Game/Meta/UpgradeSystem/IPlayerUpgrade.h"
#include "Game/Widgets/LevelVanity/LevelVanityView.h"
#include "Support/EngineTest.h"
#include "Support/KitTest.h"

namespace Velkor {
namespace {

// Appends its letter to a string shared by the stubs of a test, so that the string spells the
// order in which they were asked, whether they accepted or not.
struct Trigger : IHomeLaunchTrigger {
    Trigger(std::string& asked, char name, bool accepts, HomeLaunchTriggerAttribute attribute)
        : asked(asked), name(name), accepts(accepts), attribute(attribute) {}

    bool TryLaunch() override {
        asked += name;
        return accepts;
    }
    HomeLaunchTriggerAttribute LaunchAttribute() const override { return attribute; }

    // A reference, so the string has to outlive the trigger; the test declares it first, and it is
    // destroyed last.
    std::string& asked;
    char name;
    bool accepts;
    HomeLaunchTriggerAttribute attribute;
};

using HomeLaunch = EngineTest;

// a declines, so b is asked at once; b accepts, and the queue waits until it raises
// OnHomeLaunchComplete. c has its flag set to false and is passed over because b was shown before
// it. d and then e follow, and e declining ends the queue with the dot of AllCompleted.
TEST_F(HomeLaunch, AsksOneAtATimeAndDropsThoseThatDoNotQueue) {
    std::string asked;
    Trigger a(asked, 'a', false, {-4, false}), b(asked, 'b', true, {-3}), c(asked, 'c', true, {-2, false}),
        d(asked, 'd', true, {-1}), e(asked, 'e', false, {0});
    // Handed over in reverse, so the order from a to e can only come from the priorities, lowest
    // first.
    HomeLaunchCoordinator coordinator({&e, &d, &c, &b, &a});
    // Subscribed ahead of Initialize, which already asks the first triggers within the call.
    coordinator.AllCompleted.Subscribe(coordinator, [&] { asked += '.'; });

    coordinator.Initialize();
    EXPECT_EQ(asked, "ab");
    b.OnHomeLaunchComplete.Raise();
    // A second completion of the same trigger must not advance the queue: d is asked once, and e
    // has to wait for d.
    b.OnHomeLaunchComplete.Raise();
    EXPECT_EQ(asked, "abd");
    d.OnHomeLaunchComplete.Raise();
    EXPECT_EQ(asked, "abde.");
}

class HomeScreen : public KitTest {
protected:
    // Writes the saves and only then waits for Home, so that the scene loads from them. The text
    // goes through fmt, hence the doubled braces around literal JSON; the default "{}" is an
    // argument and is inserted as it stands, as an empty object.
    void OpenAt(int stage, std::string_view player = "{}", std::string_view upgrades = "{}") {
        Drive(fmt::format(R"(save Level.json {{"currentLevel": {}, "trapLevel": 1, "enemiesLevel": 1}}
                             save Player.json {}
                             save Upgrades.json {}
                             save TutorialData.json {{"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true}}
                             quiet
                             until scene Home)",
                          stage, player, upgrades));
    }

    // The 0.4 seconds after a tap let the screen change before the next step looks at it. A test
    // that needs longer adds its own wait.
    void Tap(std::string_view control, int times = 1) {
        for (int i = 0; i < times; ++i)
            Drive(fmt::format("tap {}\nwait 0.4", control));
    }

    int LevelOf(UpgradeType type) { return Get<PlayerUpgradeMap>().at(type)->Level(); }
};

TEST_F(HomeScreen, EveryStartUpPopupTakesItsTurnInItsOrder) {
    OpenAt(2);
    std::vector<int> priorities;
    for (const IHomeLaunchTrigger* trigger : Services().ResolveAll<IHomeLaunchTrigger>()) {
        const HomeLaunchTriggerAttribute attribute = trigger->LaunchAttribute();
        priorities.push_back(attribute.Priority);
        // The season's pages stand back once something else has been shown.
        EXPECT_EQ(attribute.QueueAfterCurrent, attribute.Priority > HomeLaunchPriority::SeasonEnd)
            << attribute.Priority;
    }
    // The order in which the triggers are resolved does not matter here. Comparing the whole
    // sorted list catches a missing, an added and a doubled priority alike.
    std::ranges::sort(priorities);
    EXPECT_EQ(priorities, (std::vector<int>{-106, -105, -104, -103, -102, -101, -100, -99, -98, -97, -96}));
}

TEST_F(HomeScreen, OpensOnTheTabThatItIsGiven) {
    OpenAt(2);
    // Loads Home a second time, now with TabSceneSettings bound into the new scene's container.
    // The text "Income" and the missing stageButton tell the upgrades tab from the play tab.
    Get<ISceneLoader>().LoadScene(GameScene::Home,
                                  [](Container& scene) { scene.BindValue(TabSceneSettings{TabPage::Upgrades}); });
    Drive("wait 0.5\nexpect text \"Income\"\nexpect not control stageButton");
}

// A card of the club is unlocked like any other, but a player finds it in the club and not in the packs.
TEST_F(HomeScreen, AStageThatUnlocksACardSaysWhereToFindIt) {
    for (const auto& [stage, card, hint] : {std::tuple{2, "Fast Tube", "Find it in card packs"},
                                            std::tuple{16, "Double Tube", "Yours in the VIP Club"}}) {
        SCOPED_TRACE(card);
        // quit ends the game of the pass before, and the saves are written anew, so stage 16 does
        // not inherit the state of stage 2. No step plays the stage: levelBlobsProgress starts at
        // 1e15, and the script just waits for nextStageButton.
        Drive(fmt::format(R"(quit
                             config product_popups_enabled false
                             save Player.json {{}}
                             save Level.json {{"currentLevel": {}, "trapLevel": 1, "enemiesLevel": 20, "levelBlobsProgress": 1e15}}
                             save TutorialData.json {{"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true, "trapTutorialComplete": true, "tapBoostTutorialComplete": true, "stageChallengeTutorialStep": 2}}
                             save FortuneWheel.json {{"nextSpinTime": 4102444800}}
                             quiet
                             until scene Home
                             tap playTabButton
                             until scene Game
                             until control nextStageButton
                             tap nextStageButton
                             until text "CARD UNLOCKED!" 30
                             wait 1.5
                             expect text "{}"
                             expect text "{}")",
                          stage, card, hint));
    }
}

TEST_F(HomeScreen, TheTabHighlightStartsBehindTheStoreAndSlidesOnlyToAnotherTab) {
    // Looks the object up at each call, as Home is loaded anew between the calls and a kept
    // reference would belong to the old scene.
    const auto xOf = [this](std::string_view name) { return Find(name).AnchoredPosition().x; };
    OpenAt(2);
    Drive("wait 1");
    EXPECT_EQ(xOf("tabHighlight"), xOf("playTabButton"));

    for (const auto& [page, button] :
         {std::pair{TabPage::Store, "storeTabButton"}, {TabPage::Equipment, "deckTabButton"}}) {
        Get<ISceneLoader>().LoadScene(GameScene::Home,
                                      [page](Container& scene) { scene.BindValue(TabSceneSettings{page}); });
        Drive("until scene Home\nwait 0.4");
        // Read 0.4 seconds into the half-second slide. A longer wait would let the slide end and
        // make the two tabs look alike.
        const float early = xOf("tabHighlight");
        Drive("wait 1");
        EXPECT_EQ(xOf("tabHighlight"), xOf(button));
        // Opened on the store, it is already in place; on another tab, it takes half a second to get there.
        EXPECT_EQ(early == xOf(button), page == TabPage::Store);
    }
}

// The first tap on playTabButton is already logged as home_play_clicked but only leads from the
// store to the play page; the second, made on that page, loads the Game scene.
TEST_F(HomeScreen, PlayFirstLeadsBackToItsPageAndOnlyThenStartsTheStage) {
    OpenAt(2);
    Tap("storeTabButton");
    Drive("expect not file AnalyticsEventLogs.json \"home_play_clicked\"");
    Tap("playTabButton");
    Drive("expect file AnalyticsEventLogs.json \"home_play_clicked\"\nexpect scene Home\nexpect control stageButton");
    Tap("playTabButton");
    Drive("until scene Game 10");
}

TEST_F(HomeScreen, BrowserEndsOnePastTheAuthoredStagesAndReturnsToThePlayers) {
    OpenAt(55);
    Tap("stageButton");
    Drive("expect not control playTabButton");
    Tap("nextButton", 2);
    Drive("expect text \"Stage 57\"\nexpect text \"???\"\nexpect disabled nextButton");
    Tap("closeButton");
    Drive("expect not text \"Stage 57\"\nexpect control playTabButton");
    Tap("stageButton");
    Tap("prevButton");
    Drive("expect text \"Stage 54\"");
}

// The browser opens on the player's stage 60, already its upper end, and 59 taps back lead to
// stage 1, the lower end.
TEST_F(HomeScreen, BrowserReachesFromTheFirstStageToAnEndlessOne) {
    OpenAt(60);
    Tap("stageButton");
    Drive("expect text \"Infinite Realm\"\nexpect disabled nextButton");
    Tap("prevButton", 59);
    Drive("expect text \"Stage 1\"\nexpect disabled prevButton");
}

TEST_F(HomeScreen, BrowsedStagesAheadAreLockedAndTheBlobsStayThoseOfThePlayersStage) {
    Drive(R"(save Level.json {"currentLevel": 30, "levelBlobsProgress": {"Mantissa": 1.5, "Exponent": 3}}
             save TutorialData.json {"strongholdTownHallTutorialComplete": true, "upgradeTutorialComplete": true}
             quiet
             until scene Home)");
    // The blobs are expected to be the same whichever stage is browsed: 1.5 * 10^3 is shown as
    // 1,500. The size is asserted before previews[0] is used; a failure there leaves just this
    // lambda, so the later stages are still checked.
    const auto expectShown = [this](std::string_view stage, bool locked, bool isFinal = false) {
        Drive(fmt::format("expect text \"{}\"", stage));
        const SceneObject& root = *Runtime::Get<Scenes>().SceneRoot();
        const std::vector<LevelVanityView*> previews = root.GetComponentsInChildren<LevelVanityView>();
        ASSERT_EQ(previews.size(), 1u) << stage;
        EXPECT_EQ(previews[0]->lockedView->IsActive(), locked) << stage;
        EXPECT_EQ(root.Find("flameParticles") != nullptr, isFinal) << stage;
        EXPECT_EQ(Find<Label>("blobsLabel").Text(), "1,500") << stage;
    };

    // The walk is 30 + 1 = 31, 31 - 2 = 29 and 29 + 28 = 57. Stage 57 lies ahead of the player
    // too, yet as the final page it shows flames and no lock. Closing brings back 30.
    Tap("stageButton");
    Tap("nextButton");
    expectShown("Stage 31", true);
    Tap("prevButton", 2);
    expectShown("Stage 29", false);
    Tap("nextButton", 28);
    expectShown("Stage 57", false, true);
    Tap("closeButton");
    expectShown("Stage 30", false);
}

TEST_F(HomeScreen, EverySkillThatIsBoughtReachesTheNextLevel) {
    OpenAt(60, R"({"goldAmount": 100000})");
    Tap("upgradeTabButton");
    LargeNumber gold = 100000;
    for (const auto& [type, skill] : Get<PlayerUpgradeMap>()) {
        // Luck has to be scrolled into reach before it is tapped. Skills that the map gives ahead
        // of it are tapped in the unscrolled list, so this depends on the map's order.
        if (type == UpgradeType::Luck)
            Drive("drag 0.3 0.8 0.3 0.4 0.3\nwait 1");
        // The cost is read before the tap, because buying raises the level and may change the
        // price.
        gold -= skill->GetCost();
        Tap("buy" + EnumName(type));
    }
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount, gold);

    // The first tap leaves the upgrades page, the second starts the stage.
    Tap("playTabButton", 2);
    Drive("until scene Game");
    // Fetched once the Game scene is there. The expected values are those of one purchase per
    // skill on top of empty upgrades.
    PlayerStats& stats = Get<PlayerStats>();
    EXPECT_FLOAT_EQ(stats.IncomeMultiplier().Value(), 2);
    EXPECT_EQ(stats.Damage().Value(), 2);
    EXPECT_FLOAT_EQ(stats.ClickSpeedMultiplier().Value(), 2.3f);
    EXPECT_FLOAT_EQ(stats.Luck().Value(), 1.1f);
    EXPECT_EQ(stats.EnemyLevelIncrease().Value(), 1);
    EXPECT_FLOAT_EQ(stats.BrickBoostMultiplier().Value(), 1.2f);
}

TEST_F(HomeScreen, AnAdPaysForASkillOnlyWhenGoldIsShortAndItIsWatched) {
    Drive("set ads close");
    // No gold is saved and damage starts at level 30, which gives three cases: Income offers an ad
    // in place of the purchase, TougherEnemies has its button disabled, and Damage at its maximum
    // offers neither.
    OpenAt(60, "{}", R"({"damageLevel": 30})");
    Drive("wait 3");
    Tap("upgradeTabButton");
    Drive(R"(expect not control buyIncome
             expect disabled buyTougherEnemies
             expect text "MAX"
             expect not control buyDamage
             expect not control watchForDamage
             tap watchForIncome
             wait 6)");
    // The ad was closed early, so the level must not have moved; the six seconds before this give
    // a wrongly granted reward time to arrive.
    EXPECT_EQ(LevelOf(UpgradeType::Income), 0);

    Drive("set ads watch\ntap watchForIncome\nuntil save Upgrades.json incomeLevel = 1");
    Drive("until file LocalServices.log \"Rw_watched_player_upgrade_income\"");
}

TEST_F(HomeScreen, TheBadgeShowsWhileASkillCanBeBought) {
    OpenAt(2, "{}", R"({"clickPowerLevel": 30})");
    EXPECT_FALSE(Find("upgradeAvailableIcon").IsActive());
    // Exactly the price of Income is added, so buying it brings the gold back to the amount at
    // which the badge was off.
    Get<PlayerDataProcessor>().AddGold(Get<PlayerUpgradeMap>().at(UpgradeType::Income)->GetCost());
    EXPECT_TRUE(Find("upgradeAvailableIcon").IsActive());
    Tap("upgradeTabButton");
    Drive("expect text \"Reach stage\"");
    Tap("buyIncome");
    EXPECT_FALSE(Find("upgradeAvailableIcon").IsActive());
}

TEST_F(HomeScreen, ADrawerSnapsOpenUnlessItIsFlickedOrDraggedHome) {
    Open(R"(<Image name="drawer" sprite="solid" anchor="bottom" size="1080 1000">
              <SwipeDrawer rectangle="." yPosMin="-1000" yThreshold="500" swipeThreshold="0.6" stretchFactor="40"
                           showSeconds="0.4" hideSeconds="0.12" settleSeconds="0.2"/>
            </Image>)");
    auto& drawer = Find<SwipeDrawer>("drawer");
    int hidden = 0;
    drawer.OnHidden.Subscribe(owner, [&] { ++hidden; });
    const auto y = [&] { return drawer.Object().AnchoredPosition().y; };

    // Pulled up past its open position by half a screen, the drawer gives way but stays below its
    // stretchFactor of 40.
    Drive("press 0.5 0.6\nmove 0.5 0.3\nmove 0.5 0.1\nwait 0.1");
    EXPECT_GT(y(), 30);
    EXPECT_LT(y(), 40);
    Drive("release\nwait 0.3");

    // The drags start at 0.6 of the height. Moving 0.1 in one second is short and slow and snaps
    // back; 0.35 in two seconds is slow but long enough to close; 0.1 in 0.05 seconds is short but
    // twenty times as fast as the first, a flick.
    for (const auto& [drag, closes] : {std::pair{"0.7 1", false}, {"0.95 2", true}, {"0.7 0.05", true}}) {
        drawer.Show();
        // Cleared after Show, so that the count covers one drag: closing has to raise OnHidden
        // exactly once.
        hidden = 0;
        Drive(fmt::format("wait 0.5\ndrag 0.5 0.6 0.5 {}\nwait 0.3", drag));
        EXPECT_EQ(y(), closes ? -1000 : 0) << drag;
        EXPECT_EQ(hidden, closes ? 1 : 0) << drag;
    }
}

TEST_F(HomeScreen, TheOutbreaksLockStaysClearOfTheButtonBelowIt) {
    Drive(
        R"(config zombie_event_data {"event_id": "outbreak_7", "reveal_stage": 10, "unlock_stage": 12, "duration": 3, "repair_duration": 30, "start_date": 1750896000, "completion_rewards": [{"gold": 150}, {"gold": 350}, {"gold": 800}]})");
    // Stage 10 reaches the reveal stage but not the unlock stage of 12, so the lock is visible.
    // The sizes run from 3:4 to 3:7, as a layout that fits one shape may overlap in another.
    for (const char* size : {"540x960", "720x960", "420x980"}) {
        OpenAt(10);
        Drive(fmt::format("size {}\nwait 0.5\nexpect text \"Reach Stage 12\"", size));
        const Rect lock = Find<RectTransform>("zombieEventLock").ScreenRect();
        const Rect below = Find<RectTransform>("productButtonRotation").ScreenRect();
        // Screen y grows upwards: the lower edge of the lock has to lie at or above the upper edge
        // of the button.
        EXPECT_GE(lock.min.y, below.max.y) << size;
        Drive("quit");
    }
}

TEST_F(HomeScreen, TheBricksCounterHoldsSixDigitsAtFullSizeAndStaysClearOfTheSettings) {
    OpenAt(12, R"({"bricksAmount": 999999})");
    for (const char* size : {"540x960", "720x960", "420x980"}) {
        Drive(fmt::format("size {}\nwait 0.2\nexpect text \"999,999\"", size));
        const SceneObject& counter = Find("bricksCounter");
        const Label& label = counter.Find("label")->Require<Label>();
        // Equal heights mean that the text is drawn at its preferred size and not shrunk to fit.
        EXPECT_FLOAT_EQ(label.TextRect().Size().y, label.PreferredSize().y) << size;
        EXPECT_LE(counter.Require<RectTransform>().ScreenRect().max.x,
                  Find<RectTransform>("settingsButton").ScreenRect().min.x)
            << size;
    }
}

} // namespace
} // namespace Velkor
