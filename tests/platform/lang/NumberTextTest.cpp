/*
 * Fixes the exact text NumberText produces for doubles, floats and integers, and what it accepts
 * when reading them. Formatting is checked through tables of value, format and expected text.
 * Parsing is checked through TryParse, which reports failure by its result and leaves the output
 * alone, and through Parse, which throws with a fixed message. A round-trip test joins the two
 * directions, and the last test covers format letters that are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "platform/lang/Exceptions.h"
#include "platform/lang/NumberText.h"
#include "platform/lang/OverflowException.h"
#include "tests/platform/lang/ExpectThrowMessage.h"
#include "tests/platform/lang/ProcessLocale.h"

using lang::NumberText;

namespace {

// Every table runs under the C locale and under a comma-decimal one: number text must not move.
class NumberTextUnderLocale : public UnderProcessLocale {};
LANG_TEST_UNDER_LOCALES(NumberTextUnderLocale);

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST_P(NumberTextUnderLocale, DoubleTextIsTheOriginalRuntimes) {
    const double inf = std::numeric_limits<double>::infinity();
    // In custom patterns each comma after the last digit place divides by 1000: "0,," turns
    // 1234567890 into 1234.56789 and then 1235. A percent sign multiplies by 100, so 0.1234
    // becomes 12.34 and prints as 12.3%. A second section replaces the minus sign, so -5 prints as
    // (5). Without one, a negative value that rounds to zero still keeps its sign, as -0.001 does.
    const DoubleCase cases[] = {
        // Shortest round-trip text; exponent once the point would sit past 17 digits or 4 zeros.
        {0.1, "", "0.1"},
        {1.0 / 3, "", "0.3333333333333333"},
        {-60, "", "-60"},
        {1234.5, "", "1234.5"},
        {1e16, "", "10000000000000000"},
        {1e17, "", "1E+17"},
        {1e20, "", "1E+20"},
        {123456789012345680.0, "", "1.2345678901234568E+17"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-0.0, "", "-0"},
        {5e-324, "", "5E-324"},
        {1.7976931348623157e308, "", "1.7976931348623157E+308"},
        {std::nan(""), "", "NaN"},
        {inf, "", "Infinity"},
        {-inf, "F2", "-Infinity"},
        {0.1, "R", "0.1"},
        {static_cast<double>(0.1f), "R", "0.10000000149011612"},
        // "G17" and "Gn": the exact value rounded half to even at n significant digits.
        {0.1, "G17", "0.10000000000000001"},
        {1.0 / 3, "G17", "0.33333333333333331"},
        {100, "G17", "100"},
        {0.5, "G17", "0.5"},
        {1e20, "G17", "1E+20"},
        {1234.5, "G4", "1234"},
        {1235.5, "G4", "1236"},
        {12345, "G3", "1.23E+04"},
        {12345, "g3", "1.23e+04"},
        {0.000123456, "G3", "0.000123"},
        {0.1, "G", "0.1"},
        // "F": the exact value rounded half away from zero at the last shown decimal.
        {1.5, "F0", "2"},
        {2.5, "F0", "3"},
        {0.5, "F0", "1"},
        {-2.5, "F0", "-3"},
        {0.4, "F0", "0"},
        {-0.4, "F0", "-0"},
        {0.05, "F1", "0.1"},    // stored just above 0.05
        {0.15, "F1", "0.1"},    // stored just below 0.15
        {0.25, "F1", "0.3"},    // exact tie
        {0.35, "F1", "0.3"},    // stored just below 0.35
        {0.125, "F2", "0.13"},  // exact tie
        {1.005, "F2", "1.00"},  // stored below the half
        {2.675, "F2", "2.67"},
        {99.995, "F2", "100.00"},
        {123.456, "F", "123.46"},
        {0.0, "F2", "0.00"},
        {-0.001, "F2", "-0.00"},
        {1e21, "F0", "1000000000000000000000"},
        {3.14159, "F4", "3.1416"},
        // "N": as "F" with groups of three.
        {1234567.891, "N2", "1,234,567.89"},
        {-1234.5, "N1", "-1,234.5"},
        {1234.5, "N", "1,234.50"},
        {999.995, "N2", "1,000.00"},
        {1e6, "N0", "1,000,000"},
        {0.5, "N0", "1"},
        {12.345, "N2", "12.35"},
        // Custom: 15 significant digits first, then half away from zero at the pattern's last digit.
        {1.2345, "0.##", "1.23"},
        {1.0, "0.##", "1"},
        {1.5, "0.##", "1.5"},
        {1.005, "0.##", "1.01"},  // 15 digits read 1.00500000000000
        {1234.5678, "0.##", "1234.57"},
        {0.001, "0.##", "0"},
        {-0.001, "0.##", "-0"},
        {1234567, "#,0", "1,234,567"},
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567890, "0,,", "1235"},
        {0.1234, "0.0%", "12.3%"},
        {12345.678, "0.00E+00", "1.23E+04"},
        {0.000123, "0.0e0", "1.2e-4"},
        {-5, "0;(0)", "(5)"},
        {5, "0;(0)", "5"},
        {0, "0;(0);'zero'", "zero"},
        {0.004, "0.00;(0.00);nil", "nil"},  // rounds to zero: the zero section takes over
        {3.14159, "00.00", "03.14"},
        {42, "'Score: '0", "Score: 42"},
        {5, "\\#0", "#5"},
        {0, "#", ""},
        {-12.5, "0", "-13"},
    };
    for (const auto& c : cases) {
        // This text only labels a failure. std::to_string can follow the process locale and can
        // show a tiny value as 0.000000, so it takes no part in the check.
        SCOPED_TRACE(std::string("value ") + std::to_string(c.value) + " format \"" + c.format + "\"");
        EXPECT_EQ(NumberText::ToString(c.value, c.format), c.expected);
    }
}

// value has to stay a float: widened to double, 0.1f would print as 0.10000000149011612, as the
// double table shows.
struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

// Floats follow the same rules with smaller limits: the exponent form is already used at 1e9,
// where a double stays plain up to 1e16, and custom patterns start from 7 digits instead of 15.
// That is why 1.005f gives 1.00 under "F2" but 1.01 under "0.##".
TEST_P(NumberTextUnderLocale, FloatTextIsTheOriginalRuntimes) {
    const FloatCase cases[] = {
        {0.1f, "", "0.1"},
        {0.3f, "", "0.3"},
        {16777216.0f, "", "16777216"},
        {1e9f, "", "1E+09"},
        {1e-5f, "", "1E-05"},
        {3.4028235e38f, "", "3.4028235E+38"},
        {-0.0f, "", "-0"},
        {0.1f, "G9", "0.100000001"},
        {1.15f, "F1", "1.1"},    // stored as 1.1499999761...
        {12.45f, "F1", "12.4"},  // stored as 12.4499998...
        {12.25f, "F1", "12.3"},  // exact tie
        {1.005f, "F2", "1.00"},
        {1.005f, "0.##", "1.01"},  // 7 digits read 1.005000
        {1.234f, "0.##", "1.23"},
        {123.5f, "F0", "124"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("value ") + std::to_string(c.value) + " format \"" + c.format + "\"");
        EXPECT_EQ(NumberText::ToString(c.value, c.format), c.expected);
    }
    EXPECT_EQ(NumberText::ToString(0.1f), "0.1");
}

TEST_P(NumberTextUnderLocale, IntegerTextIsTheOriginalRuntimes) {
    // Holds finished text instead of a value, because each row calls ToString with its own integer
    // type and a shared value field would convert them all to one.
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Hexadecimal width follows the type, two digits a byte: -1 gives four Fs as int16_t, eight as
    // int and sixteen as int64_t. The number in "D2" counts digits without the sign, so -5 becomes
    // -05. "G5" rounds 123456 to 1.2346E+05, and "0," scales 15 to 0.015, which prints as 0.
    const Case cases[] = {
        {NumberText::ToString(0), "0"},
        {NumberText::ToString(-5, "D2"), "-05"},
        {NumberText::ToString(7, "D3"), "007"},
        {NumberText::ToString(1234, "D2"), "1234"},
        {NumberText::ToString(255, "X2"), "FF"},
        {NumberText::ToString(255, "x4"), "00ff"},
        {NumberText::ToString(10, "X"), "A"},
        {NumberText::ToString(-1, "X"), "FFFFFFFF"},
        {NumberText::ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF"},
        {NumberText::ToString(int16_t{-1}, "X"), "FFFF"},
        {NumberText::ToString(int8_t{-128}, "X"), "80"},
        {NumberText::ToString(uint8_t{200}), "200"},
        {NumberText::ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {NumberText::ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {NumberText::ToString(1234567, "N0"), "1,234,567"},
        {NumberText::ToString(-1234567, "N2"), "-1,234,567.00"},
        {NumberText::ToString(5, "F2"), "5.00"},
        {NumberText::ToString(123456, "G5"), "1.2346E+05"},
        {NumberText::ToString(123456, "G"), "123456"},
        {NumberText::ToString(-1234, "#,0"), "-1,234"},
        {NumberText::ToString(1234, "0.##"), "1234"},
        {NumberText::ToString(15, "0,"), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST_P(NumberTextUnderLocale, ShortestAndG17TextReadBackToTheSameDouble) {
    // The fixed seed gives the same sequence on each run, so a failing value comes up again.
    std::mt19937_64 random(20260101);
    for (int i = 0; i < 2000; ++i) {
        // Random bit patterns, not random numbers in a range, spread the values over the whole
        // exponent range and both signs.
        uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // Patterns with all exponent bits set are infinities or NaNs; a NaN's exact bits cannot be
        // recovered from its text.
        if (!std::isfinite(value)) continue;
        for (const char* format : {"", "G17", "R"}) {
            const std::string text = NumberText::ToString(value, format);
            SCOPED_TRACE(text);
            double back = 0;
            ASSERT_TRUE(NumberText::TryParse(text, back));
            // Comparing bytes is stricter than ==, which would accept 0 for -0.
            EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0);
        }
    }
}

TEST_P(NumberTextUnderLocale, ParsesFloatingTextInvariantly) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double expected;
    };
    // Values out of range are not errors here: 1e400 becomes infinity and 1e-400 becomes 0,
    // whereas integer parsing fails on overflow.
    const Case good[] = {
        {"0.1", 0.1},
        {" 1,234.5 ", 1234.5},
        {"1,5", 15},  // ',' groups digits, whatever the process locale says
        {"-.5", -0.5},
        {"5.", 5},
        {"+7", 7},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5e-3", 0.0025},
        {"0.10000000000000001", 0.1},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0},
        {"Infinity", inf},
        {"-infinity", -inf},
        {"+Infinity", inf},
    };
    for (const auto& c : good) {
        SCOPED_TRACE(c.text);
        // No row expects -42, so a TryParse that returned true without storing anything would be
        // caught.
        double value = -42;
        ASSERT_TRUE(NumberText::TryParse(c.text, value));
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(NumberText::Parse<double>(c.text), c.expected);
    }
    double negativeZero = 1;
    ASSERT_TRUE(NumberText::TryParse("-0", negativeZero));
    // -0 == 0 holds, so the table's equality check could not see a lost sign. NaN, tested next,
    // equals nothing and needs its own check as well.
    EXPECT_TRUE(std::signbit(negativeZero));
    double nan = 0;
    ASSERT_TRUE(NumberText::TryParse(" NaN", nan));
    EXPECT_TRUE(std::isnan(nan));

    // Commas are accepted only after a digit and before the point, so ",5" and "1.5,5" fail
    // although "1,234.5" parses. An exponent needs digits before and after its letter, and
    // infinity must be spelled out.
    for (const char* bad :
         {"", " ", ".", "1e", "e5", ",5", "0x10", "1.5.5", "+-1", "1 000", "1.5,5", "Inf", "1f"}) {
        SCOPED_TRACE(bad);
        double value = -42;
        EXPECT_FALSE(NumberText::TryParse(bad, value));
        EXPECT_EQ(value, -42) << "a failed parse leaves the result alone";
        ExpectThrowMessage<lang::FormatException>([&] { NumberText::Parse<double>(bad); },
                                                  "Input string was not in a correct format.");
    }

    // Floats are rounded once, from the text, not through a double.
    float f = 0;
    ASSERT_TRUE(NumberText::TryParse("0.1", f));
    EXPECT_EQ(f, 0.1f);
    // 16777217 lies halfway between the floats 16777216 and 16777218, and the tie goes to the even
    // one.
    ASSERT_TRUE(NumberText::TryParse("16777217", f));
    EXPECT_EQ(f, 16777216.0f);
    // The text is just above the midpoint between 1 and the next float. A double would drop the
    // final 1 and land on the midpoint, which then rounds to 1; reading the text directly gives
    // the upper float.
    ASSERT_TRUE(NumberText::TryParse("1.00000005960464477539062500001", f));
    EXPECT_EQ(f, 1.00000011920928955078125f);
    ASSERT_TRUE(NumberText::TryParse("1e39", f));
    EXPECT_EQ(f, std::numeric_limits<float>::infinity());
}

// Integer text may have surrounding spaces and one leading sign, but no comma, point or exponent.
// Well-formed text that does not fit is told apart from malformed text by the exception type.
TEST_P(NumberTextUnderLocale, ParsesIntegerTextAndNamesTheTypeOnOverflow) {
    EXPECT_EQ(NumberText::Parse<int>(" 42 "), 42);
    EXPECT_EQ(NumberText::Parse<int>("+7"), 7);
    EXPECT_EQ(NumberText::Parse<int>("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(NumberText::Parse<int64_t>("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(NumberText::Parse<int64_t>("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(NumberText::Parse<uint16_t>("65535"), 65535);
    // A minus sign is allowed for unsigned types as long as the value is zero; "-1" is reported
    // below as an overflow, not as a format error.
    EXPECT_EQ(NumberText::Parse<unsigned>("-0"), 0u);
    EXPECT_EQ(NumberText::Parse<uint64_t>("18446744073709551615"), std::numeric_limits<uint64_t>::max());

    struct Overflow {
        // Wrapped in a function because each row parses a different type, and the message must
        // name that type.
        std::function<void()> parse;
        const char* message;
    };
    // Most rows are one step past a limit, such as 2147483648 for int. The int64_t row has twenty
    // digits and would not fit uint64_t either.
    const Overflow overflows[] = {
        {[] { NumberText::Parse<int>("2147483648"); },
         "Value was either too large or too small for an Int32."},
        {[] { NumberText::Parse<int>("-2147483649"); },
         "Value was either too large or too small for an Int32."},
        {[] { NumberText::Parse<uint16_t>("65536"); },
         "Value was either too large or too small for a UInt16."},
        {[] { NumberText::Parse<uint16_t>("-1"); }, "Value was either too large or too small for a UInt16."},
        {[] { NumberText::Parse<int64_t>("99999999999999999999"); },
         "Value was either too large or too small for an Int64."},
        {[] { NumberText::Parse<uint8_t>("256"); },
         "Value was either too large or too small for an unsigned byte."},
        {[] { NumberText::Parse<int8_t>("-129"); },
         "Value was either too large or too small for a signed byte."},
    };
    for (const auto& c : overflows) {
        SCOPED_TRACE(c.message);
        ExpectThrowMessage<lang::OverflowException>(c.parse, c.message);
    }

    for (const char* bad : {"", "  ", "1.0", "12a", "1,000", "- 1", "0x1F", "1e3"}) {
        SCOPED_TRACE(bad);
        int value = -42;
        EXPECT_FALSE(NumberText::TryParse(bad, value));
        EXPECT_EQ(value, -42);
        EXPECT_THROW(NumberText::Parse<int>(bad), lang::FormatException);
    }
    int value = 0;
    // TryParse reports overflow by returning false, where Parse would throw OverflowException.
    EXPECT_FALSE(NumberText::TryParse("99999999999999999999", value));
}

// A letter with an optional number is read as a standard format, so an unsupported one throws and
// is not printed as literal pattern text. Support depends on the type: "D2" and "X" work for
// integers but fail for 1.5, while "R" works for doubles but fails for 15.
TEST(NumberText, StandardFormatsNotTakenThrow) {
    for (const char* format : {"Q", "C2", "E", "P1", "D2", "X"}) {
        SCOPED_TRACE(format);
        ExpectThrowMessage<lang::FormatException>([&] { NumberText::ToString(1.5, format); },
                                                  "Format specifier was invalid.");
    }
    EXPECT_THROW(NumberText::ToString(15, "R"), lang::FormatException);
    EXPECT_THROW(NumberText::ToString(15, "E2"), lang::FormatException);
}

}  // namespace
