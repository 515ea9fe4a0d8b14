#include "Allocations.h"
#include "App/Application.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/Scenes/SceneLoader.h"
#include "Game/Gameplay/EnemySystem/EnemyRegistry.h"
#include "Game/Gameplay/Upgrades/IStageProperties.h"
#include "Support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace Velkor {

namespace {

/// Frames of the whole level scene, undrawn, with a crowd walking and nothing spawning or being hit. Those that
/// allocate should be those of the timers that fire once a second, such as the save.
void QuietLevelFrame(benchmark::State& state) {
    const TemporaryFolder saves;
    StandInSwitches switches;
    Application game({.dataFolder = saves.Path(), .startTime = 1'750'852'800, .echoLogFrom = {}}, {}, switches);
    Scenes& scenes = Runtime::Get<Scenes>();
    Container& project = scenes.OpenProject(Template("Project"), SceneLoader::IndexedScenePaths());
    project.Resolve<ILevelChanger>().ChangeLevel(3);
    scenes.Load(Template("Scenes/Game"));
    game.runtime.Step();

    Container& level = scenes.SceneRoot()->GetContainer();
    auto& stage = level.Resolve<IStageProperties>();
    stage.TrapLevel().Set(0);
    stage.EnemyLevel().Set(90);
    game.runtime.RunFor(14);
    stage.EnemyLevel().Set(0);
    game.runtime.RunFor(1);
    state.counters["enemies"] = level.Resolve<EnemyRegistry>().Enemies().size();

    int framesThatAllocate = 0;
    while (state.KeepRunning()) {
        const size_t before = AllocationCount();
        game.runtime.Step();
        framesThatAllocate += AllocationCount() != before;
    }
    state.counters["frames_that_allocate"] = framesThatAllocate;
}
BENCHMARK(QuietLevelFrame)->Iterations(240)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Velkor
