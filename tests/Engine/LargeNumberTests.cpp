/*
 * Tests numbers kept as a mantissa and a power of ten, whose range goes far beyond that of a
 * double. The first tests demand exact whole numbers in arithmetic and through JSON. Later ones
 * cover the normal form, rounding, huge and tiny values, and the limits at which results are
 * clamped. The last checks the text patterns that display such numbers beside ordinary ones.
 */
#include "Engine/Core/LargeNumber.h"
#include "Engine/Core/NumberFormat.h"
#include "Engine/Data/LargeNumberCodec.h"

namespace Velkor {

TEST(LargeNumber, KeepsEveryWholeNumberToAMillionExact) {
    LargeNumber sum;
    for (std::int64_t n = 1; n <= 1'000'000; ++n) {
        // The sum is worked out first, then stored, and the old value handed back, so previous is
        // n - 1 and sum is n.
        const LargeNumber previous = std::exchange(sum, sum + 1);
        const LargeNumber rebuilt(sum.Mantissa(), sum.Exponent());
        // Floor exposes the slightest loss in rebuilding: a 113 that came back as 112.999 would
        // turn into 112.
        if (LargeNumber::Floor(rebuilt).ToInt64() != n || (sum * n).ToInt64() != n * n || sum * 7 / 7 != n ||
            !(previous < sum))
            FAIL() << n;
    }
    // 2^53 - 1: up to here a double still tells each whole number from its neighbours.
    const LargeNumber top = (std::int64_t{1} << 53) - 1;
    EXPECT_EQ((top - 1 + 1).ToString(), "9007199254740991");
    EXPECT_TRUE(top - 1 < top);
}

TEST(LargeNumber, SurvivesJson) {
    const auto reread = [](LargeNumber value) { return ParseJson<LargeNumber>(ToJson(value).ToText(), "test"); };
    for (std::int64_t n = 0; n <= 1'000'000; ++n)
        if (reread(n) != n)
            FAIL() << n;
    // Goes down from 2^53 by ones for 999 steps, then in strides of 8,000,000,000,001, so the last
    // number tried is still above 10^15.
    for (std::int64_t n = std::int64_t{1} << 53, step = 0; step < 2000; n -= ++step < 1000 ? 1 : 8'000'000'000'001)
        ASSERT_EQ(reread(n).ToInt64(), n);
    EXPECT_EQ(ToJson(LargeNumber(1.5, 400)).ToText(), R"({"Mantissa":1.5,"Exponent":400})");
    for (const char* text : {"113", "\"113\"", R"({"mantissa": 1130, "exponent": -1})"})
        EXPECT_EQ(ParseJson<LargeNumber>(text, "test").ToDouble(), 113) << text;
    EXPECT_THROW(ParseJson<LargeNumber>(R"({"Mantissa": "NaN"})", "test"), DataError);
}

TEST(LargeNumber, Normalises) {
    EXPECT_EQ(LargeNumber(1.13, 2).ToDouble(), 113);
    // 1130 * 10^-1 is brought to 1.13 * 10^2, with one digit before the point.
    EXPECT_EQ(LargeNumber(1130, -1).Mantissa(), 1.13);
    EXPECT_EQ(LargeNumber(-0.05).Exponent(), -2);
    // Zero has a single form, with exponent 0, whatever exponent it was given.
    EXPECT_EQ(LargeNumber(0, 400).Exponent(), 0);
    EXPECT_EQ((-LargeNumber()).ToString(), "0");
    EXPECT_TRUE(LargeNumber(250, 400) == LargeNumber(2.5, 402));
    EXPECT_TRUE(LargeNumber(1e200) == LargeNumber(1, 200));
}

TEST(LargeNumber, RoundsHalvesToEven) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {5.5, 6}, {2.56, 3}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(LargeNumber::Round(LargeNumber(value)).ToInt(), rounded) << value;
    EXPECT_EQ(LargeNumber::Floor(LargeNumber(-2.5)).ToInt(), -3);
    // 10^-400 is 0 as a double, so a ceiling taken after a conversion would give 0 here.
    EXPECT_EQ(LargeNumber::Ceiling(LargeNumber(1, -400)).ToInt(), 1);
    EXPECT_EQ(LargeNumber::Pow(20, 3).ToDouble(), 8000);
}

