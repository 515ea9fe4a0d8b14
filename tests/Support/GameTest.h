#pragma once

#include "Driver/Driver.h"
#include "Engine/UI/Canvas.h"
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

    /// Follows a reward popup's entrance: `group` fades in over half a second, and from half a second on each of
    /// `lines` pops in turn over a third of a second, the last being its button. Lines are found by name in the open
    /// scene, or else in the project.
    void ExpectLinesPopInTurn(const CanvasGroup& group, const std::vector<std::string_view>& lines) {
        const auto scale = [](std::string_view name) {
            const Scenes& scenes = Runtime::Get<Scenes>();
            SceneObject* found = scenes.SceneRoot()->Find(name);
            return (found ? found : scenes.ProjectRoot()->Find(name))->LocalScale().x;
        };
        Drive("wait 0.25");
        EXPECT_GT(group.Alpha(), 0);
        EXPECT_LT(group.Alpha(), 1);
        EXPECT_EQ(scale(lines.front()), 0);
        Drive("wait 0.4");
        EXPECT_FLOAT_EQ(group.Alpha(), 1);
        for (size_t index = 0; index < lines.size(); ++index) {
            SCOPED_TRACE(lines[index]);
            if (index > 0) {
                Drive("wait 0.33");
                EXPECT_FLOAT_EQ(scale(lines[index - 1]), 1);
            }
            EXPECT_GT(scale(lines[index]), 0);
            if (index + 1 < lines.size())
                EXPECT_EQ(scale(lines[index + 1]), 0);
        }
        Drive("wait 0.35");
        EXPECT_FLOAT_EQ(scale(lines.back()), 1);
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
