#include "Allocations.h"
#include "BenchGame.h"
#include "Engine/Data/Files.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Game/Zombie/Level/ZombieWaves.h"
#include "Measures.h"
#include "Support/Crowd.h"

#include <sys/resource.h>

namespace Velkor::Bench {
namespace {

constexpr int Levels = 56;
constexpr int PictureFrames = 90;

/// Every save begins by reading its file, to see whether anything has changed.
struct WatchedDisk final : FileSystem {
    std::optional<std::string> Read(const std::string& path) override {
        ++reads;
        return FileSystem::Read(path);
    }

    int reads = 0;
};

/// Enters the stage unseen, and plays it with all its traps until the fight is under way.
Crowd StartFight(BenchGame& game, int stage, size_t enemies) {
    const bool draws = std::exchange(game.isDrawing, false);
    game.Drive("quit\n" + Crowd::ScriptToEnter(stage));
    Crowd crowd;
    crowd.SwitchOnAllTraps();
    for (int frame = 0; frame < 200; ++frame) {
        game.isDrawing = draws && frame >= 180;
        crowd.KeepAt(enemies);
        game.Step();
    }
    return crowd;
}

/// Changes whenever an enemy is hit, or it, a shot or a new object comes or goes. What comes out of a pool, or goes
/// back, is no new object, but it is switched on or off; each object weighs its own, so that one coming and another
/// going in the same frame do not cancel out.
std::tuple<int, size_t, double> Fingerprint(const Crowd& crowd) {
    size_t active = 0;
    Runtime::Get<Scenes>().SceneRoot()->ForEachComponent([&](const Component& component) {
        if (component.Object().IsActiveInHierarchy())
            active += std::hash<const void*>()(&component.Object());
    });
    double health = 0;
    for (const EnemyView* enemy : crowd.Enemies())
        health += enemy->Object().Require<EnemyBase>().RemainingHealth();
    return {Census::objects, active, health};
}

/// From a save at the sample stage, with the town hall standing.
void EnterStronghold(BenchGame& game) {
    const bool draws = std::exchange(game.isDrawing, false);
    game.Drive(
        "quit\n" + Crowd::ScriptToSave(SampleStage) +
        "\nuntil scene Home\nuntil control codexTabButton 3\ntap codexTabButton\nuntil scene Stronghold 10\nwait 2");
    game.isDrawing = draws;
}

/// A stage of the zombie outbreak from the event's page, its waves under way.
void EnterZombieLevel(BenchGame& game) {
    const bool draws = std::exchange(game.isDrawing, false);
    game.Drive(
        "quit\n" + ZombieEventScript() +
        "\nuntil scene Home\nuntil control zombieEventButton 5\ntap zombieEventButton\n"
        "until control zombiePlayButton 5\nwait 1\ntap zombiePlayButton\nuntil scene ZombieGameplay 10\nwait 20");
    game.isDrawing = draws;
}

/// Makes up for the zombies that have died or struck home, on the road below the crypts, with the kinds that the stage
/// lets in.
class ZombieCrowd {
public:
    void KeepAt(size_t count) {
        const auto& factories = InLevel<ZombieFactories>();
        std::vector<const EnemySpawnTier*> tiers;
        for (const EnemySpawnTier& tier : InLevel<ZombieOutbreak::EnemySpawner>().Tiers())
            if (tier.Preset && factories.Contains(tier.EnemyType))
                tiers.push_back(&tier);
        const Vec3 start = InLevel<LevelView>().spawnPoints.at(0)->Position();
        while (!tiers.empty() && InLevel<EnemyRegistry>().Enemies().size() < count) {
            const EnemySpawnTier& tier = *tiers[_spawned++ % tiers.size()];
            const Vec3 place = start + Vec3(_places.Range(-0.75f, 0.75f), 0, -_places.Range(0.0f, 6.0f));
            factories.Create(tier.EnemyType,
                             {.Position = place, .Rotation = Euler(Vec3(0, 180, 0)), .Preset = tier.Preset});
        }
    }

private:
    template <class T>
    T& InLevel() const {
        return Runtime::Get<Scenes>().SceneRoot()->GetContainer().Resolve<T>();
    }

