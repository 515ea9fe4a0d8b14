#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/StrongholdSignals.h"
#include "Game/Core/Stronghold/BuildingActionConfig.h"
#include "Game/Core/Stronghold/BuildingSettingsSource.h"
#include "Game/Core/Stronghold/BuildingType.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Meta/Stronghold/StrongholdServices.h"
#include "Game/Stronghold/Actions/BuildingAction.h"
#include "Game/Stronghold/BricksBonus/BricksBonus.h"
#include "Game/Stronghold/Buildings/BuildingModel.h"
#include "Game/Stronghold/Skills/BuildingSkills.h"
#include "Game/Stronghold/StrongholdBuildings.h"
#include "Game/Stronghold/TownHall/TownHall.h"
#include "Game/Stronghold/Tutorial/StrongholdTutorial.h"
#include "Game/Stronghold/UI/BuildingChips.h"
#include "Game/Stronghold/UI/BuildingUpgradeUI.h"
#include "Game/Stronghold/UI/StrongholdShell.h"
#include "Game/Stronghold/World/Ambience.h"
#include "Game/Stronghold/World/BuildingViews.h"
#include "Game/Stronghold/World/StrongholdCamera.h"
#include "Game/Toolkit/Registry/IUiElementRegistry.h"
#include "Game/Toolkit/Registry/UiElementIds.h"
#include "Game/Widgets/TutorialSystem/TutorialOverlay.h"
#include "Game/Widgets/TutorialSystem/UISpotlight.h"
#include "Support/KitTest.h"

namespace Velkor {
namespace {

class StrongholdConfigTest : public KitTest {
protected:
    /// A warning was logged that starts so and holds that text.
    bool Warned(std::string_view start, std::string_view holding = "") {
        return std::ranges::any_of(driver.Game().Lines(), [&](const LogLine& line) {
            return line.level == LogLevel::Warning && line.text.starts_with(start) &&
                   line.text.find(holding) != std::string::npos;
        });
    }
};

// A table that a building indexes must not be empty, and a missing building is not a closed one: both take the
// bundled settings.
TEST_F(StrongholdConfigTest, UnusableRemoteSettingsGiveWayToTheBundledOnes) {
    Drive(
        R"(config building_config {"town_hall": {"unlock_stage": 0, "upgrade_requirements": [{"required_xp": 5}], "upgrade_benefits": []}, "central_bank": {"unlock_stage": 2, "upgrade_requirements": [{"required_xp": 5}]}, "trade_wagon": {"unlock_stage": 3, "upgrade_requirements": [{"required_xp": 7}]}}
             save Level.json {"currentLevel": 9})");
    Open("");
    const IRemoteConfig& remote = Get<IRemoteConfig>();

    const std::optional<TownHallBuildingSettings> townHall = BuildingConfigSource::FetchTownHall(remote);
    ASSERT_TRUE(townHall);
    EXPECT_EQ(TownHallSettingsHolder(*townHall).GetBenefits(3).blobsCap, 11000);

    const std::optional<BuildingSettings> bank = BuildingConfigSource::Fetch(remote, BuildingIdentifiers::BankBuilding);
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->unlockStage, 8);
    EXPECT_FALSE(bank->skillPointsGainedPerLevel.empty());

    // The wagon has no skills: its remote settings stand.
    EXPECT_EQ(BuildingConfigSource::Fetch(remote, BuildingIdentifiers::TradeWagonBuilding)->unlockStage, 3);
    // The lab is missing from the remote record; its bundled stage is 10.
    EXPECT_FALSE(Get<BuildingAccessChecker>().CanAccessBuilding(BuildingType::AbilityLab));
    EXPECT_TRUE(Get<BuildingAccessChecker>().CanAccessBuilding(BuildingType::TradeWagon));
}

// A remote record that cannot be read is not taken for the remote defaults: the building says so and reads its bundled
// copy.
TEST_F(StrongholdConfigTest, AMalformedRemoteRecordIsSaidSoAndGivesWayToTheBundledOne) {
    Drive(R"(config building_config "{oops"
             config building_action_config "{oops")");
    Open("");
    const IRemoteConfig& remote = Get<IRemoteConfig>();
    const std::optional<BuildingSettings> bank = BuildingConfigSource::Fetch(remote, BuildingIdentifiers::BankBuilding);
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->unlockStage, 8);
    const std::optional<CentralBankActionSettings> tax =
        BuildingActionConfigSource::FetchActionConfig(remote, &BuildingActionConfig::centralBankActionSettings);
    ASSERT_TRUE(tax);
    EXPECT_EQ(tax->GetActionParams(1).TaxIncome, 60);

    EXPECT_TRUE(Warned("Failed to parse remote building config. Falling back to bundled default config. "));
    EXPECT_TRUE(Warned("Invalid remote building config for Building_Bank. Falling back to bundled default config."));
    EXPECT_TRUE(Warned("Failed to parse remote building action config. Falling back to bundled default config. "));
    EXPECT_TRUE(Warned("Invalid remote building action config for CentralBankActionSettings. Falling back to bundled "
                       "default config."));
}

// A negative cost would pay the player, and a negative reward take from them: such a record is malformed.
TEST_F(StrongholdConfigTest, ANegativeActionValueIsMalformedAndGivesWayToTheBundledRecord) {
    for (const char* wrong : {R"("central_bank": {"action_params": [{"bricks": -40}]})",
                              R"("central_bank": {"action_params": [{"bricks": 1}, {"xp": -20}]})",
                              R"("central_bank": {"action_params": [{"duration": -1}]})",
                              R"("central_bank": {"action_params": [{"gold": -60}]})",
                              R"("trade_wagon": {"action_params": [{"max_cards": -8}]})",
                              R"("ability_lab": {"action_params": [{"cards": -6}]})",
                              R"("ability_lab": {"epic_chance": -0.2, "action_params": [{"cards": 6}]})"}) {
        SCOPED_TRACE(wrong);
        const auto record = ParseJson<BuildingActionConfig>(fmt::format("{{{}}}", wrong), "test");
        EXPECT_THROW(record.Check(), DataError);
    }
    ParseJson<BuildingActionConfig>(R"({"central_bank": {"action_params": [{"bricks": 0, "xp": 0, "duration": 0}]}})",
                                    "test")
        .Check();

    Drive(
        R"(config building_action_config {"central_bank": {"action_params": [{"bricks": -40, "xp": 20, "duration": 1800, "gold": 60}]}, "trade_wagon": {"action_params": [{"bricks": 1, "xp": 1, "duration": 1, "max_cards": 3}]}})");
    Open("");
    const IRemoteConfig& remote = Get<IRemoteConfig>();
    const std::optional<CentralBankActionSettings> tax =
        BuildingActionConfigSource::FetchActionConfig(remote, &BuildingActionConfig::centralBankActionSettings);
    ASSERT_TRUE(tax);
    EXPECT_EQ(tax->GetActionParams(1).BrickCost, 40);
    // The whole record is refused, as one that cannot be parsed.
    EXPECT_EQ(BuildingActionConfigSource::FetchActionConfig(remote, &BuildingActionConfig::tradeWagonActionSettings)
                  ->GetActionParams(1)
                  .MaxCards,
              8);
    EXPECT_TRUE(Warned("Failed to parse remote building action config. Falling back to bundled default config. ",
                       "must be 0 or more"));
}

// So is a building record whose upgrade would pay gold, whose level-up would take points, or whose cap would take the
// loot: the whole record gives way to the bundled one.
TEST_F(StrongholdConfigTest, ANegativeBuildingValueIsMalformedAndGivesWayToTheBundledRecord) {
    for (
        const char* wrong :
        {R"("central_bank": {"unlock_stage": 2, "upgrade_requirements": [{"gold_cost": -100}]})",
         R"("ability_lab": {"unlock_stage": 2, "skill_points_gained_per_level": [1, -1], "upgrade_requirements": [{}]})",
         R"("town_hall": {"upgrade_requirements": [{"gold_cost": 200}], "upgrade_benefits": [{"blobs_cap": -3000}]})"}) {
        SCOPED_TRACE(wrong);
        const auto record = ParseJson<BuildingConfig>(fmt::format("{{{}}}", wrong), "test");
        EXPECT_THROW(record.Check(), DataError);
    }
    ParseJson<BuildingConfig>(
        R"({"town_hall": {"upgrade_requirements": [{"required_xp": -5, "gold_cost": 0}], "upgrade_benefits": [{"blobs_cap": 0}]}})",
        "test")
        .Check();

    Drive(
        R"(config building_config {"central_bank": {"unlock_stage": 2, "skill_points_gained_per_level": [1], "upgrade_requirements": [{"required_xp": 40, "gold_cost": -100, "duration": 300}]}, "trade_wagon": {"unlock_stage": 3, "upgrade_requirements": [{"required_xp": 7}]}})");
    Open("");
    const IRemoteConfig& remote = Get<IRemoteConfig>();
    const std::optional<BuildingSettings> bank = BuildingConfigSource::Fetch(remote, BuildingIdentifiers::BankBuilding);
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->upgradeRequirements.at(0).goldCost, 100);
    EXPECT_EQ(BuildingConfigSource::Fetch(remote, BuildingIdentifiers::TradeWagonBuilding)->unlockStage, 12);
    EXPECT_TRUE(Warned("Failed to parse remote building config. Falling back to bundled default config. ",
                       "must be 0 or more"));
}

