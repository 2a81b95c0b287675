/*
 * Checks the rounding helpers against small tables: first the two half-way rules, then conversion
 * to int, then rounding at a given number of decimals. The rows centre on exact ties, near-ties
 * and values too big for the target. Inputs of type float are checked as well, since a tie in
 * float need not be one in double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Rounding.h"
#include "tests/platform/lang/ExpectThrowMessage.h"

namespace {

TEST(Rounding, HalvesGoToEvenOrAwayFromZeroAsNamed) {
    struct Case {
        double value;
        double toEven;
        double awayFromZero;
    };
    // 2.5 is an exact tie, so it gives 2 to even and 3 away from zero, while 2.4999999999999996
    // lies just below the tie and gives 2 both ways. EXPECT_EQ treats -0.0 and 0.0 as equal, so
    // the sign of a zero result is not pinned.
    const Case cases[] = {
        {0.5, 0, 1},
        {1.5, 2, 2},
        {2.5, 2, 3},
        {-0.5, -0.0, -1},
        {-2.5, -2, -3},
        {-3.5, -4, -4},
        {2.4999999999999996, 2, 2},
        {2.6, 3, 3},
        {1e300, 1e300, 1e300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(lang::RoundHalfToEven(c.value), c.toEven);
        EXPECT_EQ(lang::RoundHalfAwayFromZero(c.value), c.awayFromZero);
        // Halves such as 2.5 are exact in float and go on to the float checks; 2.6 changes in the
        // conversion and is skipped.
        const float f = static_cast<float>(c.value);
        if (static_cast<double>(f) != c.value) continue;  // no float holds this value
        EXPECT_EQ(lang::RoundHalfToEven(f), static_cast<float>(c.toEven));
        EXPECT_EQ(lang::RoundHalfAwayFromZero(f), static_cast<float>(c.awayFromZero));
    }
}

TEST(Rounding, RoundToIntIsHalfToEvenAndSaturates) {
    struct Case {
        double value;
        int expected;
    };
    // 463.0 / 160 is 2.89375, so it gives 3. Values outside int clamp to the nearer limit, and NaN
    // gives 0.
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-2.5, -2},
        {463.0 / 160, 3},
        {2147483647.4, 2147483647},
        {1e10, std::numeric_limits<int>::max()},
        {-1e10, std::numeric_limits<int>::min()},
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(lang::RoundToInt(c.value), c.expected);
    }
    EXPECT_EQ(lang::RoundToInt(2.5f), 2);
    EXPECT_EQ(lang::RoundToInt(3.5f), 4);
}

TEST(Rounding, RoundToDigitsScalesThenRoundsHalfToEven) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    // 1.005 is stored slightly below its decimal text, so scaling gives just under 100.5 and the
    // result is 1.0.
    const Case cases[] = {
        {0.125, 2, 0.12},                            // 12.5 is a tie
        {0.135, 2, 0.14},         {2.675, 2, 2.68},  // 267.49999999999997 scales to 267.5 exactly
        {1.005, 2, 1.0},          {1.0 / 60, 2, 0.02},   {-2.5, 0, -2},
        {1234.5678, 3, 1234.568}, {1e17 + 0.0, 2, 1e17},  // too large to scale: unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(lang::RoundToDigits(c.value, c.digits), c.expected);
    }
    EXPECT_EQ(lang::RoundToDigits(2.345f, 2), 2.34f);  // 234.5 in float is a tie
    EXPECT_EQ(lang::RoundToDigits(1.99499f, 2), 1.99f);
    ExpectThrowMessage<lang::ArgumentOutOfRangeException>(
        [] { lang::RoundToDigits(1.0, 16); },
        "Rounding digits must be between 0 and 15, inclusive. (Parameter 'digits')");
    // The digit limit depends on the type: 7 is already refused for float, while double is refused
    // at 16.
    EXPECT_THROW(lang::RoundToDigits(1.0f, 7), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(lang::RoundToDigits(1.0, -1), lang::ArgumentOutOfRangeException);
}

}  // namespace
