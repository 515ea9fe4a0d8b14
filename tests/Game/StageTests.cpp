/*
 * Launches the project with given level settings and checks which level a stage gets, what a move
 * to another stage keeps or clears, and how the loader, the currency counters and the fog follow
 * it. Settings go in as JSON, and a second launch shows what reached the disk. Stage numbers count
 * from 1 while LevelIndex and GetLevelData count from 0, so stage 10 is index 9.
 */
#include "Engine/Core/Strings.h"
#include "Engine/Data/Resources.h"
#include "Engine/Render/Renderer.h"
#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/SessionDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/LevelSystem/LevelData.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Meta/Currencies/GoldCurrencyScaling.h"
#include "Game/Meta/LevelSystem/LevelLoader.h"
#include "Game/Meta/PlayerSegments/PlayerSegmentsController.h"
#include "Support/CombatTest.h"

#include <regex>

namespace Velkor {
namespace {

struct Stages : ProjectTest {
    Stages() {
        // The digit pasted before the zeros gives Level_1 a target of 100 and 10 gold, and Level_2
        // a target of 200 and 20 gold, so a number tells which level it came from.
        for (const int number : {1, 2}) {
            content[fmt::format("Test/Field{}.xml", number)] = "<Object/>";
            content[fmt::format("Levels/Level_{}.json", number)] = fmt::format(
                R"({{"targetMoney": {0}00, "goldReward": {0}0, "TrapOffset": 4, "goals": [{{"type": "EnemyKills"}}],
                     "levelGameplayReference": "Test/Field{0}"}})",
                number);
        }
    }

    void LaunchWith(const std::string& levelSettings) { Launch(R"({"level_settings": )" + levelSettings + "}"); }
    // Live data in memory: a change made through this reference needs Process before a relaunch
    // can read it.
    Database::LevelData& Saved() { return Get<LevelDataProcessor>().Data(); }

    // The blobs must come first, since NextStage does nothing below the target.
    void CompleteStage() {
        Get<LevelDataProcessor>().AddBlobs(Get<ICurrentLevel>().LevelSettings().targetMoney);
        Get<ILevelController>().NextStage();
    }
};

} // namespace

TEST_F(Stages, ARemoteEntryReplacesTheNumbersButKeepsGoldAndGoalsThatItLacks) {
    // The first stage plays Level_2 with entry 1 on top. The entry's 7 replaces the target of 200,
    // and its lack of an offset turns the level's 4 into 0, while gold and goals stay those of
    // Level_2. Stage 2 has no entry and keeps 200, and the -5 falls back to Level_1.
    LaunchWith(R"({"level_order": [2, 2, -5], "levels": {"1": {"target": 7, "max_trap_rv": 3}}})");
    const LevelData& first = Get<ICurrentLevel>().LevelSettings();
    EXPECT_EQ(first.targetMoney, 7);
    EXPECT_EQ(first.TrapOffset, 0);
    EXPECT_EQ(first.goldReward, 20);
    EXPECT_EQ(first.goals.size(), 1u);
    EXPECT_EQ(Saved().remainingExtraAddTrapCount, 3);

    EXPECT_EQ(Get<ILevelRegistry>().GetLevelData(1).targetMoney, 200);
    EXPECT_EQ(Get<ILevelRegistry>().GetLevelData(2).assetName, "Level_1");
}

TEST_F(Stages, ATrapCountForAdsIsTakenFromTheStageOnlyWhileItIsUnset) {
    // -1 stands for unset. A saved 0 is a real count and stays, and an entry of 0 leaves -1 in
    // place.
    for (const auto& [saved, entryCount, expected] : {std::tuple{-1, 3, 3}, {0, 3, 0}, {2, 3, 2}, {-1, 0, -1}}) {
        const std::string settings = fmt::format(R"({{"levels": {{"1": {{"max_trap_rv": {}}}}}}})", entryCount);
        LaunchWith(settings);
        Saved().remainingExtraAddTrapCount = saved;
        Get<LevelDataProcessor>().Process();
        LaunchWith(settings);
        EXPECT_EQ(Saved().remainingExtraAddTrapCount, expected) << saved << " " << entryCount;
        // These settings have no entry, so the count has to come from the save.
        Launch();
        EXPECT_EQ(Saved().remainingExtraAddTrapCount, expected) << "on disk, " << saved << " " << entryCount;
    }
}

