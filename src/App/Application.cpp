#include "App/Application.h"

#include "Engine/Scene/SceneGraph.h"

namespace Velkor {

Application::Application(RuntimeOptions runtimeOptions, LaunchOptions launchOptions, StandInSwitches& switches)
    : runtime(std::move(runtimeOptions)) {
    Container& world = Runtime::Get<SceneGraph>().World().GetContainer();
    world.BindValue(std::move(launchOptions));
    world.BindInstance(switches);
}

void Application::Start() {
    Scenes& scenes = Runtime::Get<Scenes>();
    // In the order of GameScene.
    scenes.OpenProject(Template("Project"), {"Scenes/Loading", "Scenes/Home", "Scenes/Game", "Scenes/PackOpen"});
    scenes.Load(0);
}

} // namespace Velkor