    RandomStream _places{1};
    size_t _spawned = 0;
};

/// The highest of a figure over the levels, and where it was.
struct Worst {
    void Note(double candidate, int candidateLevel) {
        if (candidate > value)
            *this = {candidate, candidateLevel};
    }

    double value = 0;
    int level = 0;
};

} // namespace

void MeasureAllocations(std::span<const int> stages) {
    constexpr int WarmingFrames = 1200, CountedFrames = 200;
    // Few enough that most frames pass without a hit.
    constexpr size_t Enemies = 30;

    BenchGame game(BenchGame::Drawing::EveryFrame);
    size_t quietFrames = 0, quietAllocations = 0, otherFrames = 0, otherAllocations = 0, offendingFrames = 0;
    for (const int stage : stages) {
        Crowd crowd = StartFight(game, stage, Enemies);
        // Smooth edges on their own setting follow the frame times, which the machine's load moves, and a frame
        // drawn at a new number of samples makes its buffers and shaders anew. Held where they begin, the count is
        // the game's.
        Runtime::Get<Renderer>().SetMultisampling(Multisampling::Four);
        const auto disk = std::make_shared<WatchedDisk>();
        Runtime::Get<Files>().SetFileSystem(disk);
        for (int frame = -WarmingFrames; frame < CountedFrames; ++frame) {
            // Often enough for the renderer's buffers to grow to their size.
            game.isDrawing = frame >= 0 || frame % 7 == 0;
            const std::pair before(Fingerprint(crowd), disk->reads);
            const size_t first = AllocationCount();
            crowd.KeepAt(Enemies);
            game.Step();
            const size_t allocations = AllocationCount() - first;
            if (frame < 0)
                continue;
            const bool isQuiet = before == std::pair(Fingerprint(crowd), disk->reads);
            offendingFrames += isQuiet && allocations > 0;
            ++(isQuiet ? quietFrames : otherFrames);
            (isQuiet ? quietAllocations : otherAllocations) += allocations;
        }
    }
    PrintRow("Allocations in drawn level frames with no spawn, hit, tap or save", "0",
             fmt::format("{}, in {} of {} frames", quietAllocations, offendingFrames, quietFrames),
             quietAllocations == 0);
    PrintRow("Allocations in the frames with one", "", fmt::format("{} in {} frames", otherAllocations, otherFrames),
             true);
}

std::function<void()> KeepingCrowd(Crowd& crowd) {
    return [&crowd] { crowd.KeepAt(UsualCrowd); };
}

double ProcessorMilliseconds() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// Of a drawn frame, after the renderer has had time to settle its smoothing.
struct FrameCost {
    /// The mean; the processor's is that of all threads, which a busy machine slows less than the clock.
    double milliseconds = 0, processorMilliseconds = 0;