TEST_F(Stages, PackCountsAreMultipliedAndRoundedHalfToEven) {
    // Times 0.5, the counts 5, 7 and 1 become 2.5, 3.5 and 0.5, which round to 2, 4 and 0. Times
    // 1.5 they become 7.5, 10.5 and 1.5, which round to 8, 10 and 2.
    for (const auto& [multiplier, expected] :
         {std::pair{0.5f, std::array{2, 4, 0}}, {1.5f, std::array{8, 10, 2}}, {2.0f, std::array{10, 14, 2}}}) {
        LevelPackRewards packs{.commonPacks = 5, .epicPacks = 7, .legendaryPacks = 1};
        packs.MultiplyAll(multiplier);
        EXPECT_EQ((std::array{packs.commonPacks, packs.epicPacks, packs.legendaryPacks}), expected) << multiplier;
    }
}

TEST_F(Stages, AJumpStartsTheStageAfreshWithoutItsSessionOrASignal) {
    LaunchWith("{}");
    Get<ILevelChanger>().ChangeLevel(3);
    // The values from here on differ from those of a fresh stage and go to disk, so one that the
    // jump left behind would show after the relaunch.
    Saved().highestLevel = 3;
    Saved().trapLevel = 4;
    Saved().enemiesLevel = 7;
    Saved().speedLevel = 2;
    Saved().remainingExtraAddTrapCount = 1;
    Saved().goalProgressList.push_back({.goalIndex = 0, .goalProgress = 5});
    Get<LevelDataProcessor>().AddBlobs(50);
    Get<LevelDataProcessor>().Process();
    Get<SessionDataProcessor>().SessionData().emplace();
    Get<SessionDataProcessor>().Process();
    const auto signals = Record<NextStageSignal>();

    Get<ILevelChanger>().ChangeLevel(10);
    EXPECT_EQ(Get<ICurrentLevel>().LevelIndex(), 9);
    EXPECT_EQ(Get<ILevelController>().LevelIndex(), 9);
    EXPECT_TRUE(signals->empty());
    Launch();
    const Database::LevelData& saved = Saved();
    // highestLevel stays at 3, because it rises when a stage is completed and not when one is
    // jumped to.
    EXPECT_EQ(std::tuple(saved.currentLevel, saved.highestLevel, saved.trapLevel, saved.enemiesLevel, saved.speedLevel),
              std::tuple(10, 3, 1, 1, 1));
    EXPECT_EQ(saved.levelBlobsProgress, 0);
    EXPECT_EQ(saved.blobsAmount, 0);
    EXPECT_EQ(saved.remainingExtraAddTrapCount, -1);
    EXPECT_TRUE(saved.goalProgressList.empty());
    EXPECT_FALSE(Get<SessionDataProcessor>().SessionData());
}

TEST_F(Stages, TheHighestLevelStopsAtTheLastAuthoredOne) {
    LaunchWith("{}");
    // The stages must go up, since the highest level carries over between rounds and a jump
    // doesn't lower it. currentLevel runs on past 56, to 57 and 61.
    for (const auto& [stage, highest] : {std::pair{1, 2}, {55, 56}, {56, 56}, {60, 56}}) {
        Get<ILevelChanger>().ChangeLevel(stage);
        CompleteStage();
        EXPECT_EQ(Saved().currentLevel, stage + 1);
        EXPECT_EQ(Saved().highestLevel, highest) << stage;
    }
}

TEST_F(Stages, AnEndlessStageReplaysTheStageThatItDrewWithThatStagesOrderEntryAndOffsets) {
    // Index 60 draws the first stage.
    LaunchWith(
        R"({"level_order": [2], "levels": {"1": {"target": 5, "trap_offset": 7}, "infinite_realm": {"target": 9}}})");
    // The first stage plays Level_2 by the order and has its offset of 7 from entry 1. The target
    // comes from infinite_realm: 9, not the entry's 5.
    const LevelData level = Get<ILevelRegistry>().GetLevelData(60);
    EXPECT_EQ(level.assetName, "Level_2");
    EXPECT_EQ(level.TrapOffset, 7);
    EXPECT_EQ(level.targetMoney, 9);
}

TEST_F(Stages, EveryStageHasALevelWhateverTheOrderAndEndlessOnesShareATarget) {
    LaunchWith(R"({"levels": {"infinite_realm": {"target": {"Mantissa": 9, "Exponent": 30}}}})");
    // Index 56 is the first endless stage. Negative indices are asked for as well and must still
    // give a level.
    for (int index = -2; index < 200; ++index)
        EXPECT_EQ(Get<ILevelRegistry>().GetLevelData(index).targetMoney == LargeNumber(9, 30), index >= 56) << index;

    Get<ILevelChanger>().ChangeLevel(-3);
    LaunchWith(R"({"level_order": [2]})");
    EXPECT_EQ(Get<ICurrentLevel>().LevelSettings().assetName, "Level_2");
}

