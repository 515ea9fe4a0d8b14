/*
 * Does arithmetic on a double times a power of ten. Magnitudes from 1e-150 up to 1e150 stay plain
 * doubles with scale 0, and two plain operands are worked on directly. Other results go through
 * the constructor from mantissa and exponent, which brings each number to a single form.
 * Comparison relies on that form, since it looks at the two fields and never recomputes the
 * number.
 */
#include "Engine/Core/LargeNumber.h"

#include "Engine/Core/Math.h"

#include <charconv>

namespace Velkor {
namespace {

// The product or quotient of two plain numbers is still a normal double.
constexpr std::int64_t PlainExponents = 150;
// At the extremes 1e150 x 1e150 is 1e300 and 1e-150 / 1e150 is 1e-300, both within a double's
// normal range.
constexpr double PlainMax = 1e150;
constexpr double PlainMin = 1e-150;
// The sum of two exponents still fits.
constexpr std::int64_t MaxExponent = 1'000'000'000'000'000'000;
constexpr std::int64_t DoubleDigits = 17;

/// A double as its shortest decimal. Moving the point in text is exact, where multiplying by ten is not.
class Decimal {
public:
    // The value must be finite, or the text has no 'e'. For 1500 it is "1.5e+03", so _digits is 3
    // and _exponent is 3. std::from_chars accepts no leading plus, which is why it is stepped
    // over.
    explicit Decimal(double value) {
        const char* end = std::to_chars(_text.begin(), _text.end(), value, std::chars_format::scientific).ptr;
        _digits = std::string_view(_text.data(), end).find('e');
        const char* exponent = &_text[_digits + 1];
        std::from_chars(*exponent == '+' ? exponent + 1 : exponent, end, _exponent);
    }

    std::int64_t Exponent() const { return _exponent; }

    // Overwrites the text after the 'e' but leaves _digits and _exponent alone, so it can be
    // called again.
    double WithExponent(std::int64_t exponent) {
        const char* end = std::to_chars(&_text[_digits + 1], _text.end(), exponent).ptr;
        double value = 0;
        std::from_chars(_text.data(), end, value);
        return value;
    }

    double Mantissa() {
        // Seventeen digits just below ten can round up to it.
        const double mantissa = WithExponent(0);
        return std::abs(mantissa) < 10 ? mantissa : std::nextafter(mantissa, 0.0);
    }

private:
    std::array<char, 48> _text;
    std::size_t _digits = 0;
    std::int64_t _exponent = 0;
};

double Finite(double value) {
    constexpr double Max = std::numeric_limits<double>::max();
    // NaN is tested first because std::clamp would let it through.
    return std::isnan(value) ? 0 : std::clamp(value, -Max, Max);
}

int Sign(double value) {
    return (value > 0) - (value < 0);
}

} // namespace

LargeNumber::LargeNumber(double value) {
    // Zero, NaN and infinity fail this test too, and the other constructor settles them.
    if (std::abs(value) >= PlainMin && std::abs(value) < PlainMax)
        _value = value;
    else
        *this = LargeNumber(value, 0);
}

LargeNumber::LargeNumber(double mantissa, std::int64_t exponent) {
    mantissa = Finite(mantissa);
    // Returning here leaves the default value, 0.
    if (mantissa == 0 || exponent < -MaxExponent)
        return;

    Decimal decimal(mantissa);
    // The inner limit comes before the addition, so the sum cannot overflow. For (250, 200) the
    // text gives 2.5 and 2, so the total is 202 and the number is kept as 2.5 with scale 202.
    exponent = std::min(std::min(exponent, MaxExponent) + decimal.Exponent(), MaxExponent);
    if (exponent >= -PlainExponents && exponent < PlainExponents) {
        _value = decimal.WithExponent(exponent);
        if (std::abs(_value) < PlainMax)
            return;
        // It rounded up to the limit, and equal numbers must have one form.
        _value = Sign(_value);
        _scale = PlainExponents;
    } else {
        _value = decimal.Mantissa();
        _scale = exponent;
    }
}

LargeNumber::Parts LargeNumber::Split() const {
    if (!IsPlain())
        return {_value, _scale};
    Decimal decimal(_value);
    return {decimal.Mantissa(), decimal.Exponent()};
}

double LargeNumber::Mantissa() const {
    return Split().mantissa;
}

std::int64_t LargeNumber::Exponent() const {
    return Split().exponent;
}

double LargeNumber::ToDouble() const {
    if (IsPlain())
        return _value;
    if (std::abs(_scale) < std::numeric_limits<double>::max_exponent10)
        return Decimal(_value).WithExponent(_scale);
    // With a scale of 400 the power is infinite, and Finite turns the product into the largest
    // double of its sign.
    return Finite(_value * std::pow(10.0, static_cast<double>(_scale)));
}

float LargeNumber::ToFloat() const {
    constexpr double Max = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(ToDouble(), -Max, Max));
}

