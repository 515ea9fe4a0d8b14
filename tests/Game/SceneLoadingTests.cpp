/*
 * Loads scenes through a launched game and checks what a load announces, which frame rate it
 * leaves and what it logs. A test launches the game, loads through one of two loaders, lets time
 * pass with RunFor and then reads what Record gathered. FrameRateProbe sits in a scene's content
 * to see the rate in the middle of a load. Scene content is set before Launch, and Record is
 * called before the loads whose signals it should hold.
 */
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Support/ProjectTest.h"

namespace Velkor {

using SceneLoading = ProjectTest;

namespace {

/// Writes down the frame rate that the installers before it leave.
class FrameRateProbe : public Installer {
public:
    // Static, because the scene's XML names the probe and the test holds no instance to ask; -1 is
    // no rate, so it means that no probe ran.
    static inline int seen = -1;

    void InstallBindings(Container&) override { seen = Runtime::Current().targetFrameRate; }
};

REGISTER_COMPONENT(FrameRateProbe)

} // namespace

TEST_F(SceneLoading, EachLoadIsAnnouncedOnceAndSetsTheFrameRate) {
    Launch();
    const auto changes = Record<SceneChangeSignal>();
    // A 144 Hz display gives 90 in a level and 120 at home; 59.94 gives 59, as the fraction is
    // dropped and not rounded.
    const std::tuple<GameScene, double, int> cases[] = {
        {GameScene::Game, 144, 90}, {GameScene::Home, 144, 120}, {GameScene::Game, 59.94, 59}};
    for (const auto& [scene, display, rate] : cases) {
        Runtime::Current().displayRefreshRate = display;
        Get<ISceneLoader>().LoadScene(scene);
        RunFor(0.1);
        ASSERT_EQ(changes->size(), 1u);
        // Emptying the record here lets the next count of 1 cover just the next load.
        EXPECT_EQ(std::exchange(*changes, {})[0].Scene, scene);
        EXPECT_EQ(Runtime::Current().targetFrameRate, rate);
    }
}

TEST_F(SceneLoading, ALevelIsSetUpAtAHigherFrameRateThanItIsPlayedAt) {
    // The order matters: the probe reads the 120 that stands after GameInstaller, and the final 90
    // comes later in the load.
    content["Scenes/Game.xml"] = "<Object><Gameplay.GameInstaller/><FrameRateProbe/><PlayerStatsInstaller/></Object>";
    Launch();
    Runtime::Current().displayRefreshRate = 144;
    Runtime::Current().targetFrameRate = 0;
    Get<ISceneLoader>().LoadScene(GameScene::Game);
    RunFor(0.1);
    EXPECT_EQ(FrameRateProbe::seen, 120);
    EXPECT_EQ(Runtime::Current().targetFrameRate, 90);
}

TEST_F(SceneLoading, ASceneByKeyWaitsToBeActivatedAndFailuresAreOnlyLogged) {
    content["Scenes/Stronghold.xml"] = "<Object/>";
    Launch();
    auto& loader = Get<IAssetSceneLoader>();
    const auto changes = Record<SceneChangeSignal>();
    const auto finish = [this](Task task) {
        // The task gets time to run before it is asked; the warnings are taken out of the log, so
        // the next call reports only its own.
        RunFor(0.1);
        EXPECT_TRUE(task.IsCompleted());
        return TakeLog(LogLevel::Warning);
    };

    EXPECT_EQ(finish(loader.LoadSceneAsync("Stronghold", false)), "");
    EXPECT_TRUE(changes->empty());
    EXPECT_EQ(finish(loader.LoadSceneAsync("Stronghold", true)), "Scene already loaded: Stronghold\n");
    EXPECT_EQ(finish(loader.ActivateSceneAsync("Stronghold")), "");
    // A scene loaded by key has no GameScene value and is announced as -1, when it is activated
    // and not when it is loaded.
    EXPECT_EQ(static_cast<int>(changes->at(0).Scene), -1);
    EXPECT_EQ(finish(loader.ActivateSceneAsync("Stronghold")), "Scene already active: Stronghold\n");
    EXPECT_EQ(finish(loader.UnloadAllAsync()), "");
    EXPECT_EQ(Runtime::Get<Scenes>().OpenPath(), "");
    EXPECT_EQ(finish(loader.UnloadSceneAsync("Stronghold")), "Scene not loaded: Stronghold\n");
    EXPECT_TRUE(finish(loader.LoadSceneAsync("Nowhere", true)).ends_with("Failed to load scene: Nowhere\n"));
    EXPECT_FALSE(loader.IsSceneLoaded("Nowhere"));
}

TEST_F(SceneLoading, OnStageTwoTheFirstLevelOfARunGoesHomeOnceUnlessHomeCameFirstOrTheUpgradesAreTaught) {
    using enum GameScene;
    struct Case {
        int stage;
        bool upgradesTaught;
        std::vector<GameScene> loads, seen;
    };
    const Case cases[] = {
        {2, false, {Game, Game}, {Game, Home, Game}},
        {2, false, {Home, Game}, {Home, Game}},
        {2, true, {Game}, {Game}},
        {3, false, {Game}, {Game}},
    };
    for (const Case& test : cases) {
        Launch();
        // In case 0, on stage 2, the first load of Game goes on to Home by itself and the second
        // stays, so two loads give three changes.
        Get<LevelDataProcessor>().Data().currentLevel = test.stage;
        Get<TutorialDataProcessor>().Data().upgradeTutorialComplete = test.upgradesTaught;
        const auto changes = Record<SceneChangeSignal>();
        for (const GameScene scene : test.loads) {
            Get<ISceneLoader>().LoadScene(scene);
            RunFor(0.1);
        }
        std::vector<GameScene> seen;
        for (const SceneChangeSignal& change : *changes)
            seen.push_back(change.Scene);
        EXPECT_EQ(seen, test.seen) << "case " << &test - cases;
    }
}

} // namespace Velkor
