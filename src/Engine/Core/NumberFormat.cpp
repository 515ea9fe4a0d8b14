/*
 * Writes numbers as text and fills patterns with them. Grouping and zero padding edit finished
 * text, so doubles and large numbers share them. FillPlaceholders scans the pattern and passes
 * what stands between braces to Filled, which picks the argument and leaves the style to
 * Formatted. An empty result from either keeps the placeholder as it was written.
 */
#include "Engine/Core/NumberFormat.h"

#include <charconv>

namespace Velkor {
namespace {

constexpr int MaxDigits = 20;
// From here on a double's exact expansion shows digits that mean nothing.
constexpr std::int64_t PaddedFromExponent = 17;
// An exponent can come from a file, and must not decide how much memory a label takes.
constexpr std::int64_t LongestWrittenOut = 1000;

std::size_t FirstDigit(const std::string& number) {
    return number.starts_with('-') ? 1 : 0;
}

// Counts the digits before the first other character, without the sign: 4 for "-1234.50".
std::size_t WholeDigits(const std::string& number) {
    return std::min(number.find_first_not_of("0123456789", FirstDigit(number)), number.size()) - FirstDigit(number);
}

std::string Grouped(std::string number) {
    // Works from the right, so a new comma does not shift the places still to come: "1234567"
    // becomes "1234,567" and then "1,234,567".
    for (std::size_t digits = WholeDigits(number); digits > 3; digits -= 3)
        number.insert(FirstDigit(number) + digits - 3, 1, ',');
    return number;
}

std::string Padded(std::string number, int digits) {
    const std::size_t wanted = std::clamp(digits, 0, MaxDigits);
    // For "-5" and 3 digits, two zeros go in after the sign, giving "-005". A number that is
    // already long enough is unchanged.
    return number.insert(FirstDigit(number), wanted - std::min(wanted, WholeDigits(number)), '0');
}

std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be a count, so an empty one, "2x" and "-1" are all refused.
    if (error != std::errc() || end != text.data() + text.size() || count < 0)
        return std::nullopt;
    return count;
}

std::optional<std::string> Formatted(const TextArgument& argument, std::string_view style) {
    // Text arguments ignore the style. Past this point the style has at least one character, which
    // substr(1) and front() below need.
    if (style.empty() || std::holds_alternative<std::string_view>(argument.value))
        return std::visit([](const auto& value) { return fmt::format("{}", value); }, argument.value);

    const auto fixed = [&](int decimals) {
        return std::visit(
            [=]<class T>(const T& value) {
                if constexpr (std::same_as<T, std::string_view>)
                    return std::string(value);
                else
                    return FormatFixed(value, decimals);
            },
            argument.value);
    };

    if (style.find_first_not_of("0.") == std::string_view::npos) {
        // For "00.00" the point is at 2 and two zeros follow it, so 5.5 becomes "5.50" and then
        // "05.50".
        const std::size_t point = std::min(style.find('.'), style.size());
        const auto decimals = std::ranges::count(style.substr(point), '0');
        return Padded(fixed(static_cast<int>(decimals)), static_cast<int>(point));
    }

    // A letter without a count, such as "N", fails here.
    const std::optional<int> count = ParseCount(style.substr(1));
    if (!count)
        return std::nullopt;
    switch (style.front()) {
    case 'F': return fixed(*count);
    case 'N': return Grouped(fixed(*count));
    case 'D': return Padded(fixed(0), *count);
    default: return std::nullopt;
    }
}

std::optional<std::string> Filled(std::string_view placeholder, std::span<const TextArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseCount(placeholder.substr(0, colon));
    if (!index || std::cmp_greater_equal(*index, arguments.size()))
        return std::nullopt;
    return Formatted(arguments[*index], colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, std::clamp(decimals, 0, MaxDigits));
    // A small negative number can round to "-0.00", which loses its sign here.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string FormatFixed(LargeNumber value, int decimals) {
    const std::int64_t exponent = value.Exponent();
    if (exponent < PaddedFromExponent)
        return FormatFixed(value.ToDouble(), decimals);
    if (exponent > LongestWrittenOut)
        return value.ToString();

    std::string text = fmt::format("{}", value.Mantissa());
    std::erase(text, '.');
    // The mantissa has at most 17 digits and the exponent is at least 17, so this only ever adds
    // zeros. 1.5 with exponent 20 becomes "15" and then 21 digits.
    text.resize(FirstDigit(text) + exponent + 1, '0');
    // The zero supplies the decimals: "0.00" without its first character is ".00", and "0" leaves
    // nothing.
    return text + FormatFixed(0.0, decimals).substr(1);
}

std::string FormatGrouped(double value, int decimals) {
    return Grouped(FormatFixed(value, decimals));
}

std::string FormatGrouped(LargeNumber value, int decimals) {
    return Grouped(FormatFixed(value, decimals));
}

std::string FormatPadded(std::int64_t value, int digits) {
    return Padded(std::to_string(value), digits);
}

std::string FillPlaceholders(std::string_view pattern, std::span<const TextArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        // Doubled braces are tested before placeholders. One is dropped here and the other is
        // written below, so "{{0}}" comes out as "{0}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            pattern.remove_prefix(1);
        } else if (close != std::string_view::npos) {
            if (const auto filled = Filled(pattern.substr(1, close - 1), arguments)) {
                text += *filled;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // After a placeholder that failed, only its "{" is copied, and the scan goes on with the
        // text inside it.
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

} // namespace Velkor
