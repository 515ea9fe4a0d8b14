#include "Game/Core/Currencies/Currencies.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Database/SessionDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Meta/Currencies/GoldCurrencyScaling.h"
#include "Game/Meta/LevelSystem/LevelLoader.h"
#include "Game/Meta/PlayerSegments/PlayerSegmentsController.h"
#include "Support/ProjectTest.h"

namespace Velkor {
namespace {

struct Stages : ProjectTest {
    Stages() {
        for (const int number : {1, 2}) {
            content[fmt::format("Test/Field{}.xml", number)] = "<Object/>";
            content[fmt::format("Levels/Level_{}.json", number)] = fmt::format(
                R"({{"targetMoney": {0}00, "goldReward": {0}0, "TrapOffset": 4, "goals": [{{"type": "EnemyKills"}}],
                     "levelGameplayReference": "Test/Field{0}"}})",
                number);
        }
    }

    void LaunchWith(const std::string& levelSettings) { Launch(R"({"level_settings": )" + levelSettings + "}"); }
    Database::LevelData& Saved() { return Get<LevelDataProcessor>().Data(); }

    void CompleteStage() {
        Get<LevelDataProcessor>().AddBlobs(Get<ICurrentLevel>().LevelSettings().targetMoney);
        Get<ILevelController>().NextStage();
    }
};

} // namespace

TEST_F(Stages, ARemoteEntryReplacesTheNumbersButKeepsGoldAndGoalsThatItLacks) {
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

TEST_F(Stages, EveryStageHasALevelWhateverTheOrderAndEndlessOnesShareATarget) {
    LaunchWith(R"({"levels": {"infinite_realm": {"target": {"Mantissa": 9, "Exponent": 30}}}})");
    for (int index = -2; index < 200; ++index)
        EXPECT_EQ(Get<ILevelRegistry>().GetLevelData(index).targetMoney == LargeNumber(9, 30), index >= 56) << index;

    Get<ILevelChanger>().ChangeLevel(-3);
    LaunchWith(R"({"level_order": [2]})");
    EXPECT_EQ(Get<ICurrentLevel>().LevelSettings().assetName, "Level_2");
}

TEST_F(Stages, FetchedSettingsReplaceTheDefaults) {
    launch.remoteConfig = WriteFile("remote.json", R"({"level_settings": {"levels": {"1": {"target": 7}}}})");
    LaunchWith("{}");
    EXPECT_EQ(Get<ICurrentLevel>().LevelSettings().targetMoney, 100);
    RunFor(1);
    EXPECT_EQ(Get<ICurrentLevel>().LevelSettings().targetMoney, 7);
}

TEST_F(Stages, TheNextStageNeedsTheTargetAndItsListenersSeeTheNewStage) {
    Launch(R"({"player_segments": {"segments": [{"id": "late", "stage": 17}, {"id": "b", "stage": 16},
                                                {"id": "c", "stage": 16}, {"id": "a", "stage": 2}]}})");
    EXPECT_FALSE(Get<IPlayerSegment>().CurrentSegment());
    const auto signals = Record<NextStageSignal>();
    Get<ILevelChanger>().ChangeLevel(15);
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

TEST_F(Stages, TheLoaderKeepsItsLevelWhileItIsTheStagesOwn) {
    LaunchWith("{}");
    auto& loader = Get<LevelLoader>();
    loader.LoadLevel();
    RunFor(0.1);
    EXPECT_EQ(loader.LoadLevelImmediate().Path(), "Test/Field1");
    // A level read for another stage is never handed out for this one.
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
    Get<LevelDataProcessor>().AddBlobs(30);
    blobs.SetMinusAmount(30);
    Get<LevelDataProcessor>().AddBlobs(1);
    Get<ISceneLoader>().LoadScene(GameScene::Home);
    RunFor(0.1);
    EXPECT_EQ(shown, std::vector({40, 10, 11, 41}));
}

} // namespace Velkor
