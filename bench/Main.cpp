/*
 * Turns the command line into a single measure per process. Each measure is a subcommand whose
 * callback runs during parsing, so whatever it needs, such as the audio driver's setting, has to
 * be in place before `CLI11_PARSE`. An exception from a measure ends the program with its message
 * and exit code 1.
 */
#include "Engine/Host/LargePages.h"
#include "Measures.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace Velkor::Bench;
    // Comes first, since a restart runs `main` from the top and would repeat whatever was done
    // before it.
    Velkor::RestartWithLargeHeapPages(argv);

    std::string dataFolder;
    CLI::App flags("Measures the real game; scripts/bench runs every measure. See docs/performance.md.");
    flags.require_subcommand(1, 1);
    // The options write into these variables and the callbacks read them during parsing, so they
    // must live until it ends. Without arguments the values given here stand.
    std::vector<size_t> crowds{250, 500, 1000, 2000};
    // At one density the verdict is on the middle of several runs: single ones stray by a sixth at 2,000.
    std::array stepRuns{1, 3};
    for (const bool holdsDensity : {false, true}) {
        CLI::App& step = *flags.add_subcommand(
            holdsDensity ? "step-spread" : "step",
            holdsDensity ? "The same on a field spread as the crowd grows, to hold the first's density"
                         : "A level's step against bare Bullet");
        // `false` picks index 0, one run, and `true` index 1, three runs. The callback may hold
        // `runs` by reference because it refers to the array's element, which outlives this turn
        // of the loop; `holdsDensity` does not, and is copied.
        int& runs = stepRuns[holdsDensity];
        step.callback([&crowds, holdsDensity, &runs] { MeasureStep(crowds, holdsDensity, runs); });
        step.add_option("crowds", crowds, "How many enemies, one row each");
        step.add_option("--runs", runs, "How many times each crowd is measured, in turn")->capture_default_str();
    }
    std::vector<int> stages{4, 8, 12};
    flags.add_subcommand("allocations", "Heap allocations in a level's frames")
        ->callback([&] { MeasureAllocations(stages); })
        ->add_option("stages", stages, "The stages whose levels are played");
    flags.add_subcommand("picture", "Draw calls, triangles and frame rate in each level")->callback(MeasurePicture);
    flags.add_subcommand("picture-others", "The picture's rows of the stronghold and the zombie level alone")
        ->callback(MeasureOtherPictures);
    flags.add_subcommand("launch", "From starting the program to taking a tap")->callback(MeasureLaunch);
    flags.add_subcommand("switches", "Scene switches and other long frames")->callback(MeasureSwitches);
    constexpr std::tuple<const char*, Place, const char*> places[] = {
        {"", Place::Level, "a level"},
        {"-stronghold", Place::Stronghold, "the stronghold"},
        {"-zombie", Place::Zombie, "the zombie level"}};
    // Gives six subcommands, with `-gl` ahead of the place: `memory`, `memory-gl`,
    // `memory-stronghold`, `memory-gl-stronghold` and so on.
    for (const auto& [suffix, place, name] : places)
        for (const bool draws : {false, true})
            flags
                .add_subcommand(fmt::format("memory{}{}", draws ? "-gl" : "", suffix),
                                fmt::format("Peak memory in {} {} GL", name, draws ? "with" : "without"))
                ->callback([place, draws] { MeasureMemory(draws, place); });
    // The empty group keeps it out of the help, as `MeasureLaunch` is what starts it.
    flags.add_subcommand("launch-once")
        ->group("")
        ->callback([&] { LaunchOnce(dataFolder); })
        ->add_option("saves", dataFolder);

    // Sound is made and mixed as for a player, but nobody has to listen.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        // The macro deals with wrong arguments and the help itself and returns from `main`; what a
        // measure throws goes on to the handler below.
        CLI11_PARSE(flags, argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
