#pragma once

#include "Engine/Core/Runtime.h"

#include <gtest/gtest.h>

namespace Velkor {

/// When every test begins: noon, UTC, on a Wednesday.
inline constexpr double TestStartTime = 1'750'852'800;

/// Fails the running test if a runtime that ended before it did left anything alive. A member ahead of the runtime's
/// holder, so that it is destroyed after it.
struct SurvivorCheck {
    SurvivorCheck() = default;
    SurvivorCheck(const SurvivorCheck&) = delete;
    SurvivorCheck& operator=(const SurvivorCheck&) = delete;
    ~SurvivorCheck() { EXPECT_EQ(Runtime::TakeSurvivors(), "") << "alive after the runtime ended"; }
};

/// The lines of that level and above since the last call, one under the other.
inline std::string TakeLogText(Runtime& runtime, LogLevel from) {
    std::string text;
    for (const LogLine& line : runtime.log.TakeLines())
        if (line.level >= from)
            text += line.text + "\n";
    return text;
}

} // namespace Velkor