TEST_F(StrongholdConfigTest, LookupsByLevelRepeatTheEndsOfATable) {
    const BuildingSettingsHolder settings(
        {.upgradeRequirements = {{.requiredXp = 1}, {.requiredXp = 2}, {.requiredXp = 3}},
         .skillPointsGainedPerLevel = {4, 5}});
    EXPECT_EQ(settings.MaxLevel(), 3);
    EXPECT_EQ(settings.GetUpgradeRequirements(0).requiredXp, 1);
    EXPECT_EQ(settings.GetUpgradeRequirements(5).requiredXp, 3);
    EXPECT_EQ(settings.GetSkillPointsReward(3), 5);
    // A saved level may be any int.
    EXPECT_EQ(settings.GetUpgradeRequirements(std::numeric_limits<int>::min()).requiredXp, 1);
    EXPECT_EQ(settings.GetUpgradeRequirements(std::numeric_limits<int>::max()).requiredXp, 3);

    CentralBankActionSettings tax;
    tax.ActionParams = {{{.BrickCost = 1}}, {{.BrickCost = 2}}};
    EXPECT_EQ(tax.GetActionParams(0).BrickCost, 1);
    EXPECT_EQ(tax.GetActionParams(std::numeric_limits<int>::min()).BrickCost, 1);
    EXPECT_EQ(tax.GetActionParams(3).BrickCost, 2);
}

/// In the stronghold, with the town hall's bar full and gold for one upgrade.
class StrongholdTest : public GameTest {
protected:
    void Enter(std::string_view stronghold, bool tutorialDone = true, int currentLevel = 9) {
        Drive(fmt::format(R"(save Level.json {{"currentLevel": {}}}
            save TutorialData.json {{"upgradeTutorialComplete": true, "cardUpgradeTutorialComplete": true, "stageChallengeTutorialStep": 2, "strongholdTownHallTutorialComplete": {}}}
            save Player.json {{"goldAmount": 500}}
            save FortuneWheel.json {{"nextSpinTime": 4102444800}}
            save Stronghold.json {}
            until scene Home
            until control codexTabButton 3
            tap codexTabButton
            until scene Stronghold 10
            wait 1)",
                          currentLevel, tutorialDone, stronghold));
    }

    Container& TownHall() { return Runtime::Get<Scenes>().SceneRoot()->Find("townHall")->GetContainer(); }
    StrongholdData& Saved() { return Get<StrongholdDataProcessor>().Data(); }
};

// The town hall's details can go while its loot is explained, as the tutorial waits between its steps; it then goes
// on to the bank without them.
TEST_F(StrongholdTest, TheTutorialGoesOnWhenTheTownHallsDetailsGoWhileItsLootIsExplained) {
    // What the player does before the details go, and after.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"as the loot is shown", "", "wait 0.5\ntap actionButton"},
        {"as the blobs are collected",
         "tap actionButton\nuntil text \"Click to collect blobs!\" 2\ntap lootCollectButton", ""}};
    for (const auto& [when, before, after] : cases) {
        SCOPED_TRACE(when);
        Enter("{}", false);
        Drive(R"(until control continueButton 12
            tap continueButton
            until text "Tap to view Town Hall" 3
            tap 0.5 0.35
            until text "The trap in the Stronghold generates blobs" 3)");
        Drive(before);
        TownHall().Resolve<BuildingDetailsPresenter>().HideDrawer();
        Drive(after);
        Drive(R"(until text "Tap to construct a building!" 8
            expect not error "No UI element")");
        Drive("quit");
    }
}

// The spotlight stays on what the walk explains, and the hand on what it asks to tap, as the window changes size:
// on the town hall, a building of the scene, and on its loot, a part of its details.
TEST_F(StrongholdTest, TheTutorialsSpotlightAndHandFollowWhatTheyShowAcrossSizes) {
    const auto townHall = [&] {
        const BuildingView* view = TownHall().Resolve<IBuildingViewHandler>().ViewInstance();
        return Vec2(Get<StrongholdCamera>().GetCamera().WorldToScreen(view->Object().Position()));
    };
    const auto loot = [&] {
        return Vec2(
            Get<IUiElementRegistry>().GetImage(UiElementIds::Stronghold::TownHallBlobsContainer).Object().Position());
    };
    struct Case {
        const char* what;
        const char* reach;
        std::function<Vec2()> shown;
        bool withHand;
    };
    for (const Case& each :
         {Case{"the town hall", "", townHall, true},
          Case{"its loot", "tap 0.5 0.35\nuntil text \"The trap in the Stronghold\" 3", loot, false}}) {
        SCOPED_TRACE(each.what);
        Enter("{}", false);
        Drive(R"(until control continueButton 12
            tap continueButton
            until text "Tap to view Town Hall" 3)");
        Drive(each.reach);
        Drive("wait 1");
        const TutorialOverlay& overlay = Runtime::Get<Scenes>().ProjectRoot()->Require<TutorialOverlay>();
        for (const char* size : {"540x1200", "900x700", "540x960"}) {
            SCOPED_TRACE(size);
            Drive(fmt::format("size {}\nwait 0.2", size));
            EXPECT_NEAR(glm::distance(overlay.spotlight->image->CurrentHole().center, each.shown()), 0, 1);
            if (each.withHand)
                EXPECT_NEAR(glm::distance(Vec2(overlay.cursorTransform->Position()), each.shown()), 0, 1);
        }
        Drive("quit");
    }
}

