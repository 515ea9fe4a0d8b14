#pragma once

#include "Engine/Core/LargeNumber.h"

// Numbers as players read them: "." before the decimals and "," between thousands, whatever the machine's locale.
namespace Velkor {

/// The pattern F: (1234.5, 2) is "1234.50".
std::string FormatFixed(double value, int decimals);
std::string FormatFixed(LargeNumber value, int decimals);

/// The pattern N: (1234.5, 2) is "1,234.50".
std::string FormatGrouped(double value, int decimals = 0);
std::string FormatGrouped(LargeNumber value, int decimals = 0);

template <std::integral T>
std::string FormatFixed(T value, int decimals) {
    return FormatFixed(static_cast<double>(value), decimals);
}
template <std::integral T>
std::string FormatGrouped(T value, int decimals = 0) {
    return FormatGrouped(static_cast<double>(value), decimals);
}

/// The pattern D: (42, 4) is "0042".
std::string FormatPadded(std::int64_t value, int digits);

/// What `FormatText` can put in a placeholder.
struct TextArgument {
    template <std::integral T>
    TextArgument(T number) : value(static_cast<std::int64_t>(number)) {}
    TextArgument(float number) : value(number) {}
    TextArgument(double number) : value(number) {}
    TextArgument(LargeNumber number) : value(number) {}
    TextArgument(const char* text) : value(std::string_view(text)) {}
    TextArgument(std::string_view text) : value(text) {}
    TextArgument(const std::string& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, LargeNumber, std::string_view> value;
};

std::string FillPlaceholders(std::string_view pattern, std::span<const TextArgument> arguments);

/// Fills an authored pattern such as "x{0:N2}". A placeholder may ask for F, N or D with a count, or for "0", "00",
/// "0.0" and the like; "{{" and "}}" are braces. One that makes no sense stays in the text, where it will be seen.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
    return FillPlaceholders(pattern, std::array<TextArgument, sizeof...(Args)>{TextArgument(arguments)...});
}

} // namespace Velkor
