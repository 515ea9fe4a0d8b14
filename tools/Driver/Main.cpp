/*
 * Starts one game from the command line and drives it with text commands. The `--set` assignments
 * run first, then either the whole script given by `--journey` or standard input, line by line
 * until it ends. Both ways finish through `endGame`, which turns the outcome into the exit status,
 * 0 or 1.
 */
#include "App/CommonFlags.h"
#include "Driver/Driver.h"
#include "Engine/Host/LargePages.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    using namespace Velkor;
    RestartWithLargeHeapPages(argv);

    Playthrough::Options options;
    std::optional<glm::ivec2> size;
    std::vector<std::string> switches;
    std::string journey;
    CLI::App flags("Plays Velkor from a script on standard input, without a window; see docs/driver.md.");
    AddCommonFlags(flags, options.runtime, options.launch, size);
    flags.add_option("--config-defaults", options.launch.configDefaults, "Laid over the remote settings' defaults")
        ->check(CLI::ExistingFile);
    flags.add_option("--seed", options.runtime.seed, "The random seed");
    flags.add_option("--now", *options.runtime.startTime, "Unix time at the start")->type_name("SECONDS");
    flags.add_option("--set", switches, "As the set command")->type_name("NAME=VALUE");
    flags.add_option("--journey", journey, "Runs this script as a test")->check(CLI::ExistingFile);
    CLI11_PARSE(flags, argc, argv);
    // Without a size flag the default in `options` stays.
    options.size = size.value_or(options.size);

    std::optional<Driver> driver(std::in_place, options);
    for (std::string& assignment : switches) {
        // `--set a=5` runs as `set a 5`; every `=` becomes a space, also one inside the value.
        std::ranges::replace(assignment, '=', ' ');
        if (const std::string failure = driver->RunJourney("set " + assignment); !failure.empty())
            return flags.exit(CLI::ValidationError("--set", failure));
    }

    // Whatever the game left alive when it ended fails a journey, and is told of otherwise.
    const auto endGame = [&](bool failed) {
        // The driver has to be gone before the survivors are taken, or what it still holds could
        // count among them. Nothing may use it afterwards.
        driver.reset();
        const std::string survivors = Runtime::TakeSurvivors();
        if (survivors.empty())
            return failed ? 1 : 0;
        if (journey.empty()) {
            std::cerr << "Alive after the game ended: " << survivors << '\n';
            return failed ? 1 : 0;
        }
        std::cout << journey << ": alive after the game ended: " << survivors << '\n';
        return 1;
    };

    if (!journey.empty()) {
        const std::string failure = driver->RunJourney((std::ostringstream() << std::ifstream(journey).rdbuf()).str());
        if (!failure.empty())
            std::cout << journey << ": " << failure << '\n';
        return endGame(!failure.empty());
    }

    bool anyFailed = false;
    for (std::string line; std::getline(std::cin, line);) {
        // A null answer prints nothing.
        if (const Json answer = driver->Execute(line); !answer.IsNull()) {
            // An error does not end the session: later lines still run, and the exit status
            // becomes 1.
            anyFailed |= answer.Find("error") != nullptr;
            std::cout << answer.ToText() << '\n' << std::flush;
        }
    }
    return endGame(anyFailed);
}
