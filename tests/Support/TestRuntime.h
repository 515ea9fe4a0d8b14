#pragma once

#include "Engine/Core/Runtime.h"

namespace Velkor {

/// When every test begins: noon, UTC, on a Wednesday.
inline constexpr double TestStartTime = 1'750'852'800;

/// The lines of that level and above since the last call, one under the other.
inline std::string TakeLogText(Runtime& runtime, LogLevel from) {
    std::string text;
    for (const LogLine& line : runtime.log.TakeLines())
        if (line.level >= from)
            text += line.text + "\n";
    return text;
}

} // namespace Velkor
