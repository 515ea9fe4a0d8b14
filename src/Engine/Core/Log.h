#pragma once

#include "Engine/Core/Standard.h"

namespace Velkor {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// A runtime's log: the latest lines, and how many errors there have been.
class LogBook {
public:
    /// Lines of this level and above also go to standard error; none does when it is empty.
    std::optional<LogLevel> echoFrom;

    void Write(LogLevel level, std::string text);

    /// The lines since the last call.
    std::vector<LogLine> TakeLines() { return std::exchange(_lines, {}); }
    int ErrorCount() const { return _errors; }

private:
    std::vector<LogLine> _lines;
    int _errors = 0;
};

namespace Log {

void Write(LogLevel level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Call inside a catch block.
void CurrentException();

} // namespace Log

/// Runs game code; an exception ends that call alone and is logged.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        Log::CurrentException();
    }
}

} // namespace Velkor