// Where the walk cannot reach the bank, it says so, is done for good and gives the screen back to the player: at a
// stronghold that opens before its bank, and at a bank whose build button does not come.
TEST_F(StrongholdTest, TheTutorialEndsForGoodAtABankThatIsNotThereYet) {
    struct Case {
        const char* what;
        int stage;
        bool withoutBuildButton;
        const char* warning;
    };
    for (const Case& each :
         {Case{"before the bank", 7, false,
               "Stronghold tutorial could not continue because the bank is neither ready to build nor unlocked."},
          Case{"without its build button", 9, true,
               "Stronghold tutorial could not find bank build button 'stronghold.Building_Bank.build_chip_button'. "
               "Completing tutorial to avoid blocking the player."}}) {
        SCOPED_TRACE(each.what);
        Drive(
            R"(config stronghold_settings {"feature_unlock_stage": 6, "building_skip_hours": 0.5, "raid_check_interval_hours": 8, "raid_occur_chance": 0.25, "raid_blobs_steal_rate_per_hour": 0.05, "raid_bricks_steal_rate_per_hour": 0.02, "raid_steal_max_fluctuation": 0.2, "raid_damage_max_hours": 8, "raid_steal_max_blobs": 5000, "raid_steal_max_bricks": 100, "defense_protection_ceiling": 200, "defense_max_protection_rate": 0.8})");
        Enter("{}", false, each.stage);
        Drive(R"(until control continueButton 12
            tap continueButton
            until text "Tap to view Town Hall" 3
            tap 0.5 0.35
            until text "The trap in the Stronghold generates blobs" 3
            tap actionButton
            until text "Click to collect blobs!" 2
            tap lootCollectButton
            until text "Blobs Rate can be increased by upgrading the Trap card." 4
            tap actionButton
            until control closeButton 2)");
        if (each.withoutBuildButton) {
            const std::string id = "stronghold.Building_Bank.build_chip_button";
            auto& registry = Get<IUiElementRegistry>();
            ASSERT_TRUE(registry.Unregister(id, *registry.TryGet<CommonButton>(id)));
        }
        Drive(fmt::format(R"(tap closeButton
            until save TutorialData.json strongholdTownHallTutorialComplete = true 8
            expect log "{}"
            wait 1
            expect not control actionButton
            tap 0.5 0.35
            until control closeButton 2
            quit)",
                          each.warning));
    }
}

TEST_F(StrongholdTest, ASecondTapOnStartWhileTheDrawerLeavesDoesNotPayAgain) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"xp": 40, "isNotBuilt": false}}})");
    auto& presenter = TownHall().Resolve<BuildingUpgradePresenter>();
    presenter.ShowUpgradeDrawer();
    presenter.OnUpgradeClick();
    presenter.OnUpgradeClick();
    Drive("wait 0.1");
    EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount, LargeNumber(300));
    EXPECT_TRUE(TownHall().Resolve<IBuildingUpgradeHandler>().UpgradeTimer().IsRunning());
}

// A site whose record keeps a full bar, as one does when a raised unlock stage takes a building away, offers no
// upgrade, locked or waiting to be built, and takes no gold for one; built, the bank offers it again.
TEST_F(StrongholdTest, NoUpgradeStartsAtABuildingThatDoesNotStand) {
    Enter(R"({"BuildingDataMap": {"Building_Bank": {"xp": 40}, "Building_TradeWagon": {"xp": 40}}})");
    for (const char* site : {"bank", "tradeWagon"}) {
        SCOPED_TRACE(site);
        SceneObject& building = *Runtime::Get<Scenes>().SceneRoot()->Find(site);
        EXPECT_FALSE(building.GetContainer().Resolve<IBuildingUpgradeHandler>().CanUpgrade());
        EXPECT_FALSE(building.Find("upgradeContainer")->IsActive());
        auto& presenter = building.GetContainer().Resolve<BuildingUpgradePresenter>();
        presenter.ShowUpgradeDrawer();
        presenter.OnUpgradeClick();
        Drive("wait 0.5");
        EXPECT_EQ(Get<PlayerDataProcessor>().Data().goldAmount, LargeNumber(500));
        EXPECT_FALSE(building.GetContainer().Resolve<IBuildingUpgradeHandler>().UpgradeTimer().IsRunning());
    }
    Container& bank = Runtime::Get<Scenes>().SceneRoot()->Find("bank")->GetContainer();
    bank.Resolve<IBuildingConstructionHandler>().ConstructBuilding();
    EXPECT_TRUE(bank.Resolve<IBuildingUpgradeHandler>().CanUpgrade());
}

// The start takes taps from the gold that the upgrade costs (200 at level 1) and shows that it refuses below it.
TEST_F(StrongholdTest, TheStartTakesTapsFromExactlyItsCost) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"xp": 40, "isNotBuilt": false}}})");
    Drive("tap upgradeButton\nwait 1");
    const StyledButton& start = *Runtime::Get<Scenes>()
                                     .SceneRoot()
                                     ->Find("townHall")
                                     ->Find("upgradeDrawer")
                                     ->Require<BuildingUpgradeDrawer>()
                                     .startUpgradeButton;
    auto& player = Get<PlayerDataProcessor>();
    player.RemoveGold(LargeNumber(301));
    EXPECT_FALSE(start.Clickable());
    EXPECT_EQ(start.label->Style().name, "button-disabled");
    player.AddGold(LargeNumber(1));
    EXPECT_TRUE(start.Clickable());
    EXPECT_EQ(start.label->Style().name, "button");

    Drive("tap startButton\nwait 0.1");
    EXPECT_EQ(player.Data().goldAmount, LargeNumber(0));
    EXPECT_TRUE(TownHall().Resolve<IBuildingUpgradeHandler>().UpgradeTimer().IsRunning());
}

// The rest of the scene finds each building through the facade of its own kind.
TEST_F(StrongholdTest, TheSceneSeesEachBuildingThroughItsOwnFacade) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}})");
    const StrongholdBuildings& buildings = Get<StrongholdBuildings>();
    EXPECT_NE(dynamic_cast<TownHallBuilding*>(buildings.Find(BuildingType::TownHall)), nullptr);
    EXPECT_NE(dynamic_cast<BankBuilding*>(buildings.Find(BuildingType::CentralBank)), nullptr);
    EXPECT_NE(dynamic_cast<AbilityLabBuilding*>(buildings.Find(BuildingType::AbilityLab)), nullptr);
    EXPECT_NE(dynamic_cast<TradeWagonBuilding*>(buildings.Find(BuildingType::TradeWagon)), nullptr);
}

