/*
 * Sends text to the current runtime's LogBook, or straight to standard error while no runtime
 * exists.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Runtime.h"

#include <cstdio>

namespace Velkor {
namespace {

constexpr size_t LinesKept = 2000;

void Echo(LogLevel level, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", EnumName(level).c_str(), text.c_str());
}

} // namespace

void LogBook::Write(LogLevel level, std::string text) {
    _errors += level == LogLevel::Error;
    if (echoFrom && level >= *echoFrom)
        Echo(level, text);
    // At 2000 lines the oldest 1000 go at once, so the remaining lines are not shifted on each
    // write.
    if (_lines.size() >= LinesKept)
        _lines.erase(_lines.begin(), _lines.begin() + LinesKept / 2);
    _lines.push_back({level, std::move(text)});
}

void Log::Write(LogLevel level, std::string text) {
    if (Runtime::Exists())
        Runtime::Current().log.Write(level, std::move(text));
    else
        Echo(level, text);
}

void Log::CurrentException() {
    try {
        // Rethrows the exception being handled to learn its type. With none active, this ends the
        // program.
        throw;
    } catch (const std::exception& exception) {
        Write(LogLevel::Error, exception.what());
    } catch (...) {
        Write(LogLevel::Error, "An unknown exception was thrown");
    }
}

} // namespace Velkor
