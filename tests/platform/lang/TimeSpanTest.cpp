/*
 * Checks text output, sign handling, construction and arithmetic of TimeSpan against literal
 * expected values. Most checks run from tables of cases, where a scoped trace names the failing
 * row, and error paths go through ExpectThrowMessage, which takes both the exception type and the
 * exact message. The tests share no state, so they can run in any order. A tick is 100 ns, which
 * makes 10,000 ticks a millisecond and 10,000,000 a second; the expected tick counts follow from
 * that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/lang/Exceptions.h"
#include "platform/lang/OverflowException.h"
#include "platform/lang/TimeSpan.h"
#include "tests/platform/lang/ExpectThrowMessage.h"

using lang::TimeSpan;

namespace {

TEST(TimeSpan, WritesTheOriginalTextForms) {
    // One day, 2 h, 3 min, 4 s and 500 ms: each component differs, so a format that picks the
    // wrong field shows up in the text.
    const TimeSpan span(1, 2, 3, 4, 500);
    struct Case {
        TimeSpan value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {TimeSpan(), "", "00:00:00"},
        {TimeSpan(0, 0, 5), "c", "00:00:05"},
        {span, "c", "1.02:03:04.5000000"},
        {-TimeSpan(1, 2, 3, 4), "c", "-1.02:03:04"},
        {TimeSpan(1), "c", "00:00:00.0000001"},
        {TimeSpan(-1), "c", "-00:00:00.0000001"},
        {TimeSpan::MaxValue(), "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "c", "-10675199.02:48:05.4775808"},
        {span, "g", "1:2:03:04.5"},
        {TimeSpan(0, 0, 5), "g", "0:00:05"},
        {-TimeSpan(0, 3, 0, 0, 250), "g", "-3:00:00.25"},
        {span, "G", "1:02:03:04.5000000"},
        {TimeSpan(0, 0, 5), "G", "0:00:00:05.0000000"},
        {span, "hh\\:mm\\:ss", "02:03:04"},
        {span, "d\\.hh", "1.02"},
        {span, "dddd", "0001"},
        {span, "mm':'ss", "03:04"},
        {span, "%h", "2"},
        {span, "fff", "500"},
        {span, "FF", "5"},
        {TimeSpan(1, 0, 0), "'x'FF'y'", "xy"},
        {-span, "hh\\:mm", "02:03"},  // custom fields carry no sign
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.value.ToString(c.format), c.expected);
    }
    EXPECT_EQ(span.ToString(), "1.02:03:04.5000000");
    // A lone letter is read as the name of a standard format, so "h" fails here while "%h" in the
    // table gives "2". The others break custom format rules: an unescaped colon, too many repeats
    // of a field, an unclosed quote, or an escape or percent sign with nothing after it.
    for (const char* bad : {"hh:mm", "hhh", "h", "ffffffff", "ddddddddd", "'open", "\\", "%", "x"}) {
        SCOPED_TRACE(bad);
        ExpectThrowMessage<lang::FormatException>([&] { span.ToString(bad); },
                                                  "Input string was not in a correct format.");
    }
}

TEST(TimeSpan, ComponentsAndTotalsCarryTheSign) {
    // Negation reaches each component, so they add up to the negative total without a separate
    // sign.
    const TimeSpan negative = -TimeSpan(1, 2, 3, 4, 5);
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -5);
    const TimeSpan ninety(0, 1, 30, 0);
    EXPECT_DOUBLE_EQ(ninety.TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(ninety.TotalMinutes(), 90);
    EXPECT_DOUBLE_EQ(ninety.TotalSeconds(), 5400);
    EXPECT_DOUBLE_EQ(ninety.TotalMilliseconds(), 5'400'000);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    // 25 hours carry over into one day and one hour; Hours() is the remainder, not the total.
    EXPECT_EQ(TimeSpan(25, 0, 0).Days(), 1);
    EXPECT_EQ(TimeSpan(25, 0, 0).Hours(), 1);
}

TEST(TimeSpan, FactoriesCutToWholeTicks) {
    struct Case {
        TimeSpan actual;
        int64_t ticks;
    };
    // One millisecond is 10,000 ticks, so 0.00005 ms is 0.5 ticks and gives 0, and -0.00015 ms is
    // -1.5 ticks and gives -1. Rounding to nearest would give -2 for the latter.
    const Case cases[] = {
        {TimeSpan::FromSeconds(1.5), 15'000'000},
        {TimeSpan::FromMilliseconds(0.00005), 0},    // half a tick is cut away
        {TimeSpan::FromMilliseconds(-0.00015), -1},  // toward zero
        {TimeSpan::FromMinutes(-2.5), -1'500'000'000},
        {TimeSpan::FromHours(0.25), 9'000'000'000},
        {TimeSpan::FromDays(1), TimeSpan::TicksPerDay},
        {TimeSpan(0, 0, 0, 0, 1), TimeSpan::TicksPerMillisecond},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(c.actual.Ticks(), c.ticks);
    }
    const std::string tooLong = "TimeSpan overflowed because the duration is too long.";
    // The range ends near 10.7 million days, or about 9.2e11 seconds, so both values lie far
    // outside it.
    ExpectThrowMessage<lang::OverflowException>([] { TimeSpan::FromDays(1e10); }, tooLong);
    ExpectThrowMessage<lang::OverflowException>([] { TimeSpan::FromSeconds(-1e15); }, tooLong);
    ExpectThrowMessage<lang::ArgumentException>(
        [] { TimeSpan::FromSeconds(std::nan("")); },
        "TimeSpan does not accept floating point Not-a-Number values.");
    // The constructor reports the same text as the factories but with a different exception type.
    ExpectThrowMessage<lang::ArgumentOutOfRangeException>([] { TimeSpan(2147483647, 0, 0, 0, 0); }, tooLong);
}

// Multiplying and dividing by a double round to the nearest tick, unlike the factories, which
// truncate. A tie goes to the even neighbour: 2.5 ticks become 2, while 1.5 and 3.5 become 2 and
// 4.
TEST(TimeSpan, ArithmeticRoundsHalfToEvenAndReportsOverflow) {
    EXPECT_EQ(TimeSpan(3) * 0.5, TimeSpan(2));  // 1.5 ticks
    EXPECT_EQ(TimeSpan(5) * 0.5, TimeSpan(2));  // 2.5 ticks
    EXPECT_EQ(TimeSpan(7) / 2.0, TimeSpan(4));  // 3.5 ticks
    // Dividing a span by a span gives a plain ratio, here 90 minutes over 60.
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0) / TimeSpan(0, 1, 0, 0), 1.5);
    EXPECT_EQ(TimeSpan(0, 1, 0) + TimeSpan(0, 0, 30), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan(0, 1, 0) - TimeSpan(0, 2, 0), TimeSpan(0, -1, 0));
    EXPECT_EQ((-TimeSpan(0, 0, 5)).Duration(), TimeSpan(0, 0, 5));
    EXPECT_LT(TimeSpan(-1), TimeSpan::Zero());

    const std::string tooLong = "TimeSpan overflowed because the duration is too long.";
    ExpectThrowMessage<lang::OverflowException>([] { TimeSpan::MaxValue() + TimeSpan(1); }, tooLong);
    ExpectThrowMessage<lang::OverflowException>([] { TimeSpan::MinValue() - TimeSpan(1); }, tooLong);
    ExpectThrowMessage<lang::OverflowException>([] { TimeSpan::MaxValue() * 2.0; }, tooLong);
    // Regression: a result that rounds to 2^63 ticks, the double that stands for the largest tick count,
    // threw; the runtime gives MaxValue. Anything above still overflows.
    EXPECT_EQ(TimeSpan::MaxValue() * 1.0, TimeSpan::MaxValue());
    // 2^62 times 2 is exactly 2^63, one more than the largest tick count, and is clamped to it.
    EXPECT_EQ(TimeSpan(INT64_C(1) << 62) * 2.0, TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MaxValue() / 1.0, TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() * 1.0, TimeSpan::MinValue());
    // The product is about 4.6e11 ticks above 2^63, far more than the spacing of doubles there, so
    // it cannot round back to the limit.
    ExpectThrowMessage<lang::OverflowException>([] { TimeSpan(INT64_C(1) << 62) * 2.0000001; }, tooLong);
    // Floating-point division by zero yields infinity, which is reported as an overflow.
    ExpectThrowMessage<lang::OverflowException>([] { TimeSpan(1) / 0.0; }, tooLong);
    // The minimum is -2^63 ticks and its positive counterpart does not fit in 64 bits, so both
    // Negate and Duration must refuse it, each with its own message.
    ExpectThrowMessage<lang::OverflowException>(
        [] { TimeSpan::MinValue().Negate(); },
        "Negating the minimum value of a twos complement number is invalid.");
    ExpectThrowMessage<lang::OverflowException>([] { TimeSpan::MinValue().Duration(); },
                                                "The duration cannot be returned for TimeSpan.MinValue "
                                                "because the absolute value of TimeSpan.MinValue "
                                                "exceeds the value of TimeSpan.MaxValue.");
    ExpectThrowMessage<lang::ArgumentException>(
        [] { TimeSpan(1) * std::nan(""); },
        "TimeSpan does not accept floating point Not-a-Number values. (Parameter 'factor')");
}

}  // namespace
