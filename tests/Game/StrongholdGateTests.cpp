/*
 * Runs scripted checks of who may enter the stronghold, when its alert lights up, and how its
 * scene is entered and left. Each test opens the kit with Open, takes live services through Get,
 * and lets game time pass with Drive. State is changed directly on those services or on the saved
 * record, and the outcome is read after the wait that lets the game react.
 */
#include "Game/Core/Database/StrongholdDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Core/Stronghold/StrongholdAccessHandler.h"
#include "Game/Core/TimeTools/TimeUtils.h"
#include "Game/Meta/Stronghold/StrongholdLoader.h"
#include "Game/Meta/Stronghold/StrongholdServices.h"
#include "Support/KitTest.h"

namespace Velkor {

namespace {

using StrongholdGateTest = KitTest;

TEST_F(StrongholdGateTest, TheStrongholdAndItsBuildingsOpenByStage) {
    Drive(R"(config stronghold_settings {"feature_unlock_stage": 2}
             config building_config {"town_hall": {"unlock_stage": 9}, "central_bank": {"unlock_stage": 2, "upgrade_requirements": [{"required_xp": 1}], "skill_points_gained_per_level": [1]}})");
    Open("");
    const auto gates = [this] {
        auto& buildings = Get<BuildingAccessChecker>();
        return std::array{Get<StrongholdAccessHandler>().CanAccess().Value(),
                          buildings.CanAccessBuilding(BuildingType::TownHall),
                          buildings.CanAccessBuilding(BuildingType::CentralBank),
                          buildings.CanAccessBuilding(BuildingType::TradeWagon)};
    };
    // The town hall is open although its configured stage is 9, while the bank and the stronghold
    // itself wait for stage 2.
    EXPECT_EQ(gates(), (std::array{false, true, false, false}));

    // The level changes before the signal fires, so a listener that looks up the level already
    // finds 2.
    Get<ILevelChanger>().ChangeLevel(2);
    Get<SignalBus>().Fire(NextStageSignal{2});
    EXPECT_EQ(gates(), (std::array{true, true, true, false}));
}

TEST_F(StrongholdGateTest, TheAlertShowsWhatIsFinishedOrFull) {
    Open("");
    StrongholdData& data = Get<StrongholdDataProcessor>().Data();
    const uint64_t now = TimeUtils::GetCurrentTime();
    // The record is emptied before the alert is read, so the result must come from a check made
    // during the wait; the reset also gives the next case a clean start.
    const auto alert = [&] {
        Drive("wait 5.1");
        data = {};
        return Get<IStrongholdAlertService>().HasAlert().Value();
    };

    data.GetActionData("done") = {.isOngoing = true, .startTime = now, .duration = 1};
    EXPECT_TRUE(alert());
    // None of these may alert: an action no longer ongoing, an upgrade with most of its 999 s
    // left, a building without an upgrade, and 5 blobs against a cap of 0, which does not count as
    // full.
    data.GetActionData("claimed") = {.startTime = now, .duration = 1};
    data.GetBuildingData("rising") = {.upgradeStartTime = now, .upgradeDuration = 999};
    data.GetBuildingData("idle");
    data.blobsLootData = {.blobsAccumulated = 5, .blobsCap = 0};
    EXPECT_FALSE(alert());
    data.GetBuildingData("risen") = {.upgradeStartTime = now, .upgradeDuration = 1};
    EXPECT_TRUE(alert());
    data.blobsLootData = {.blobsAccumulated = 5, .blobsCap = 5};
    EXPECT_TRUE(alert());
}

TEST_F(StrongholdGateTest, EnteringLoadsTheBuildingViewsAndLeavingLeadsHome) {
    Open("");
    auto& resources = Runtime::Get<Resources>();
    resources.AddFile("Scenes/Stronghold.xml", "<Object/>");
    resources.AddFile("Test/Hall.xml", "<Object/>");
    resources.AddFile("Buildings/Building_TownHall.json", R"({"buildingViewAssetReference": "Test/Hall"})");

    auto& loader = Get<StrongholdLoader>();
    loader.EnterStronghold();
    loader.EnterStronghold();
    Drive("until scene Stronghold 5");
    EXPECT_NE(loader.SpawnBuilding("Test/Hall"), nullptr);
    // No building's settings name this asset, so there is no loaded view to spawn.
    EXPECT_EQ(loader.SpawnBuilding("UI/Spinner"), nullptr);

    // Subscribing after the entry keeps that change out of the list; the two leave calls must then
    // add exactly one Home.
    std::vector<GameScene> scenes;
    Runtime::Get<Scenes>().ProjectRoot()->GetContainer().Resolve<SignalBus>().Subscribe<SceneChangeSignal>(
        owner, [&](const SceneChangeSignal& change) { scenes.push_back(change.Scene); });
    loader.LeaveStronghold();
    loader.LeaveStronghold();
    Drive("wait 0.7\n expect not scene Stronghold");
    EXPECT_TRUE(scenes.empty()) << "the clouds close first";
    Drive("until scene Home 5");
    EXPECT_EQ(scenes, std::vector{GameScene::Home});
    EXPECT_FALSE(Get<IAssetSceneLoader>().IsSceneLoaded("Stronghold"));
    EXPECT_NE(loader.SpawnBuilding("Test/Hall"), nullptr);

    // A repeated call is ignored only while a change is under way: after a full round trip,
    // entering works again.
    loader.EnterStronghold();
    Drive("until scene Stronghold 5");
}

} // namespace

} // namespace Velkor
