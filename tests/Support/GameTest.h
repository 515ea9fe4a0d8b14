#pragma once

#include "Driver/Driver.h"
#include "Game/Core/Database/TutorialDataProcessor.h"
#include "Game/Core/Scenes/ISceneLoader.h"
#include "Support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Velkor {

/// The real game on a fresh save folder, launched at the first command that needs it. An error in the log that no
/// `expect error` has claimed fails the test.
class GameTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(driver.RunJourney(""), ""); }

    /// Lines of the driver's language. Throws at the first that fails.
    void Drive(std::string_view script) {
        if (const std::string failure = driver.RunJourney(script); !failure.empty())
            throw std::runtime_error(failure);
    }

    /// Launches a save that starts at home, and goes on to its stage whatever the home screen has to show.
    void EnterLevel() {
        Drive("until scene Home");
        // The goals' tutorial would hold the screen on every stage that has any.
        Get<TutorialDataProcessor>().Data().stageChallengeTutorialStep = 2;
        Get<ISceneLoader>().LoadScene(GameScene::Game);
        Drive("until scene Game\nwait 0.1");
    }

    /// The open scene's container, or else the project's.
    Container& Services() {
        driver.Game().Game();
        const Scenes& scenes = Runtime::Get<Scenes>();
        return (scenes.SceneRoot() ? scenes.SceneRoot() : scenes.ProjectRoot())->GetContainer();
    }

    template <class T>
    T& Get() {
        return Services().Resolve<T>();
    }

    SurvivorCheck survivorCheck;
    Driver driver{{.runtime = {.startTime = TestStartTime, .utcOffset = 0, .echoLogFrom = {}}}};
    /// For the test's own subscriptions and tasks.
    Owner owner;
};

} // namespace Velkor