TEST(LargeNumber, WorksPastTheLargestDouble) {
    const LargeNumber huge = LargeNumber(2e300) * LargeNumber(3e300);
    EXPECT_EQ(huge.ToString(), "6E+600");
    EXPECT_EQ((huge + huge).ToString(), "1.2E+601");
    // 6E+600 / 3E+598 = 2E+2, an ordinary int again although neither operand fits a double.
    EXPECT_EQ((huge / LargeNumber(3, 598)).ToInt(), 200);
    EXPECT_TRUE(huge + 1 == huge && huge - huge == 0);
    EXPECT_EQ(LargeNumber::Pow(10, 1000).ToString(), "1E+1000");
    EXPECT_NEAR(LargeNumber::Pow(-2, 2001).Mantissa(), -2.29626139, 1e-7);

    // Exponents alone do not give the order. Among negatives the larger exponent is the smaller
    // number, and zero, with exponent 0, lies between two numbers whose exponent is -400.
    const LargeNumber ascending[] = {-huge, -5, {-1, -400}, 0, {1, -400}, {1, -200}, 5, {1, 200}, huge, huge * 1.5};
    for (std::size_t i = 0; i < std::size(ascending); ++i)
        for (std::size_t j = 0; j < std::size(ascending); ++j)
            EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j) << i << " against " << j;
}

TEST(LargeNumber, ClampsWhatCannotBeHeld) {
    // The exponent is the largest possible, so adding two of them for the product would overflow.
    // The result has to stay at the top of the range and not wrap round to something tiny.
    const LargeNumber largest(9, std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(LargeNumber(std::nan("")) == 0);
    EXPECT_TRUE(LargeNumber(1, std::numeric_limits<std::int64_t>::min()) == 0);
    EXPECT_TRUE(LargeNumber(0) / 0 == 0);
    EXPECT_TRUE(LargeNumber::Pow(-8, 0.5) == 0);
    EXPECT_EQ((LargeNumber(-1) / 0).ToInt(), std::numeric_limits<int>::min());
    EXPECT_EQ((largest * largest).ToFloat(), std::numeric_limits<float>::max());
    EXPECT_LT(FormatFixed(largest, 2).size(), 40u);
}

TEST(NumberFormat, FillsPatterns) {
    // Rounding comes before grouping, so 999.999 gives 1,000.00, and a value that rounds to zero
    // loses its minus. D4 pads the digits without counting the sign. Placeholders that cannot be
    // filled stay in the text as they are.
    const std::pair<std::string, const char*> cases[] = {
        {FormatText("x{0:N2}", 1.5f), "x1.50"},
        {FormatText("{0:N0} {1:N2}", -1234567, 999.999), "-1,234,567 1,000.00"},
        {FormatText("{0:F0} {1:F1} {2:F2}", -0.2, 2, 12.345678), "0 2.0 12.35"},
        {FormatText("{1:D4}/{0:D4}/{2:D4}", 7, -42, 123456), "-0042/0007/123456"},
        {FormatText("+{0:0} {0:00.0}", 3.74f), "+4 03.7"},
        {FormatText("{0} {1} {2}", 0.1f, "a", std::string("b")), "0.1 a b"},
        {FormatText("{0} {1}", LargeNumber(1, 20), LargeNumber(-1.5, 21)), "100000000000000000000 -1.5E+21"},
        {FormatText("{0:F2}", LargeNumber(-1.23, 23)), "-123000000000000000000000.00"},
        {FormatText("{{{0}}}", 1), "{1}"},
        {FormatText("{1} {x} {0:Q} {-1} {} {0", 1), "{1} {x} {0:Q} {-1} {} {0"},
        {FormatText("{0}"), "{0}"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace Velkor