// A skip that reaches the end, or comes after it, leaves no upgrade behind in the record.
TEST_F(StrongholdTest, ASkipPastTheEndLeavesNoEndlessUpgrade) {
    const auto now = static_cast<uint64_t>(TestStartTime);
    Enter(fmt::format(
        R"({{"BuildingDataMap": {{"Building_TownHall": {{"xp": 40, "isNotBuilt": false, "upgradeStartTime": {}, "upgradeDuration": 600}}}}}})",
        now - 60));
    Drive("set ads watch");
    auto& upgrade = TownHall().Resolve<IBuildingUpgradeHandler>();
    upgrade.SkipUpgrade();
    upgrade.SkipUpgrade();
    Drive("wait 0.5");
    const BuildingData& townHall = Saved().BuildingDataMap.at(BuildingIdentifiers::TownHallBuilding);
    EXPECT_EQ(townHall.level, 2);
    EXPECT_EQ(townHall.upgradeStartTime, 0u);
    EXPECT_EQ(townHall.upgradeDuration, 0u);
    EXPECT_FALSE(upgrade.UpgradeTimer().IsRunning());
}

// At stage 9 the bank (from 8) waits to be built, the wagon (from 12) is locked even though its record says it was
// built before its stage was raised, and the town hall (from 0) builds itself.
TEST_F(StrongholdTest, EachBuildingStandsByItsStageAndItsRecord) {
    Enter(R"({"BuildingDataMap": {"Building_TradeWagon": {"isNotBuilt": false}}})");
    for (const auto& [name, id, unlocked, readyToBuild] :
         {std::tuple{"townHall", BuildingIdentifiers::TownHallBuilding, true, false},
          std::tuple{"bank", BuildingIdentifiers::BankBuilding, false, true},
          std::tuple{"tradeWagon", BuildingIdentifiers::TradeWagonBuilding, false, false}}) {
        SCOPED_TRACE(name);
        const auto& access =
            Runtime::Get<Scenes>().SceneRoot()->Find(name)->GetContainer().Resolve<IBuildingAccessHandler>();
        EXPECT_EQ(access.IsBuildingUnlocked(), unlocked);
        EXPECT_EQ(access.IsReadyToBuild(), readyToBuild);
        EXPECT_EQ(Saved().BuildingDataMap.at(id).isNotBuilt, !unlocked);
    }
}

// Experience stays within the bar, and each change tells what it was and what it became; an upgrade that the gold
// does not cover leaves gold, record and timer as they were.
TEST_F(StrongholdTest, ExperienceStaysOnItsBarAndAnUpgradeWaitsForItsGold) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"xp": 30, "isNotBuilt": false}}})");
    IBuildingProperties& townHall = TownHall().Resolve<IBuildingProperties>();
    std::vector<std::pair<int, int>> gains;
    TownHall().Resolve<IBuildingEvents>().OnXpGain().Subscribe(
        owner, [&](int before, int after) { gains.emplace_back(before, after); });
    townHall.AddXp(25);
    EXPECT_EQ(Saved().BuildingDataMap.at(BuildingIdentifiers::TownHallBuilding).xp, 40);
    townHall.AddXp(-200);
    townHall.AddXp(40);
    EXPECT_EQ(gains, (std::vector<std::pair<int, int>>{{30, 40}, {40, 0}, {0, 40}}));

    auto& player = Get<PlayerDataProcessor>();
    player.RemoveGold(LargeNumber(301));
    auto& upgrade = TownHall().Resolve<IBuildingUpgradeHandler>();
    ASSERT_TRUE(upgrade.CanUpgrade());
    upgrade.StartUpgrade();
    EXPECT_FALSE(upgrade.UpgradeTimer().IsRunning());
    EXPECT_EQ(player.Data().goldAmount, LargeNumber(199));
    EXPECT_EQ(Saved().BuildingDataMap.at(BuildingIdentifiers::TownHallBuilding).upgradeStartTime, 0u);
}

// A remote duration longer than an int of seconds runs as long as the timer can count, rather than wrapping round to
// the five minutes that lie past 2^32.
TEST_F(StrongholdTest, AnUpgradeLongerThanTheTimerCountsRunsAtItsLongest) {
    Drive(
        R"(config building_config {"town_hall": {"unlock_stage": 0, "upgrade_requirements": [{"required_xp": 40, "gold_cost": 200, "duration": 4294967596}], "upgrade_benefits": [{"blobs_cap": 3000}]}})");
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"xp": 40, "isNotBuilt": false}}})");
    auto& upgrade = TownHall().Resolve<IBuildingUpgradeHandler>();
    upgrade.StartUpgrade();
    ASSERT_TRUE(upgrade.UpgradeTimer().IsRunning());
    EXPECT_GE(upgrade.UpgradeTimer().EndEpochSeconds() - TimeUtils::GetCurrentTime(),
              static_cast<uint64_t>(std::numeric_limits<int>::max()) - 1);
    EXPECT_EQ(Saved().BuildingDataMap.at(BuildingIdentifiers::TownHallBuilding).upgradeDuration, 4294967596u);
}

// An upgrade finished while the stronghold was closed adds its points to those saved.
TEST_F(StrongholdTest, PointsOfAnUpgradeFinishedAwayAddToTheSavedOnes) {
    Enter(
        R"({"BuildingDataMap": {"Building_Bank": {"xp": 40, "isNotBuilt": false, "upgradeStartTime": 1000, "upgradeDuration": 300}}, "buildingSkillDataMap": {"Building_Bank": {"skillPoints": 3}}})");
    EXPECT_EQ(Saved().buildingSkillDataMap.at(BuildingIdentifiers::BankBuilding).skillPoints, 3 + 1);
    EXPECT_EQ(Saved().BuildingDataMap.at(BuildingIdentifiers::BankBuilding).level, 2);
}

// The upgrade drawer offers the points of the level that the upgrade reaches, which are those that the building gets:
// from level 2, the bank's and the lab's levels bring 1, 2, 2 and 3 points.
TEST_F(StrongholdTest, AnUpgradeOffersThePointsOfTheLevelThatItReaches) {
    Enter(
        R"({"BuildingDataMap": {"Building_Bank": {"level": 2, "xp": 120, "isNotBuilt": false}, "Building_AbilityLab": {"level": 4, "xp": 550, "isNotBuilt": false}}})",
        true, 10);
    const auto offered = [this](const char* building, const char* tap, auto benefits) {
        Drive(fmt::format("tap {}\nwait 1\ntap upgradeButton\nwait 1", tap));
        const std::string text =
            Runtime::Get<Scenes>().SceneRoot()->Find(building)->Require<decltype(benefits)>().skillPointsLabel->Text();
        Drive("tap closeButton\nwait 1\ntap closeButton\nwait 1");
        return text;
    };
    EXPECT_EQ(offered("bank", "0.17 0.45", BankUpgradeBenefitsView{}), "+2");
    EXPECT_EQ(offered("abilityLab", "0.85 0.38", AbilityLabUpgradeBenefitsView{}), "+3");
}

