#pragma once

#include "Engine/Data/FileSystem.h"
#include "Engine/Engine.h"

// Each fuzzer is one source file that includes this and defines the two functions.
namespace Velkor {

/// Well-formed inputs to start from.
std::vector<std::string> Seeds();
/// A crash, a hang or an exception is a find.
void Fuzz(std::string_view input);

inline void Require(bool holds, const std::string& otherwise) {
    if (!holds)
        throw std::logic_error(otherwise);
}

/// The errors since the last call.
inline std::string TakeErrors() {
    std::string errors;
    for (const LogLine& line : Runtime::Current().log.TakeLines())
        if (line.level == LogLevel::Error)
            errors += line.text + "\n";
    return errors;
}

} // namespace Velkor

/// Puts the seeds into the corpus folder, when that is the last argument.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace Velkor;
    // Never ended: libFuzzer leaves through exit(), in which the engine's own statics go first.
    static const Runtime* const runtime =
        new Runtime({.dataFolder = "/saves", .startTime = 1'750'852'800, .utcOffset = 0, .echoLogFrom = {}});
    static_cast<void>(runtime);

    if (const std::string_view corpus = (*argv)[*argc - 1]; corpus.ends_with('/')) {
        int number = 0;
        for (const std::string& seed : Seeds())
            FileSystem().Write(fmt::format("{}seed-{}", corpus, ++number), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    Velkor::Fuzz({data, size});
    Velkor::TakeErrors();
    return 0;
}
