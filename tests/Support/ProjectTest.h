#pragma once

#include "App/Application.h"
#include "Game/Core/Scenes/SceneLoader.h"
#include "Support/TemporaryFolder.h"
#include "Support/TestRuntime.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Velkor {

/// The game's run-long services on a fresh save folder, with every scene empty and none open. An error that the test
/// has not taken from the log fails it.
class ProjectTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(_game ? TakeLog() : "", ""); }

    /// Starts, or starts again on the same saves. `defaults` is laid over the remote configuration's.
    void Launch(const std::string& defaults = "{}") {
        TearDown();
        _game.reset();
        launch.configDefaults = WriteFile("defaults.json", defaults);
        _game.emplace(
            RuntimeOptions{.dataFolder = _folder.Path() + "/saves", .startTime = TestStartTime, .echoLogFrom = {}},
            launch, switches);
        for (const std::string& scene : SceneLoader::IndexedScenePaths())
            Runtime::Get<Resources>().AddFile(scene + ".xml", "<Object/>");
        for (const auto& [file, text] : content)
            Runtime::Get<Resources>().AddFile(file, text);
        _project = &Runtime::Get<Scenes>().OpenProject(Template("Project"), SceneLoader::IndexedScenePaths());
    }

    template <class T>
    T& Get() {
        return _project->Resolve<T>();
    }

    /// Every signal of that type from now on.
    template <class Signal>
    std::shared_ptr<std::vector<Signal>> Record() {
        auto heard = std::make_shared<std::vector<Signal>>();
        Get<SignalBus>().Subscribe<Signal>(owner, [heard](const Signal& signal) { heard->push_back(signal); });
        return heard;
    }

    void RunFor(double seconds) { _game->runtime.RunFor(seconds); }

    std::string TakeLog(LogLevel from = LogLevel::Error) { return TakeLogText(_game->runtime, from); }

    /// Gives its path.
    std::string WriteFile(const std::string& name, const std::string& text) const {
        const std::string path = _folder.Path() + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    LaunchOptions launch;
    StandInSwitches switches;
    /// Files that replace the content's at each launch.
    std::map<std::string, std::string> content;
    Owner owner;

private:
    TemporaryFolder _folder;
    std::optional<Application> _game;
    Container* _project = nullptr;
};

} // namespace Velkor