TEST_F(StrongholdTest, OneSkillUpgradeCostsOnePointAndIsReadInTheLevels) {
    Enter(
        R"({"BuildingDataMap": {"Building_AbilityLab": {"isNotBuilt": false}}, "buildingSkillDataMap": {"Building_AbilityLab": {"skillPoints": 2}}})");
    Container& lab = Runtime::Get<Scenes>().SceneRoot()->Find("abilityLab")->GetContainer();
    const std::vector<BuildingSkill*> skills = lab.ResolveAll<BuildingSkill>();
    ASSERT_EQ(skills.size(), 3u);
    BuildingSkill& skill = *skills[0];
    EXPECT_EQ(skill.BenefitValue(), 0);
    std::vector<std::pair<std::string, int>> heard;
    Get<SignalBus>().Subscribe<BuildingSkillUpgradeSignal>(owner, [&heard](const BuildingSkillUpgradeSignal& signal) {
        heard.emplace_back(signal.SkillId, signal.SkillLevel);
    });
    skill.UpgradeSkill();
    lab.Resolve<IBuildingSkillPoints>().ConsumeSkillPoints();
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{skill.Definition().Id(), 1}}));

    const BuildingSkillData& saved = Saved().buildingSkillDataMap.at(BuildingIdentifiers::AbilityLabBuilding);
    EXPECT_EQ(saved.skillPoints, 1);
    EXPECT_EQ(saved.skillLevels.at(skill.Definition().Id()), 1);
    EXPECT_EQ(skill.Level().Value(), 1);
}

// The starter sawblade makes 600 blobs an hour, into a town hall that holds 3,000.
TEST_F(StrongholdTest, LootGathersWhileAwayUpToTheCap) {
    for (const auto& [secondsAway, loot] : {std::pair{1800, 300}, std::pair{7 * 24 * 3600, 3000}}) {
        SCOPED_TRACE(secondsAway);
        Drive("quit");
        Enter(fmt::format(
            R"({{"BuildingDataMap": {{"Building_TownHall": {{"isNotBuilt": false}}}}, "blobsLootData": {{"lastBlobsCalculationTime": {}}}}})",
            static_cast<uint64_t>(TestStartTime) - secondsAway));
        EXPECT_EQ(Saved().blobsLootData.blobsAccumulated, loot);
        EXPECT_EQ(Saved().blobsLootData.blobsCap, 3000);
    }
}

// A remote table may hold anything: the town's defence and its bar stop at the limits of an int instead of wrapping
// round to nothing.
TEST_F(StrongholdTest, DefenceAndExperienceAtTheLimitsOfAnIntStayThere) {
    Drive(
        R"(config building_config {"town_hall": {"unlock_stage": 0, "upgrade_requirements": [{"required_xp": 2147483647}], "upgrade_benefits": [{"blobs_cap": 2147483647, "dp": 2147483647}]}})");
    Enter(
        R"({"BuildingDataMap": {"Building_TownHall": {"xp": 2147483000, "isNotBuilt": false}}, "blobsLootData": {"blobsAccumulated": 2147483647}})");
    const ITownProperties& town = TownHall().Resolve<ITownProperties>();
    EXPECT_EQ(town.Dp(), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(town.ProtectionRate(), 0.8f) << "the most that the remote defaults allow";

    IBuildingProperties& townHall = TownHall().Resolve<IBuildingProperties>();
    townHall.AddXp(std::numeric_limits<int>::max());
    EXPECT_EQ(townHall.Xp().Value(), std::numeric_limits<int>::max());
    EXPECT_EQ(Saved().BuildingDataMap.at(BuildingIdentifiers::TownHallBuilding).xp, std::numeric_limits<int>::max());

    BlobsCollector& loot = TownHall().Resolve<BlobsCollector>();
    loot.AddBlobs(10);
    EXPECT_EQ(loot.BlobsAccumulated().Value(), std::numeric_limits<int>::max());
}

// A save may hold anything too: the points that an upgrade adds and the loot that a raid takes stop at the limits of
// an int rather than wrapping round.
TEST_F(StrongholdTest, SavedPointsAndLootAtTheLimitsOfAnIntStayThere) {
    Enter(
        R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}, "Building_Bank": {"xp": 40, "isNotBuilt": false, "upgradeStartTime": 1000, "upgradeDuration": 300}}, "buildingSkillDataMap": {"Building_Bank": {"skillPoints": 2147483647}}, "blobsLootData": {"blobsAccumulated": -2147483648}})");
    EXPECT_EQ(Saved().buildingSkillDataMap.at(BuildingIdentifiers::BankBuilding).skillPoints,
              std::numeric_limits<int>::max());

    BlobsCollector& loot = TownHall().Resolve<BlobsCollector>();
    loot.RemoveBlobs(10);
    EXPECT_EQ(loot.BlobsAccumulated().Value(), 0);
    EXPECT_EQ(Saved().blobsLootData.blobsAccumulated, 0);
}

// A saved level may be any int: an upgrade that finishes at the last one stays there.
TEST_F(StrongholdTest, AnUpgradeAtTheLargestLevelStaysThere) {
    Enter(
        R"({"BuildingDataMap": {"Building_TownHall": {"level": 2147483647, "isNotBuilt": false, "upgradeStartTime": 1000, "upgradeDuration": 1}}})");
    EXPECT_EQ(Saved().BuildingDataMap.at(BuildingIdentifiers::TownHallBuilding).level, std::numeric_limits<int>::max());
    EXPECT_EQ(TownHall().Resolve<IBuildingProperties>().Level(), std::numeric_limits<int>::max());
}

TEST_F(StrongholdTest, ABarBelowZeroHoldsNoExperience) {
    Drive(
        R"(config building_config {"town_hall": {"unlock_stage": 0, "upgrade_requirements": [{"required_xp": -5}], "upgrade_benefits": [{"blobs_cap": 1000}]}})");
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}})");
    IBuildingProperties& townHall = TownHall().Resolve<IBuildingProperties>();
    townHall.AddXp(10);
    EXPECT_EQ(townHall.Xp().Value(), 0);
}

// Closing a building and opening it again at once keeps its interface.
TEST_F(StrongholdTest, AReopenWithinTheHideKeepsTheInterface) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}})");
    Drive("tap 0.5 0.3\nwait 0.6\ntap closeButton\nwait 0.1\ntap 0.5 0.3\nwait 1");
    EXPECT_TRUE(Runtime::Get<Scenes>().SceneRoot()->Find("townHall")->Find("detailsDrawer")->IsActiveInHierarchy());
}