using DefaultStages = ProjectTest;

TEST_F(DefaultStages, EachOfTheFiftySixHasALevelOfItsOwnAndEveryKindOfTrapStandsInOne) {
    Launch();
    // The kinds that move by a clip, and those that move by code of their own.
    const std::vector<std::string_view> names = Split(R"(
        AncientEgyptSpikeTrap AncientEgyptWallTrap AutumnForestTrap BarGateTrap BladeMachineTrap BoulderTrap
        BoxingGloveTrap CandyHammerTrap CandySpikeTrap CannonTrap CrabTrap CrystalTrap DesertSawBladeTrap
        DispenserTrap DrillTrap FireHydrantTrap FlamethrowerTrap FloorSpikeTrap ForkTrap HammerTrap
        IceSpinnerTrap IceThrowerTrap IcicleTrap JapaneseBellTrap JapaneseMovingSpikeTrap JapaneseSpikeTrap
        LavaGeyserTrap MagicMushroomTrap MushroomTrap PirateIslandCannonTrap PumpkinTrap RoadBarrierTrap
        RotatingGrinderTrap ScytheTrap SnakeTrap SpatulaHammerTrap SpikeGateTrap TrainTrap VehicleTrapView
        WallTrap SawBladeTrap FierySawTrap LaserTrap WoodenSawbladeTrap RotatingSpikeTrap SwingingLogTrap
        GhostTrap FairyTrap BirdTrap CandyGateTrap PirateIslandAnchorTrap TeslaCoilTrap)");
    const std::set<std::string, std::less<>> kinds(names.begin(), names.end());
    // The set drops repeated names, so the count catches a kind that is listed twice.
    ASSERT_EQ(kinds.size(), 52u);

    std::set<std::string, std::less<>> placed;
    // The pattern itself holds a quote right after a bracket, which would end a plain raw string,
    // hence the delimiter.
    const std::regex kind(R"re(kind="(\w+)")re");
    for (int index = 0; index < 56; ++index) {
        const LevelData& level = Get<ILevelRegistry>().GetLevelData(index);
        EXPECT_EQ(level.assetName, fmt::format("Level_{}", index + 1));
        const std::string field = Runtime::Get<Resources>().ReadText(level.levelGameplayReference.Path(), ".xml");
        for (auto match = std::sregex_iterator(field.begin(), field.end(), kind); match != std::sregex_iterator();
             ++match)
            placed.insert((*match)[1]);
    }
    std::vector<std::string> missing;
    // set_difference needs both ranges sorted alike, which the two sets are. Comparing its result
    // with an empty list makes a failure print the missing names.
    std::ranges::set_difference(kinds, placed, std::back_inserter(missing));
    EXPECT_EQ(missing, std::vector<std::string>());
}

TEST_F(Stages, FetchedSettingsReplaceTheDefaults) {
    // Must be set before the launch. The fetched target of 7 replaces Level_1's own 100 a little
    // later, while the game runs.
    launch.remoteConfig = WriteFile("remote.json", R"({"level_settings": {"levels": {"1": {"target": 7}}}})");
    LaunchWith("{}");
    EXPECT_EQ(Get<ICurrentLevel>().LevelSettings().targetMoney, 100);
    RunFor(1);
    EXPECT_EQ(Get<ICurrentLevel>().LevelSettings().targetMoney, 7);
}

TEST_F(Stages, TheNextStageNeedsTheTargetAndItsListenersSeeTheNewStage) {
    // Stage 16 is far enough for a, b and c but not for late. The highest stage wins, and of b and
    // c, which tie, the first listed.
    Launch(R"({"player_segments": {"segments": [{"id": "late", "stage": 17}, {"id": "b", "stage": 16},
                                                {"id": "c", "stage": 16}, {"id": "a", "stage": 2}]}})");
    EXPECT_FALSE(Get<IPlayerSegment>().CurrentSegment());
    const auto signals = Record<NextStageSignal>();
    Get<ILevelChanger>().ChangeLevel(15);
    // The target of stage 15 isn't met, so no signal goes out.
    Get<ILevelController>().NextStage();
    EXPECT_TRUE(signals->empty());

    Get<SessionDataProcessor>().SessionData().emplace();
    Get<SessionDataProcessor>().Process();
    CompleteStage();
    EXPECT_EQ(signals->at(0).Stage, 16);
    EXPECT_EQ(Get<IPlayerSegment>().CurrentSegment(), "b");
    EXPECT_EQ(Get<GoldCurrencyScaling>().ScaleGold(100), 200);

    Launch();
    EXPECT_EQ(Get<ICurrentLevel>().LevelIndex(), 15);
    EXPECT_EQ(Saved().levelBlobsProgress, 0);
    EXPECT_FALSE(Get<SessionDataProcessor>().SessionData());
}

