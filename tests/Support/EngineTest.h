#pragma once

#include "Engine/Engine.h"

#include <gtest/gtest.h>

namespace Velkor {

/// A headless runtime for one test. An error that the test has not taken from the log fails it.
class EngineTest : public ::testing::Test {
protected:
    /// Noon, UTC, on a Wednesday.
    static constexpr double StartTime = 1'750'852'800;

    explicit EngineTest(RuntimeOptions options = {.startTime = StartTime, .utcOffset = 0, .echoLogFrom = {}})
        : runtime(std::move(options)) {}

    void TearDown() override { EXPECT_EQ(TakeLog(), ""); }

    /// The lines of that level and above since the last call, one under the other.
    std::string TakeLog(LogLevel from = LogLevel::Error) {
        std::string text;
        for (const LogLine& line : runtime.log.TakeLines())
            if (line.level >= from)
                text += line.text + "\n";
        return text;
    }

    /// A template from text; others can include it by its path.
    Template AddTemplate(const std::string& xml, std::string path = {}) {
        if (path.empty())
            path = fmt::format("Test/Template{}", ++_templates);
        Runtime::Get<Resources>().AddFile(path + ".xml", xml);
        return Template(path);
    }

    Runtime runtime;
    /// For the test's own subscriptions and tasks.
    Owner owner;

private:
    int _templates = 0;
};

} // namespace Velkor
