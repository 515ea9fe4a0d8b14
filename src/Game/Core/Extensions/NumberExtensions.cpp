/*
 * Shortens numbers for labels by picking a unit by size, dividing by it and adding its letter. The
 * variants differ in where the letters begin and in whether zero decimals are kept.
 */
#include "Game/Core/Extensions/NumberExtensions.h"

#include "Engine/Core/NumberFormat.h"

namespace Velkor {

namespace {

constexpr int Thousand = 1'000, Million = 1'000'000, Billion = 1'000'000'000;

/// Cuts decimals that are all zero: "1.00" and "m" give "1m".
std::string PostformatNumber(std::string digits, char suffix) {
    // The point is part of the test, so "100" keeps its zeros, and so does "1.50".
    if (digits.ends_with(".0") || digits.ends_with(".00"))
        digits.erase(digits.find('.'));
    return digits + suffix;
}

} // namespace

std::string LargeNumberExtensions::ToFormattedNumberString(LargeNumber value) {
    // Largest first, because the loop takes the first threshold reached: 2e9 matches 'b' before it
    // could match 'm'.
    static constexpr std::pair<double, char> Tiers[] = {{1e21, 's'}, {1e18, 'Q'}, {1e15, 'q'},
                                                        {1e12, 't'}, {1e9, 'b'},  {1e6, 'm'}};
    const LargeNumber whole = LargeNumber::Floor(value);
    if (whole < Thousand)
        return whole.ToString();
    for (const auto& [threshold, suffix] : Tiers)
        if (whole >= LargeNumber(threshold))
            return PostformatNumber(FormatFixed(whole / threshold, 2), suffix);
    // Reached from 1,000 up to just under a million, where the number is written out in full.
    return FormatGrouped(whole);
}

std::string IntegerExtensions::ToFormattedNumberString(int value) {
    // A double keeps the fraction in the divisions below: 1200 / 1000 gives 1.2, where int would
    // give 1.
    const double exact = value;
    // Negative values also end here and are printed in full, without a letter.
    if (value < Thousand)
        return std::to_string(value);
    if (value < Million)
        return PostformatNumber(FormatFixed(exact / Thousand, 1), 'k');
    if (value < Billion)
        return PostformatNumber(FormatFixed(exact / Million, 2), 'm');
    return PostformatNumber(FormatFixed(exact / Billion, 2), 'b');
}

std::string IntegerExtensions::ToFormattedNumberString2(int value) {
    if (value < Thousand)
        return std::to_string(value);
    // Zero decimals are kept in the billions, so 1,000,000,000 reads "1.00b".
    return value < Billion ? FormatGrouped(value) : FormatFixed(static_cast<double>(value) / Billion, 2) + 'b';
}

} // namespace Velkor
