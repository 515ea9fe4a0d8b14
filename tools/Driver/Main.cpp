#include "App/CommonFlags.h"
#include "Driver/Driver.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    using namespace Velkor;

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
    options.size = size.value_or(options.size);

    Driver driver(options);
    for (std::string& assignment : switches) {
        std::ranges::replace(assignment, '=', ' ');
        if (const std::string failure = driver.RunJourney("set " + assignment); !failure.empty())
            return flags.exit(CLI::ValidationError("--set", failure));
    }

    if (!journey.empty()) {
        const std::string failure = driver.RunJourney((std::ostringstream() << std::ifstream(journey).rdbuf()).str());
        if (!failure.empty())
            std::cout << journey << ": " << failure << '\n';
        return failure.empty() ? 0 : 1;
    }

    bool anyFailed = false;
    for (std::string line; std::getline(std::cin, line);) {
        if (const Json answer = driver.Execute(line); !answer.IsNull()) {
            anyFailed |= answer.Find("error") != nullptr;
            std::cout << answer.ToText() << '\n' << std::flush;
        }
    }
    return anyFailed ? 1 : 0;
}