TEST_F(Stages, TheLoaderKeepsItsLevelWhileItIsTheStagesAndReadsTheNextOnceItIsNot) {
    LaunchWith("{}");
    auto& loader = Get<LevelLoader>();
    // Starts the load, and the immediate call below then hands out the level that is held.
    loader.LoadLevel();
    RunFor(0.1);
    const Template held = loader.LoadLevelImmediate();
    EXPECT_EQ(held.Path(), "Test/Field1");
    EXPECT_EQ(loader.LoadLevelImmediate().Path(), held.Path());
    // A stage that moves on under a held level, as when the player starts over, gets its own field.
    CompleteStage();
    EXPECT_EQ(loader.LoadLevelImmediate().Path(), "Test/Field2");
    loader.ReleaseLevel();
    EXPECT_EQ(loader.LoadLevelImmediate().Path(), "Test/Field2");
}

TEST_F(Stages, CountersHoldBackWhatIsInTheAirUntilTheSceneChanges) {
    Launch();
    Get<LevelDataProcessor>().AddBlobs(10);
    Get<LevelDataProcessor>().Process();
    Get<BricksCurrency>().Remove(5000);
    Launch();
    EXPECT_EQ(Get<BricksCurrency>().Value(), 0);

    auto& blobs = Get<BlobCurrencyController>();
    std::vector<int> shown;
    blobs.OnValueChange.Subscribe(owner, [&](LargeNumber value) { shown.push_back(value.ToInt()); });
    // From the saved 10, adding 30 shows 40, holding 30 back shows 10, and one more blob shows 11.
    // The scene change lets the 30 go, which shows 41.
    Get<LevelDataProcessor>().AddBlobs(30);
    blobs.SetMinusAmount(30);
    Get<LevelDataProcessor>().AddBlobs(1);
    Get<ISceneLoader>().LoadScene(GameScene::Home);
    RunFor(0.1);
    EXPECT_EQ(shown, std::vector({40, 10, 11, 41}));
}

using Backdrops = CombatTest;

TEST_F(Backdrops, ABackdropPublishesItsFogAndSwitchesItOnOnlyForAColourThatShows) {
    // A `backdrop` that isn't empty must end with a comma, as another field follows it.
    const auto level = [](std::string_view backdrop) {
        return fmt::format(R"({{{} "levelGameplayReference": "Test/Field"}})", backdrop);
    };
    content["Levels/Level_1.json"] =
        level(R"("background": "Scenery/Backdrops/DesertHaze", "backgroundFogColor": "#e8a070",)");
    // The same colour with an alpha of 00, which doesn't show and so leaves the fog switched off.
    content["Levels/Level_2.json"] =
        level(R"("background": "Scenery/Backdrops/DesertHaze", "backgroundFogColor": "#e8a07000",)");
    content["Levels/Level_3.json"] = level("");
    Start();
    for (const auto& [stage, switchedOn] : {std::pair{1, 1.0f}, {2, 0.0f}}) {
        Get<ILevelChanger>().ChangeLevel(stage);
        Enter();
        const LevelFog& fog = Runtime::Get<Renderer>().Fog();
        const SceneObject& backdrop = *Runtime::Get<Scenes>().SceneRoot()->Find("backdrop");
        EXPECT_TRUE(backdrop.Find("meshRenderer")->IsActive());
        // The first component follows the backdrop's height, and the third is the switch.
        EXPECT_EQ(fog.params, Vec4(backdrop.Position().y, 1 / 3.0f, switchedOn, 1)) << stage;
        EXPECT_EQ(fog.color, Get<ICurrentLevel>().LevelSettings().backgroundFogColor.ToLinear()) << stage;
        EXPECT_EQ(fog.worldToLocal, glm::inverse(backdrop.WorldMatrix()));
    }

    // The scene that goes takes its fog with it, and a level without a backdrop sets none.
    Get<ILevelChanger>().ChangeLevel(3);
    Enter();
    // The backdrop object exists in a level without a backdrop too, so its renderer is what tells
    // them apart.
    EXPECT_FALSE(Runtime::Get<Scenes>().SceneRoot()->Find("backdrop")->Find("meshRenderer")->IsActive());
    EXPECT_EQ(Runtime::Get<Renderer>().Fog().params, Vec4(0));
}

} // namespace Velkor
