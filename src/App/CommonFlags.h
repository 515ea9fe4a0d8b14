/*
 * Registers options on a CLI11 app so that parsing writes straight into the caller's structs. The
 * app keeps references to `runtime`, `launch` and `size`, so all three must still be alive when
 * the arguments are parsed.
 */
#pragma once

#include "Engine/Core/Version.h"
#include "Engine/Host/Window.h"
#include "Platform/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace Velkor {

/// The flags that the game and its driver share.
inline void AddCommonFlags(CLI::App& flags, RuntimeOptions& runtime, LaunchOptions& launch,
                           std::optional<glm::ivec2>& size) {
    // `size` stays empty without the flag; text that cannot be read as a size ends the parse with
    // an error.
    const auto setSize = [&size](const std::string& text) {
        size = ParseScreenSize(text);
        if (!size)
            throw CLI::ValidationError("--size", "expected a size such as 540x960");
    };
    flags.failure_message(CLI::FailureMessage::help);
    flags.set_version_flag("--version", fmt::format("Velkor {}", ApplicationVersion()));
    flags.add_option("--data-dir", runtime.dataFolder, "The save folder")->type_name("DIR");
    flags.add_option_function<std::string>("--size", setSize, "The size of the screen")->type_name("WxH");
    flags.add_option("--remote-config", launch.remoteConfig, "Settings to fetch at start")->type_name("FILE|URL");
}

} // namespace Velkor
