#pragma once

#include "Engine/Engine.h"

namespace Velkor {

/// The words of one line of a script, taken from the left. Whatever is missing or malformed throws.
class Command {
public:
    explicit Command(std::string_view line) : _rest(line) { SkipBlanks(); }

    bool IsAtEnd() const { return _rest.empty(); }
    bool IsAtText() const { return _rest.starts_with('"'); }
    bool IsAtNumber() const;

    /// A bare word, or a text in double quotes with JSON's escapes.
    std::string Word();
    /// Takes the word if it comes next.
    bool Take(std::string_view word);
    double Number();
    /// Two numbers.
    Vec2 Point();
    /// All the rest of the line.
    Json RestAsJson();

private:
    void SkipBlanks();

    std::string_view _rest;
};

/// Ends the command with that error.
template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Velkor