int LargeNumber::ToInt() const {
    return ClampTo<int>(ToDouble());
}

std::int64_t LargeNumber::ToInt64() const {
    return ClampTo<std::int64_t>(ToDouble());
}

std::string LargeNumber::ToString() const {
    const auto [mantissa, exponent] = Split();
    if (exponent >= 21 || exponent <= -7)
        return fmt::format("{}E{:+}", mantissa, exponent);
    std::array<char, 48> text;
    return {text.data(), std::to_chars(text.begin(), text.end(), _value, std::chars_format::fixed).ptr};
}

LargeNumber LargeNumber::Floor(LargeNumber value) {
    // A negative scale means a magnitude below 1e-150, so only the sign matters. A positive one
    // means at least 1e150, where the number is already whole.
    if (value._scale < 0)
        return value._value < 0 ? -1 : 0;
    return value.IsPlain() ? LargeNumber(std::floor(value._value)) : value;
}

LargeNumber LargeNumber::Ceiling(LargeNumber value) {
    // For 2.5 this is the floor of -2.5, which is -3, negated to 3.
    return -Floor(-value);
}

LargeNumber LargeNumber::Round(LargeNumber value) {
    return value._scale > 0 ? value : LargeNumber(std::nearbyint(value.ToDouble()));
}

LargeNumber LargeNumber::Pow(LargeNumber base, double power) {
    if (base.IsPlain()) {
        const double result = std::pow(base._value, power);
        // Overflow and underflow fall through to the logarithm below. NaN stays here and becomes
        // 0, and so does a zero base, which has no logarithm.
        if (std::isnormal(result) || std::isnan(result) || base._value == 0)
            return LargeNumber(result);
    }
    const auto [mantissa, exponent] = base.Split();
    const double sign = std::pow(Sign(mantissa), power);
    // 10 to the power 400 gives a logarithm of 400, hence mantissa 1 and exponent 400. Finite
    // matters for an infinite power, where subtracting the whole part would otherwise give NaN.
    const double logarithm = Finite((std::log10(std::abs(mantissa)) + static_cast<double>(exponent)) * power);
    const double whole = std::floor(logarithm);
    return {sign * std::pow(10.0, logarithm - whole), ClampTo<std::int64_t>(whole)};
}

LargeNumber operator+(LargeNumber a, LargeNumber b) {
    if (a.IsPlain() && b.IsPlain())
        return LargeNumber(a._value + b._value);
    // The larger magnitude goes first, so that the gap between two nonzero numbers is not
    // negative.
    if (LargeNumber::Abs(a) < LargeNumber::Abs(b))
        std::swap(a, b);
    const LargeNumber::Parts large = a.Split(), small = b.Split();
    const std::int64_t gap = large.exponent - small.exponent;
    // Past 17 digits the smaller number is lost in rounding anyway. Zero needs its own test
    // because it splits to exponent 0: 1e-400 + 0 would have a gap of -400 and divide 0 by 0.
    if (b == 0 || gap > DoubleDigits)
        return a;
    // For 1e200 + 5e198 the gap is 2, and 1 + 5 / 100 gives 1.05 with exponent 200.
    return {large.mantissa + small.mantissa / std::pow(10.0, static_cast<double>(gap)), large.exponent};
}

LargeNumber operator*(LargeNumber a, LargeNumber b) {
    if (a.IsPlain() && b.IsPlain())
        return LargeNumber(a._value * b._value);
    return {a._value * b._value, a._scale + b._scale};
}

LargeNumber operator/(LargeNumber a, LargeNumber b) {
    if (b == 0)
        return {static_cast<double>(Sign(a._value)), MaxExponent};
    if (a.IsPlain() && b.IsPlain())
        return LargeNumber(a._value / b._value);
    return {a._value / b._value, a._scale - b._scale};
}

LargeNumber LargeNumber::operator-() const {
    LargeNumber negated = *this;
    // Unlike a sign flip, this leaves zero positive.
    negated._value = 0 - _value;
    return negated;
}

std::strong_ordering LargeNumber::operator<=>(const LargeNumber& other) const {
    const int sign = Sign(_value);
    if (_scale == other._scale || sign != Sign(other._value))
        return Sign(_value - other._value) <=> 0;
    // With equal signs the larger scale is farther from zero, which means greater for positive
    // numbers and less for negative ones.
    return sign > 0 ? _scale <=> other._scale : other._scale <=> _scale;
}

} // namespace Velkor
