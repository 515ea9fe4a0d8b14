/*
 * Times a launch across two processes. The parent prepares a save, notes the time and starts this
 * program again as `launch-once`; that child opens the game's window and prints the clock once a
 * control can be tapped. The parent reads this from a pipe and subtracts its own start, and each
 * row shows the median of several tries.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Host/Window.h"
#include "Engine/UI/Inspection.h"
#include "Measures.h"
#include "Support/Crowd.h"
#include "Support/TemporaryFolder.h"

#include <GLES3/gl3.h>

#include <sys/wait.h>
#include <unistd.h>

namespace Velkor::Bench {
namespace {

constexpr int Tries = 5;

/// In a new process, so that loading the program and its libraries counts.
double TimeLaunch(const std::string& saveScript) {
    const TemporaryFolder saves;
    Driver({.runtime = {.dataFolder = saves.Path()}}).RunJourney(saveScript);

    std::array<int, 2> ends;
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("There is no pipe to be had.");
    const double start = Milliseconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        // As a player's start finds it, so that the game's own start over for large pages counts.
        unsetenv("GLIBC_TUNABLES");
        execl("/proc/self/exe", "velkor-bench", "launch-once", saves.Path().c_str(), nullptr);
        // Reached only if `execl` fails. `_exit` leaves without flushing output buffers copied
        // from the parent, and the parent finds the pipe empty.
        _exit(1);
    }
    // The parent has to let go of its own writing end: while any is open, `read` would wait
    // forever for a child that ended without a word.
    close(ends[1]);
    // Zeroed, and read one byte short, so that `std::stod` finds the text terminated.
    std::array<char, 64> answer{};
    const bool hasAnswered = read(ends[0], answer.data(), answer.size() - 1) > 0;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!hasAnswered)
        throw std::runtime_error("The game did not start.");
    return std::stod(answer.data()) - start;
}

void MeasureLaunchOf(std::string_view what, const std::string& saveScript) {
    std::array<double, Tries> times;
    std::ranges::generate(times, [&] { return TimeLaunch(saveScript); });
    std::ranges::sort(times);
    // Of five sorted times, index 5 / 2 = 2 is the third, so one slow try does not decide the
    // verdict.
    PrintRow(fmt::format("Launch to the first drawn frame that takes a tap, {}", what), "1000 ms",
             fmt::format("{:.0f} ms", times[Tries / 2]), times[Tries / 2] <= 1000);
}

} // namespace

void MeasureLaunch() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    MeasureLaunchOf("stage 1", "");
    MeasureLaunchOf("home", Crowd::ScriptToSave(SampleStage));
    // Comes last because the setting stays in this process's environment, which every later child
    // inherits.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    MeasureLaunchOf("stage 1, no shader cached", "");
}

void LaunchOnce(const std::string& dataFolder) {
    Window window("Velkor", glm::ivec2(540, 960));
    StandInSwitches switches;
    Application game({.dataFolder = dataFolder}, {}, switches);
    window.Attach(game.runtime, Runtime::Get<Resources>().ReadText("Icons/App", ".svg"));
    Runtime::Get<Audio>().SetDevice(OpenAudioDevice());
    game.Start();

    Owner watcher;
    game.runtime.OnPhase(Phase::Input).Subscribe(watcher, [&] {
        // Gives up without printing a time, so that the parent does not wait endlessly for a game
        // that never offers a control.
        if (game.runtime.clock.realNow > 30) {
            game.runtime.wantsToQuit = true;
        } else if (std::ranges::any_of(ReachableControls(), &VisibleControl::enabled)) {
            glFinish();
            fmt::print("{}\n", Milliseconds());
            game.runtime.wantsToQuit = true;
        }
    });
    window.Run(game.runtime);
}

} // namespace Velkor::Bench