// A drawer goes out of sight before its layout gives it a height; its first show still slides up from below.
TEST_F(StrongholdTest, ADrawerSlidesInFromBelowAlsoTheFirstTime) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}})");
    SceneObject& drawer = *Runtime::Get<Scenes>().SceneRoot()->Find("townHall")->Find("detailsDrawer");
    const auto& panel = drawer.Require<BuildingDetailsDrawer>().drawerHandle;
    std::vector<float> heights;
    Drive("tap 0.5 0.3");
    for (int frame = 0; frame < 40 && heights.size() < 3; ++frame) {
        Drive("wait 0.1");
        if (drawer.IsActiveInHierarchy())
            heights.push_back(panel->AnchoredPosition().y);
    }
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_LT(heights[0], -100);
    EXPECT_LT(heights[0], heights[2]);
    Drive("wait 1");
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, 0);
}

// An offer comes once its time has strictly passed, and a standing one shows still at the very second of its end;
// after that it makes way for the next, an hour on. Each case is a start of the scene at a known second.
TEST_F(StrongholdTest, ABricksOfferComesAfterItsTimeAndStandsToItsEnd) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}})");
    auto& controller = Get<BricksBonusController>();
    std::vector<int> shown;
    controller.OnBonusCreated().Subscribe(owner, [&shown](int bricks) { shown.push_back(bricks); });
    struct Case {
        const char* what;
        bool standing;
        int64_t endTime, nextShowTime;
        std::vector<int> shows;
        bool standsAfter;
        int64_t endAfter, nextAfter;
    };
    const int64_t now = static_cast<int64_t>(TimeUtils::GetCurrentTime());
    for (const Case& each : {
             Case{"at the next offer's time", false, 0, now, {}, false, 0, now},
             Case{"a second after it", false, 0, now - 1, {500}, true, now + 3600, now - 1},
             Case{"at the offer's end", true, now, 0, {500}, true, now, 0},
             Case{"a second after its end", true, now - 1, 0, {}, false, now - 1, now + 3600},
         }) {
        SCOPED_TRACE(each.what);
        BricksBonusData& bonus = Saved().bricksBonusData;
        bonus = {.isBonusActive = each.standing,
                 .bricksAmount = each.standing ? 500 : 0,
                 .endTime = static_cast<uint64_t>(each.endTime),
                 .nextShowTime = static_cast<uint64_t>(each.nextShowTime)};
        shown.clear();
        static_cast<Service&>(controller).Initialize();
        EXPECT_EQ(shown, each.shows);
        EXPECT_EQ(bonus.isBonusActive, each.standsAfter);
        EXPECT_EQ(bonus.endTime, static_cast<uint64_t>(each.endAfter));
        EXPECT_EQ(bonus.nextShowTime, static_cast<uint64_t>(each.nextAfter));
    }
}

// A finger that leaves the bricks pile for the screen's interface opens no offer, and the pile comes back to its size;
// released on the pile, it opens the offer.
TEST_F(StrongholdTest, ThePileOpensItsOfferOnlyWhenReleasedOffTheInterface) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}})");
    SceneObject& pile =
        *Runtime::Get<Scenes>().SceneRoot()->GetComponentsInChildren<BricksBonusView>().front()->meshTransform;
    Drive("press 0.16 0.65\nwait 0.3");
    EXPECT_LT(pile.LocalScale().x, 1);
    Drive("move 0.074 0.044\nrelease\nwait 0.5\nexpect not text \"Bricks Supply\"\nexpect scene Stronghold");
    EXPECT_FLOAT_EQ(pile.LocalScale().x, 1);
    Drive("tap 0.16 0.65\nuntil text \"Bricks Supply\" 2");
}

// The loot chip shows from its limit of 50 blobs on, and goes below it.
TEST_F(StrongholdTest, TheLootChipShowsFromFiftyBlobs) {
    Enter(
        R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}, "blobsLootData": {"blobsAccumulated": 49, "blobsCap": 3000, "lastBlobsCalculationTime": 4102444800}})");
    const BuildingTownHallBlobsChipView& chip =
        Runtime::Get<Scenes>().SceneRoot()->Find("floating")->Require<BuildingTownHallBlobsChipView>();
    BlobsCollector& loot = TownHall().Resolve<BlobsCollector>();
    EXPECT_FALSE(chip.Object().IsActive());
    loot.AddBlobs(1);
    EXPECT_TRUE(chip.Object().IsActive());
    EXPECT_EQ(chip.blobsLabel->Text(), "50");
    loot.RemoveBlobs(1);
    EXPECT_FALSE(chip.Object().IsActive());
}

// A countdown's skip offers the time that one skip takes off, until the time left is no more than that: then one skip
// finishes it, and the button says so.
TEST_F(StrongholdTest, ASkipOffersItsTimeUntilOneSkipFinishesTheCountdown) {
    Enter(fmt::format(
        R"({{"BuildingDataMap": {{"Building_TownHall": {{"isNotBuilt": false, "xp": 40, "upgradeStartTime": {}, "upgradeDuration": 1806}}}}}})",
        static_cast<uint64_t>(TestStartTime)));
    const Timer& timer = TownHall().Resolve<IBuildingUpgradeHandler>().UpgradeTimer();
    const BuildingTimerView* countdown = nullptr;
    for (const BuildingTimerView* each :
         Runtime::Get<Scenes>().SceneRoot()->Find("floating")->GetComponentsInChildren<BuildingTimerView>())
        if (each->Object().IsActiveInHierarchy())
            countdown = each;
    ASSERT_NE(countdown, nullptr);
    const Label& skip = countdown->Object().Find("skipLabel")->Require<Label>();
    std::set<std::string> seen;
    for (int step = 0; step < 200 && timer.RemainingSeconds() >= 1798; ++step) {
        Drive("wait 0.1");
        SCOPED_TRACE(timer.RemainingSeconds());
        EXPECT_EQ(skip.Text(), timer.RemainingSeconds() > 1800 ? "30m 0s" : "SKIP");
        seen.insert(skip.Text());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"30m 0s", "SKIP"}));
}

// A chip stands where its building is seen, depth and all, moved by its kind's offset (the loot chip's is -300, 230).
TEST_F(StrongholdTest, AChipStandsOverItsBuildingAtItsDepth) {
    Enter(
        R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}, "blobsLootData": {"blobsAccumulated": 60}})");
    Drive("wait 1");
    const std::vector<BuildingTownHallBlobsChipView*> chips =
        Runtime::Get<Scenes>().SceneRoot()->GetComponentsInChildren<BuildingTownHallBlobsChipView>();
    ASSERT_EQ(chips.size(), 1u);
    const BuildingView* townHall = TownHall().Resolve<IBuildingViewHandler>().ViewInstance();
    ASSERT_NE(townHall, nullptr);
    const Vec3 seen = Get<StrongholdCamera>().GetCamera().WorldToScreen(townHall->Object().Position());
    ASSERT_GT(seen.z, 1);
    const Vec3 placed = chips[0]->Object().Position();
    EXPECT_NEAR(placed.x, seen.x - 300, 0.01f);
    EXPECT_NEAR(placed.y, seen.y + 230, 0.01f);
    EXPECT_NEAR(placed.z, seen.z, 0.01f);
}

