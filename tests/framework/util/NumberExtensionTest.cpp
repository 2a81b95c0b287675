/*
 * Checks the helpers that turn numbers and time spans into short texts, and the numeric ones that
 * cut, clamp and test parity. Nearly all of it is table driven, with rows picked at the points
 * where the behaviour changes: thresholds, ties, signs and the limits of a type. The short number
 * format is also run under several process locales, and the same expected strings hold for each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/util/FloatExtension.h"
#include "framework/util/NumericExtension.h"
#include "framework/util/TimeSpanExtension.h"
#include "platform/lang/TimeSpan.h"
#include "tests/platform/lang/ProcessLocale.h"

namespace {

using framework::FloatExtension;
using framework::NumericExtension;
using framework::TimeSpanExtension;
using lang::TimeSpan;

// ---- short number format ------------------------------------------------------------------------

struct ShortCase {
    float value;
    bool isThreeDigits;
    std::string expected;
};

// Gives the parameterised tests a suite name of their own. The locale under test must not change
// the decimal point in the output.
class ShortFormatUnderLocale : public UnderProcessLocale {};

TEST_P(ShortFormatUnderLocale, ShortensWithSuffixes) {
    // Each division by 1000 moves one suffix on: K, M, B, T, then aa for 1e15, bb for 1e18, up to
    // ee for 1e27. The plain form keeps up to two decimals and drops trailing zeros. In the
    // three-digit form 55.5 and 100 keep one decimal, while 500.4 and 7.5 are rounded to whole
    // numbers.
    const std::vector<ShortCase> cases = {
        {0.0f, false, "0"},          {999.0f, false, "999"},
        {999.6f, false, "1000"},  // below 1000, so rounded without a suffix
        {999.4f, false, "999"},      {1000.0f, false, "1K"},
        {1234.0f, false, "1.23K"},   {1235.0f, false, "1.24K"},  // half away from zero at the second decimal
        {1500000.0f, false, "1.5M"}, {2e9f, false, "2B"},
        {3e12f, false, "3T"},        {4e15f, false, "4aa"},
        {5e27f, false, "5ee"},       {-5000.0f, false, "-5000"},  // negative values are below 1000
        {12345.0f, true, "12.3K"},   {123456.0f, true, "123K"},
        {5000.0f, true, "5K"},       {1000.0f, true, "1K"},    // reduced to 1: the two-decimal form
        {55.5f, true, "55.5"},       {100.0f, true, "100.0"},  // not above 100
        {500.4f, true, "500"},       {7.0f, true, "7"},
        {7.5f, true, "8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.isThreeDigits ? " three digits" : ""));
        EXPECT_EQ(FloatExtension::ToShortFormat(c.value, c.isThreeDigits), c.expected);
    }
}

// A TEST_P body runs only once its suite is instantiated, so without this line the table above
// would never be checked.
LANG_TEST_UNDER_LOCALES(ShortFormatUnderLocale);

TEST(FloatExtension, NonFiniteValuesPrintInsteadOfLooping) {
    // An infinity never drops below 1000 and NaN has no step: both must return at once.
    EXPECT_EQ(FloatExtension::ToShortFormat(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(FloatExtension::ToShortFormat(-std::numeric_limits<float>::infinity(), true), "-Infinity");
    EXPECT_EQ(FloatExtension::ToShortFormat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    // The largest float is about 3.4028e38, or 340.28 * 1e36. That takes twelve divisions by 1000,
    // and the twelfth suffix is hh.
    EXPECT_EQ(FloatExtension::ToShortFormat(std::numeric_limits<float>::max()), "340.28hh");
}

// ---- timers -------------------------------------------------------------------------------------

struct TimerCase {
    std::string name;
    TimeSpan span;
    // The first three texts use the clock parts, so whole days vanish: 25 hours show as 01.
    // `timer` adds the hours to the minutes, 60 + 3 = 63, but still without the days. `shortTime`
    // alone counts days as hours, so 3 days give 72.
    std::string hhmmss, hhmm, mmss, timer, shortTime;
};

TEST(TimeSpanExtension, TimerTexts) {
    // Fractions of a second are dropped, not rounded. For the negative span the first three texts
    // stop at zero, while the other two put a sign on each part: -60 - 2 gives -62 minutes.
    const std::vector<TimerCase> cases = {
        {"25:03:04", TimeSpan(1, 1, 3, 4), "01:03:04", "01:03", "03:04", "63:04", "25:03:04"},
        {"1:02:03", TimeSpan(1, 2, 3), "01:02:03", "01:02", "02:03", "62:03", "1:02:03"},
        {"5 s", TimeSpan(0, 0, 5), "00:00:05", "00:00", "00:05", "00:05", "0:00:05"},
        {"zero", TimeSpan::Zero(), "00:00:00", "00:00", "00:00", "00:00", "0:00:00"},
        {"half a second", TimeSpan::FromMilliseconds(500), "00:00:00", "00:00", "00:00", "00:00", "0:00:00"},
        {"negative", TimeSpan(0, -1, -2, -3), "00:00:00", "00:00", "00:00", "-62:-03", "-1:-02:-03"},
        {"3 days", TimeSpan(3, 0, 0, 0), "00:00:00", "00:00", "00:00", "00:00", "72:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeSpanExtension::ToHHMMSS(c.span), c.hhmmss);
        EXPECT_EQ(TimeSpanExtension::ToHHMM(c.span), c.hhmm);
        EXPECT_EQ(TimeSpanExtension::ToMMSS(c.span), c.mmss);
        EXPECT_EQ(TimeSpanExtension::ToTimerString(c.span), c.timer);
        EXPECT_EQ(TimeSpanExtension::ToShortTimeString(c.span), c.shortTime);
    }
}

// ---- numbers ------------------------------------------------------------------------------------

TEST(NumericExtension, CutTruncatesTowardZero) {
    struct Case {
        float value;
        int tail;
        float expected;
    };
    // The value is scaled by a power of ten, truncated to an integer and scaled back: 2.789
    // becomes 278.9, 278, then 2.78. Rounding down instead would turn -27.89 into -28 and give
    // -2.8. A negative tail cuts before the decimal point: 123.456 becomes 12.3, 12, then 120.
    const std::vector<Case> cases = {
        {2.789f, 2, 2.78f}, {-2.789f, 1, -2.7f},    {2.789f, 0, 2.0f},
        {0.999f, 2, 0.99f}, {123.456f, -1, 120.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.tail));
        EXPECT_FLOAT_EQ(NumericExtension::Cut(c.value, c.tail), c.expected);
    }
}

TEST(NumericExtension, CutSaturatesOutsideTheIntRange) {
    // 1e9 x 100 does not fit 32 bits: the scaled value saturates instead of wrapping or trapping.
    EXPECT_FLOAT_EQ(NumericExtension::Cut(1e9f, 2), 2147483647.0f / 100.0f);
    EXPECT_FLOAT_EQ(NumericExtension::Cut(-1e9f, 2), -2147483648.0f / 100.0f);
    EXPECT_FLOAT_EQ(NumericExtension::Cut(std::numeric_limits<float>::infinity(), 0), 2147483647.0f);
    // NaN has no nearest limit to saturate to, so it gives 0.
    EXPECT_EQ(NumericExtension::Cut(std::numeric_limits<float>::quiet_NaN(), 1), 0.0f);
}

TEST(NumericExtension, Clamp) {
    EXPECT_EQ(NumericExtension::Clamp(5, 0, 10), 5);
    EXPECT_EQ(NumericExtension::Clamp(-1, 0, 10), 0);
    EXPECT_EQ(NumericExtension::Clamp(11, 0, 10), 10);
    // Clamp works for any type with an ordering: "m" sorts after "f", so the upper bound is
    // returned.
    EXPECT_EQ(NumericExtension::Clamp(std::string("m"), std::string("a"), std::string("f")), "f");
    // min above max: below min gives min, anything else max.
    EXPECT_EQ(NumericExtension::Clamp(1, 5, 3), 5);
    EXPECT_EQ(NumericExtension::Clamp(5, 5, 3), 3);
    EXPECT_EQ(NumericExtension::Clamp(6, 5, 3), 3);
}

TEST(NumericExtension, Parity) {
    // In C++ -3 % 2 is -1, so a test for a remainder of exactly 1 would miss negative odd numbers.
    // The smallest int is included because its absolute value does not fit in an int.
    const std::vector<std::pair<int, bool>> cases = {
        {0, true}, {1, false}, {-3, false}, {-4, true}, {std::numeric_limits<int>::min(), true}};
    for (const auto& [value, even] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(NumericExtension::IsEven(value), even);
        EXPECT_EQ(NumericExtension::IsOdd(value), !even);
    }
}

}  // namespace
