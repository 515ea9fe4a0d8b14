#include "App/Application.h"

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
    Scenes& scenes = Runtime::Get<Scenes>();
    scenes.OpenProject(Template("Project"), SceneLoader::IndexedScenePaths());
    scenes.Load(0);
}

} // namespace Velkor
