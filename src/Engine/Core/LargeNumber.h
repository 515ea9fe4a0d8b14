#pragma once

#include "Engine/Core/Standard.h"

#include <compare>

namespace Velkor {

/// An amount that may outgrow a double. Whole numbers up to 2^53 are exact, and no value is NaN or infinite.
class LargeNumber {
public:
    constexpr LargeNumber() = default;
    template <std::integral T>
    constexpr LargeNumber(T value) : _value(static_cast<double>(value)) {}
    /// NaN gives 0, and an infinity the largest double of its sign.
    explicit LargeNumber(double value);
    /// mantissa x 10^exponent, read as the decimal that the mantissa prints as: (1.13, 2) is exactly 113.
    LargeNumber(double mantissa, std::int64_t exponent);

    /// From 1 up to 10 in magnitude, or 0.
    double Mantissa() const;
    std::int64_t Exponent() const;

    /// Narrowing truncates, and gives the nearest limit when out of range.
    double ToDouble() const;
    float ToFloat() const;
    int ToInt() const;
    std::int64_t ToInt64() const;

    /// Plain digits below 1e21, and "1.5E+21" from there on. Fixed decimals are in NumberFormat.h.
    std::string ToString() const;

    static LargeNumber Floor(LargeNumber value);
    static LargeNumber Ceiling(LargeNumber value);
    /// Halves go to the even neighbour.
    static LargeNumber Round(LargeNumber value);
    static LargeNumber Abs(LargeNumber value) { return value < 0 ? -value : value; }
    static LargeNumber Min(LargeNumber a, LargeNumber b) { return b < a ? b : a; }
    static LargeNumber Max(LargeNumber a, LargeNumber b) { return a < b ? b : a; }
    /// A negative base with a fractional power gives 0.
    static LargeNumber Pow(LargeNumber base, double power);
    static LargeNumber Pow(double base, double power) { return Pow(LargeNumber(base), power); }

    friend LargeNumber operator+(LargeNumber a, LargeNumber b);
    friend LargeNumber operator*(LargeNumber a, LargeNumber b);
    /// Dividing by zero gives the largest number of the dividend's sign, or 0 for 0.
    friend LargeNumber operator/(LargeNumber a, LargeNumber b);
    friend LargeNumber operator-(LargeNumber a, LargeNumber b) { return a + -b; }
    friend LargeNumber operator*(LargeNumber a, std::floating_point auto b) { return a * LargeNumber(double{b}); }
    friend LargeNumber operator*(std::floating_point auto a, LargeNumber b) { return LargeNumber(double{a}) * b; }
    friend LargeNumber operator/(LargeNumber a, std::floating_point auto b) { return a / LargeNumber(double{b}); }
    LargeNumber operator-() const;

    LargeNumber& operator+=(LargeNumber other) { return *this = *this + other; }
    LargeNumber& operator-=(LargeNumber other) { return *this = *this - other; }
    LargeNumber& operator*=(auto factor) { return *this = *this * factor; }
    LargeNumber& operator/=(auto divisor) { return *this = *this / divisor; }

    bool operator==(const LargeNumber&) const = default;
    std::strong_ordering operator<=>(const LargeNumber& other) const;

private:
    struct Parts {
        double mantissa;
        std::int64_t exponent;
    };

    Parts Split() const;
    bool IsPlain() const { return _scale == 0; }

    // The number is _value x 10^_scale. While a double holds it comfortably the scale is 0, so that everyday
    // arithmetic is a double's own; beyond that, _value is the mantissa.
    double _value = 0;
    std::int64_t _scale = 0;
};

} // namespace Velkor

template <>
struct fmt::formatter<Velkor::LargeNumber> {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    auto format(const Velkor::LargeNumber& value, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "{}", value.ToString());
    }
};
