/*
 * Reads the command line, builds the window and the game, and stays in the window's loop until it
 * ends. An exception on the way is printed and becomes exit code 1.
 */
#include "App/Application.h"
#include "App/CommonFlags.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Host/LargePages.h"

#include <random>

int main(int argc, char** argv) {
    using namespace Velkor;
    // Comes before all other work, which a restart would otherwise repeat.
    RestartWithLargeHeapPages(argv);

    RuntimeOptions runtimeOptions{.seed = std::random_device()(), .filesInBackground = true};
    LaunchOptions launchOptions{.openBrowser = OpenBrowser};
    std::optional<glm::ivec2> size;
    CLI::App flags("Velkor: build traps, pop blobs, collect cards.");
    AddCommonFlags(flags, runtimeOptions, launchOptions, size);
    // The macro returns from `main` by itself, for a bad flag as well as for `--help` and
    // `--version`.
    CLI11_PARSE(flags, argc, argv);
    // Filled in only after parsing, so that `--data-dir` wins.
    if (runtimeOptions.dataFolder.empty())
        runtimeOptions.dataFolder = UserDataFolder("velkor");

    try {
        // The window first: whatever the game has drawn with must go before it does.
        Window window("Velkor", size);
        // Declared before `game` and so destroyed after it.
        StandInSwitches switches;
        Application game(runtimeOptions, launchOptions, switches);
        window.Attach(game.runtime, Runtime::Get<Resources>().ReadText("Icons/App", ".svg"));
        Runtime::Get<Audio>().SetDevice(OpenAudioDevice());
        game.Start();
        window.Run(game.runtime);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