// Each gain of experience brings a bar of its own that fills from the old amount to the new over a second, stays two
// and fades; a gain on a full bar fills from full to full. The town hall's bar holds 40.
TEST_F(StrongholdTest, AnExperienceGainShowsItsOwnBarForAMoment) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false, "xp": 10}}})");
    IBuildingProperties& properties = TownHall().Resolve<IBuildingProperties>();
    const auto bars = [] {
        return Runtime::Get<Scenes>().SceneRoot()->Find("floating")->GetComponentsInChildren<BuildingXpChipView>();
    };
    ASSERT_TRUE(bars().empty());

    properties.AddXp(20);
    ASSERT_EQ(bars().size(), 1u);
    const BuildingXpChipView& first = *bars()[0];
    Drive("wait 0.1");
    EXPECT_GT(first.fillImage->FillAmount(), 0.25f);
    EXPECT_LT(first.fillImage->FillAmount(), 0.75f);
    Drive("wait 1");
    EXPECT_FLOAT_EQ(first.canvasGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(first.fillImage->FillAmount(), 0.75f);
    EXPECT_EQ(first.xpLabel->Text(), "30/40");
    Drive("wait 1.5");
    EXPECT_FLOAT_EQ(first.canvasGroup->Alpha(), 0);
    EXPECT_FALSE(first.canvasGroup->BlocksRaycasts());

    properties.AddXp(10);
    properties.AddXp(5);
    ASSERT_EQ(bars().size(), 3u);
    Drive("wait 1.2");
    EXPECT_EQ(bars()[1]->xpLabel->Text(), "40/40");
    EXPECT_EQ(bars()[2]->xpLabel->Text(), "40/40");
    EXPECT_FLOAT_EQ(bars()[2]->fillImage->FillAmount(), 1);
}

// The welcome's panels are hidden, touches and all, until their turn comes (0.5 s, then 0.8 s apart), fade in over
// 0.5 s, and let touches through as soon as they leave.
TEST_F(StrongholdTest, TheWelcomePanelsAreHiddenUntilTheirTurn) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}})", false);
    SceneObject& root = *Runtime::Get<Scenes>().SceneRoot();
    const std::vector<StrongholdTutorialInfoView*> welcome = root.GetComponentsInChildren<StrongholdTutorialInfoView>();
    ASSERT_EQ(welcome.size(), 1u);
    const std::vector<Ref<StrongholdTutorialInfoGroupView>>& panels = welcome[0]->groupViews;
    ASSERT_EQ(panels.size(), 3u);
    const auto isShown = [](const StrongholdTutorialInfoGroupView& panel) {
        const CanvasGroup& group = *panel.canvasGroup;
        EXPECT_EQ(group.IsInteractable(), group.BlocksRaycasts());
        return group.Alpha() == 1 && group.IsInteractable();
    };
    const auto isHidden = [](const StrongholdTutorialInfoGroupView& panel) {
        const CanvasGroup& group = *panel.canvasGroup;
        return group.Alpha() == 0 && !group.IsInteractable() && !group.BlocksRaycasts();
    };
    Drive("wait 3");
    ASSERT_TRUE(isShown(*panels[2]));

    welcome[0]->Show();
    for (const Ref<StrongholdTutorialInfoGroupView>& panel : panels)
        EXPECT_TRUE(isHidden(*panel));
    Drive("wait 1.05");
    EXPECT_TRUE(isShown(*panels[0]));
    EXPECT_TRUE(isHidden(*panels[1]));
    Drive("wait 1.6");
    EXPECT_TRUE(isShown(*panels[2]));

    welcome[0]->Hide();
    EXPECT_FALSE(panels[0]->canvasGroup->IsInteractable());
    EXPECT_GT(panels[0]->canvasGroup->Alpha(), 0);
    Drive("wait 0.4");
    EXPECT_TRUE(isHidden(*panels[0]));
}

// The town hall's loot stands beside its upgrade's countdown and skip, never under them, and the skip has room for
// its time.
TEST_F(StrongholdTest, AnUpgradesCountdownReadsWholeAndTheLootKeepsClearOfIt) {
    const auto clear = [](const Rect& a, const Rect& b) {
        return a.max.y <= b.min.y || b.max.y <= a.min.y || a.max.x <= b.min.x || b.max.x <= a.min.x;
    };
    for (const char* size : {"540x960", "720x960", "420x980"}) {
        SCOPED_TRACE(size);
        Drive("quit");
        Enter(fmt::format(
            R"({{"BuildingDataMap": {{"Building_TownHall": {{"isNotBuilt": false, "level": 3, "upgradeStartTime": {}, "upgradeDuration": 36000}}}}, "blobsLootData": {{"lastBlobsCalculationTime": {}}}}})",
            static_cast<uint64_t>(TestStartTime) - 600, static_cast<uint64_t>(TestStartTime) - 7200));
        Drive(fmt::format("size {}\nwait 0.5", size));
        const SceneObject& floating = *Runtime::Get<Scenes>().SceneRoot()->Find("floating");
        const Rect loot =
            floating.Require<BuildingTownHallBlobsChipView>().Object().Require<RectTransform>().ScreenRect();
        int countdowns = 0;
        for (const BuildingTimerView* timer : floating.GetComponentsInChildren<BuildingTimerView>()) {
            if (!timer->Object().IsActiveInHierarchy())
                continue;
            ++countdowns;
            EXPECT_TRUE(clear(loot, timer->Object().Require<RectTransform>().ScreenRect()));
            EXPECT_TRUE(clear(loot, timer->Object().Find("skip")->Require<RectTransform>().ScreenRect()));
            // The skip's time reads as large as the countdown's.
            const Label& skipTime = timer->Object().Find("skipLabel")->Require<Label>();
            EXPECT_FLOAT_EQ(skipTime.TextRect().Size().y, skipTime.PreferredSize().y);
        }
        EXPECT_EQ(countdowns, 1);
    }
}

// A remote skip below zero takes nothing off the countdown, and its button says so rather than a wrapped-round time.
TEST_F(StrongholdTest, ASkipBelowZeroShowsNoTimeOnItsButton) {
    Drive(
        R"(config stronghold_settings {"feature_unlock_stage": 8, "building_skip_hours": -1, "raid_check_interval_hours": 8, "raid_occur_chance": 0, "raid_blobs_steal_rate_per_hour": 0.05, "raid_bricks_steal_rate_per_hour": 0.02, "raid_steal_max_fluctuation": 0.2, "raid_damage_max_hours": 8, "raid_steal_max_blobs": 5000, "raid_steal_max_bricks": 100, "defense_protection_ceiling": 200, "defense_max_protection_rate": 0.8})");
    Enter(fmt::format(
        R"({{"BuildingDataMap": {{"Building_TownHall": {{"isNotBuilt": false, "xp": 40, "upgradeStartTime": {}, "upgradeDuration": 36000}}}}}})",
        static_cast<uint64_t>(TestStartTime) - 600));
    Drive("wait 1.5");
    int countdowns = 0;
    for (const BuildingTimerView* timer :
         Runtime::Get<Scenes>().SceneRoot()->Find("floating")->GetComponentsInChildren<BuildingTimerView>()) {
        if (!timer->Object().IsActiveInHierarchy())
            continue;
        ++countdowns;
        EXPECT_EQ(timer->Object().Find("skipLabel")->Require<Label>().Text(), TimeUtils::FormatEpoch(0));
    }
    EXPECT_EQ(countdowns, 1);
}

