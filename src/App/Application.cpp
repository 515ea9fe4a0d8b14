#include "App/Application.h"

#include "Engine/Data/Files.h"
#include "Engine/Scene/SceneGraph.h"
#include "Game/Core/Scenes/SceneLoader.h"

namespace Velkor {

Application::Application(RuntimeOptions runtimeOptions, LaunchOptions launchOptions, StandInSwitches& switches)
    : runtime(std::move(runtimeOptions)) {
    Container& world = Runtime::Get<SceneGraph>().World().GetContainer();
    world.BindValue(std::move(launchOptions));
    world.BindInstance(switches);
}

void Application::Start() {
    // Two copies would overwrite each other's saves. A folder that cannot be used at all only costs the saving.
    bool isAlone = true;
    Guarded([&] { isAlone = Runtime::Get<Files>().TryLockFolder(); });
    if (!isAlone)
        throw std::runtime_error(
            fmt::format("Velkor is already running on the save folder {}.", runtime.options.dataFolder));

    Scenes& scenes = Runtime::Get<Scenes>();
    scenes.OpenProject(Template("Project"), SceneLoader::IndexedScenePaths());
    scenes.Load(0);
}

} // namespace Velkor