    std::string Text() const {
        return fmt::format("{:.0f} ({:.0f} ms of the processor a frame)", 1000 / milliseconds, processorMilliseconds);
    }
};

/// Calls `eachFrame` before each frame, and `note` after each that counts.
FrameCost TimeFrames(BenchGame& game, int frames, const std::function<void()>& eachFrame,
                     const std::function<void(const RenderStats&)>& note = {}) {
    constexpr int SettlingFrames = 90;
    const RenderStats& stats = Runtime::Get<Renderer>().stats;
    double start = 0, processorStart = 0;
    for (int frame = -SettlingFrames; frame < frames; ++frame) {
        if (frame == 0)
            std::tie(start, processorStart) = std::pair(Milliseconds(), ProcessorMilliseconds());
        eachFrame();
        game.Step();
        if (frame >= 0 && note)
            note(stats);
    }
    return {(Milliseconds() - start) / frames, (ProcessorMilliseconds() - processorStart) / frames};
}

void MeasureStrongholdPicture(BenchGame& game) {
    // The stronghold has no crowd: its town and its trap as a player who has just come in sees them.
    EnterStronghold(game);
    Worst strongholdCalls, strongholdTriangles;
    const FrameCost stronghold = TimeFrames(
        game, PictureFrames, [] {},
        [&](const RenderStats& stats) {
            strongholdCalls.Note(stats.drawCalls, 0);
            strongholdTriangles.Note(stats.triangles, 0);
        });
    PrintRow("Draw calls, the stronghold", "60", fmt::format("{:.0f}", strongholdCalls.value),
             strongholdCalls.value <= 60);
    PrintRow("Triangles, the stronghold", "100000", fmt::format("{:.0f}", strongholdTriangles.value),
             strongholdTriangles.value <= 100'000);
    PrintRow("Frames a second at 540 x 960, the stronghold", "30", stronghold.Text(),
             stronghold.milliseconds <= 1000.0 / 30);
}

void MeasureZombiePicture(BenchGame& game) {
    EnterZombieLevel(game);
    ZombieCrowd crowd;
    Worst calls, triangles;
    const FrameCost cost = TimeFrames(
        game, PictureFrames, [&] { crowd.KeepAt(UsualCrowd); },
        [&](const RenderStats& stats) {
            calls.Note(stats.drawCalls, 0);
            triangles.Note(stats.triangles, 0);
        });
    const std::string what = fmt::format("the zombie level with {} zombies", UsualCrowd);
    PrintRow(fmt::format("Draw calls, {}", what), "60", fmt::format("{:.0f}", calls.value), calls.value <= 60);
    PrintRow(fmt::format("Triangles, {}", what), "100000", fmt::format("{:.0f}", triangles.value),
             triangles.value <= 100'000);
    PrintRow(fmt::format("Frames a second at 540 x 960, {}", what), "30", cost.Text(),
             cost.milliseconds <= 1000.0 / 30);
}

void MeasurePicture() {
    constexpr int Frames = PictureFrames;

    BenchGame game(BenchGame::Drawing::EveryFrame);
    Worst drawCalls, triangles, firstFrameTime;
    std::vector<std::pair<double, int>> sweep;
    for (int level = 1; level <= Levels; ++level) {
        Crowd crowd = StartFight(game, level, UsualCrowd);
        const FrameCost cost = TimeFrames(game, Frames, KeepingCrowd(crowd), [&](const RenderStats& stats) {
            drawCalls.Note(stats.drawCalls, level);
            triangles.Note(stats.triangles, level);
        });
        firstFrameTime.Note(cost.milliseconds, level);
        sweep.emplace_back(cost.milliseconds, level);
    }
    // On a shared machine three seconds of one level stray by a few frames a second, and the slowest of fifty-six such
    // spells finds the machine's worst moment as often as the worst level: the slowest few are measured again, for
    // longer, and the slowest of those is the worst level.
    constexpr int Suspects = 3, LongerFrames = 3 * Frames;
    std::ranges::sort(sweep, std::greater());
    Worst frameTime;
    FrameCost worst;
    for (const auto& [milliseconds, level] : std::span(sweep).first(Suspects)) {
        Crowd crowd = StartFight(game, level, UsualCrowd);
        const FrameCost cost = TimeFrames(game, LongerFrames, KeepingCrowd(crowd));
        frameTime.Note(cost.milliseconds, level);
        if (frameTime.level == level)
            worst = cost;
    }
    const auto print = [](std::string_view what, std::string_view target, double value, int level, bool isMet) {
        PrintRow(fmt::format("{} with {} enemies, worst level", what, UsualCrowd), target,
                 fmt::format("{:.0f} (level {})", value, level), isMet);
    };
    print("Draw calls", "60", drawCalls.value, drawCalls.level, drawCalls.value <= 60);
    print("Triangles", "100000", triangles.value, triangles.level, triangles.value <= 100'000);
    PrintRow(fmt::format("Frames a second at 540 x 960 with {} enemies, worst level", UsualCrowd), "30",
             fmt::format("{}, level {}, the slowest of the {} slowest measured again for {} frames (the first sweep's "
                         "slowest: {:.0f}, level {})",
                         worst.Text(), frameTime.level, Suspects, LongerFrames, 1000 / firstFrameTime.value,
                         firstFrameTime.level),
             1000 / frameTime.value >= 30);
    MeasureStrongholdPicture(game);
    MeasureZombiePicture(game);
    // The renderer steps down by itself; what each choice costs, and what the pixels and the shadows do, on that level.
    const std::pair<Multisampling, const char*> choices[] = {
        {Multisampling::Four, "4 samples"}, {Multisampling::Two, "2 samples"}, {Multisampling::Off, "no samples"}};
    for (const auto& [choice, name] : choices) {
        Crowd crowd = StartFight(game, frameTime.level, UsualCrowd);
        Runtime::Get<Renderer>().SetMultisampling(choice);
        PrintRow(fmt::format("Frames a second at 540 x 960 with {} enemies, level {}, {}", UsualCrowd, frameTime.level,
                             name),
                 "", TimeFrames(game, Frames, KeepingCrowd(crowd)).Text(), true);
    }
    // Where Auto goes last, and what the shadows cost at all.
    const std::pair<void (*)(Lighting&), const char*> shadows[] = {
        {[](Lighting& lighting) { lighting.softness = 0; }, "hard shadows"},
        {[](Lighting& lighting) { lighting.shadows = false; }, "no shadow pass"}};
    for (const auto& [change, name] : shadows) {
        Crowd crowd = StartFight(game, frameTime.level, UsualCrowd);
        Runtime::Get<Renderer>().SetMultisampling(Multisampling::Off);
        for (Sun* sun : Runtime::Get<Scenes>().SceneRoot()->GetComponentsInChildren<Sun>())
            change(sun->lighting);
        PrintRow(fmt::format("Frames a second at 540 x 960 with {} enemies, level {}, no samples, {}", UsualCrowd,
                             frameTime.level, name),
                 "", TimeFrames(game, Frames, KeepingCrowd(crowd)).Text(), true);
    }
}

void MeasureOtherPictures() {
    BenchGame game(BenchGame::Drawing::EveryFrame);
    MeasureStrongholdPicture(game);
    MeasureZombiePicture(game);
}

void MeasureMemory(bool draws, Place place) {
    BenchGame game(draws ? BenchGame::Drawing::EveryFrame : BenchGame::Drawing::None);
    if (place == Place::Level) {
        game.Drive(Crowd::ScriptToEnter(SampleStage));
        Crowd crowd;
        crowd.SwitchOnAllTraps();
        for (int frame = 0; frame < 600; ++frame) {
            crowd.KeepAt(UsualCrowd);
            game.Step();
        }
    } else if (place == Place::Stronghold) {
        EnterStronghold(game);
        game.Drive("wait 10");
    } else {
        EnterZombieLevel(game);
        ZombieCrowd crowd;
        for (int frame = 0; frame < 600; ++frame) {
            crowd.KeepAt(UsualCrowd);
            game.Step();
        }
    }
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const long megabytes = usage.ru_maxrss / 1024, target = draws ? 300 : 100;
    const char* const places[] = {"a level", "the stronghold", "the zombie level"};
    PrintRow(fmt::format("Peak memory in {}, {} GL", places[static_cast<int>(place)], draws ? "with" : "without"),
             fmt::format("{} MB", target), fmt::format("{} MB", megabytes), megabytes <= target);
}

} // namespace Velkor::Bench