// The skill drawer's name, level, description and benefit lie one under another, none on the next.
TEST_F(StrongholdTest, TheSkillDrawerStacksItsTextsWithoutOverlap) {
    Enter(
        R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}, "Building_Bank": {"isNotBuilt": false}}, "buildingSkillDataMap": {"Building_Bank": {"skillPoints": 2}}})");
    Drive("tap 0.17 0.45\nuntil control skillTile1 2\nwait 1\ntap skillTile1\nwait 1.5");
    const SceneObject& drawer = *Runtime::Get<Scenes>().SceneRoot()->Find("skillDrawer");
    float above = std::numeric_limits<float>::max();
    for (const char* part : {"nameLabel", "levelLabel", "descLabel", "benefitNameLabel"}) {
        const SceneObject* found = drawer.Find(part);
        ASSERT_NE(found, nullptr) << part;
        const Rect rect = found->Require<RectTransform>().ScreenRect();
        EXPECT_LE(rect.max.y, above) << part;
        above = rect.min.y;
    }
}

// The upgrade's glow rises from nothing to its full sweep and sinks from the full sweep to nothing, each in 0.5 s with
// an InExpo ease; a new fade takes over from the one before.
TEST_F(StrongholdTest, TheUpgradeGlowFadesBetweenNothingAndItsFullSweep) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}})");
    BuildingView& view = *TownHall().Resolve<IBuildingViewHandler>().ViewInstance();
    ASSERT_TRUE(view.upgradeOverlayFx);
    const Model& glow = *view.upgradeOverlayFx->overlayFx->targetRenderer;
    const float full = glow.CurrentMaterial().appearance.gradientScale;
    ASSERT_GT(full, 0);
    const auto shown = [&] { return glow.GetFloat("_Gradient_Scale") / full; };

    view.PlayUpgradeVfx();
    Drive("wait 0.25");
    EXPECT_LT(shown(), 0.1f);
    view.StopUpgradeVfx();
    Drive("wait 0.1");
    EXPECT_GT(shown(), 0.9f);
    Drive("wait 0.5");
    EXPECT_EQ(shown(), 0);
    view.PlayUpgradeVfx();
    Drive("wait 0.6");
    EXPECT_FLOAT_EQ(shown(), 1);
}

// The weather moves on every two hours since the first visit, through the leaves, the glints and the fireflies (told
// apart by their rates); a first visit, or a start in the future, shows the first.
TEST_F(StrongholdTest, TheWeatherMovesOnEveryTwoHoursSinceTheFirstVisit) {
    const auto now = static_cast<int64_t>(TestStartTime);
    for (const auto& [start, rate] :
         {std::pair{int64_t{0}, 3.0f}, std::pair{now - 2 * 3600, 30.0f}, std::pair{now - 5 * 3600, 8.0f},
          std::pair{now - 6 * 3600, 3.0f}, std::pair{now + 3600, 3.0f}}) {
        SCOPED_TRACE(start);
        Drive("quit");
        Enter(fmt::format(
            R"({{"weatherStartTime": {}, "BuildingDataMap": {{"Building_TownHall": {{"isNotBuilt": false}}}}}})",
            start));
        const std::vector<ParticleSystem*> weather =
            Runtime::Get<Scenes>().SceneRoot()->Find("weather")->GetComponentsInChildren<ParticleSystem>();
        ASSERT_EQ(weather.size(), 1u);
        EXPECT_EQ(weather[0]->settings.rate, rate);
        if (start == 0)
            EXPECT_GE(Saved().weatherStartTime, static_cast<uint64_t>(now));
        else
            EXPECT_EQ(Saved().weatherStartTime, static_cast<uint64_t>(start));
    }
}

// A prop shakes when it is pressed and released on; a finger that slides off it onto the island shakes nothing.
TEST_F(StrongholdTest, APropShakesOnlyWhenReleasedOnIt) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}})");
    WorldMicroInteraction* bush = nullptr;
    for (WorldMicroInteraction* prop :
         Runtime::Get<Scenes>().SceneRoot()->GetComponentsInChildren<WorldMicroInteraction>())
        if (prop->interactAudio == "Stronghold/World/BushInteract")
            bush = prop;
    ASSERT_NE(bush, nullptr);
    const Vec3 onScreen =
        Get<StrongholdCamera>().GetCamera().WorldToScreen(bush->Object().Position() + Vec3(0, 0.4f, 0));
    const std::string at = fmt::format("{} {}", onScreen.x / 1080, 1 - onScreen.y / 1920);
    const Vec3 still = bush->Object().LocalScale();

    Drive(fmt::format("drag {} 0.5 0.55 0.3\nwait 0.1", at));
    EXPECT_EQ(bush->Object().LocalScale(), still);
    Drive(fmt::format("tap {}\nwait 0.1", at));
    EXPECT_NE(bush->Object().LocalScale(), still);
}

// A finger that is on the interface at either end of a tap never opens the building that lies under the other end.
TEST_F(StrongholdTest, ATapThatBeginsOrEndsOnTheInterfaceOpensNoBuilding) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}})");
    SceneObject& drawer = *Runtime::Get<Scenes>().SceneRoot()->Find("townHall")->Find("detailsDrawer");
    for (const char* drag : {"drag 0.5 0.3 0.074 0.044 0.3", "drag 0.074 0.044 0.5 0.3 0.3"}) {
        SCOPED_TRACE(drag);
        Drive(fmt::format("{}\nwait 1", drag));
        EXPECT_FALSE(drawer.IsActiveInHierarchy());
        Drive("expect scene Stronghold");
    }
    // Released anywhere off the interface, a press on a building is a tap on it.
    Drive("drag 0.5 0.3 0.5 0.6 0.3\nwait 1");
    EXPECT_TRUE(drawer.IsActiveInHierarchy());
}

// The attackers go on dying on the trap while a building is in view, but without a sound until it is closed.
TEST_F(StrongholdTest, AttackersDieUnheardWhileABuildingIsInFocus) {
    Enter(R"({"BuildingDataMap": {"Building_TownHall": {"isNotBuilt": false}}})");
    const auto squishes = [this](std::string_view script) {
        driver.Game().Lines().clear();
        Drive(script);
        return std::ranges::count_if(driver.Game().Lines(), [](const LogLine& line) {
            return line.text.starts_with("Sound Audio/Gameplay/Squish/EnemyDeath_");
        });
    };
    EXPECT_GT(squishes("wait 20"), 0);
    EXPECT_EQ(squishes("tap 0.5 0.3\nwait 20"), 0);
    EXPECT_GT(squishes("tap closeButton\nwait 20"), 0);
}

} // namespace
} // namespace Velkor
