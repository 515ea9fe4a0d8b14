#pragma once

#include "Engine/Engine.h"
#include "Support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Velkor {

/// A headless runtime for one test. An error that the test has not taken from the log fails it.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double StartTime = TestStartTime;

    explicit EngineTest(RuntimeOptions options = {.startTime = StartTime, .utcOffset = 0, .echoLogFrom = {}})
        : runtime(std::move(options)) {}

    void TearDown() override { EXPECT_EQ(TakeLog(), ""); }

    std::string TakeLog(LogLevel from = LogLevel::Error) { return TakeLogText(runtime, from); }

    /// A template from text; others can include it by its path.
    Template AddTemplate(const std::string& xml, std::string path = {}) {
        if (path.empty())
            path = fmt::format("Test/Template{}", ++_templates);
        Runtime::Get<Resources>().AddFile(path + ".xml", xml);
        return Template(path);
    }

    SurvivorCheck survivorCheck;
    Runtime runtime;
    /// For the test's own subscriptions and tasks.
    Owner owner;

private:
    int _templates = 0;
};

} // namespace Velkor
