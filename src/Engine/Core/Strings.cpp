/*
 * ASCII text helpers that ignore the locale: letters outside A to Z pass through unchanged.
 * Trimming and splitting copy no characters but return views into the caller's text, which must
 * outlive them.
 */
#include "Engine/Core/Strings.h"

namespace Velkor {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

char Lower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        if (const std::string_view piece = Trim(text.substr(0, end)); !piece.empty())
            pieces.push_back(piece);
        // The last piece has no separator after it, so the step is capped: remove_prefix past the
        // end is undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::string ToSnakeCase(std::string_view name) {
    std::string snake;
    for (size_t i = 0; i < name.size(); ++i) {
        // Only a capital after something other than a capital or underscore starts a new word, so
        // "HTTPPort" gives "httpport".
        if (i > 0 && IsUpper(name[i]) && !IsUpper(name[i - 1]) && name[i - 1] != '_')
            snake += '_';
        snake += Lower(name[i]);
    }
    return snake;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

} // namespace Velkor
