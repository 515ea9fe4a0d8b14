/*
 * Cuts a script line into words by shortening a view of it from the left. Blanks and a trailing
 * comment are dropped after each word, so an empty rest means the end.
 */
#include "Driver/Command.h"

namespace Velkor {

bool Command::IsAtNumber() const {
    return !IsAtEnd() && std::string_view("-.0123456789").find(_rest.front()) != std::string_view::npos;
}

std::string Command::Word() {
    if (IsAtEnd())
        Refuse("a word is missing at the end");
    size_t end = std::min(_rest.find_first_of(" \t"), _rest.size());
    std::string word(_rest.substr(0, end));
    if (IsAtText()) {
        // A backslash takes the next character with it, so the inner quotes of "a\"b" don't end
        // the text.
        for (end = 1; end < _rest.size() && _rest[end] != '"';)
            end += _rest[end] == '\\' ? 2 : 1;
        end = std::min(end + 1, _rest.size());
        word = ParseJson<std::string>(_rest.substr(0, end), "the text");
    }
    _rest.remove_prefix(end);
    SkipBlanks();
    return word;
}

bool Command::Take(std::string_view word) {
    // Reads ahead on a copy, so a word that doesn't match stays in place for the next reader.
    Command ahead = *this;
    if (IsAtEnd() || IsAtText() || ahead.Word() != word)
        return false;
    *this = ahead;
    return true;
}

double Command::Number() {
    double number = 0;
    ReadJson(number, Word(), "the command");
    return number;
}

Vec2 Command::Point() {
    const double x = Number();
    return {x, Number()};
}

Json Command::RestAsJson() {
    return Json::Parse(std::exchange(_rest, {}), "the value");
}

void Command::SkipBlanks() {
    _rest = Trim(_rest);
    if (_rest.starts_with('#'))
        _rest = {};
}

} // namespace Velkor
