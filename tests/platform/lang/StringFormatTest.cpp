/*
 * Checks lang::Format by comparing finished strings and thrown messages. The successful cases run
 * once for each locale the fixture is instantiated with, so output that followed the process
 * locale would show a decimal comma and fail. The malformed cases run once, outside the locale
 * fixture, and separate errors in the format text from an index that has no argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Guid.h"
#include "platform/lang/StringFormat.h"
#include "platform/lang/TimeSpan.h"
#include "tests/platform/lang/ExpectThrowMessage.h"
#include "tests/platform/lang/ProcessLocale.h"

namespace {

// The empty subclass gives this suite its own name, which the macro below needs to instantiate it
// for "C" and "de_DE.UTF-8".
class StringFormatUnderLocale : public UnderProcessLocale {};
LANG_TEST_UNDER_LOCALES(StringFormatUnderLocale);

// A user type whose only formatting hook is ToString() without a format parameter. The item
// {0:ignored} therefore still gives Score(3).
struct Score {
    int points;
    std::string ToString() const { return "Score(" + std::to_string(points) + ")"; }
};

TEST_P(StringFormatUnderLocale, FillsItemsAsTheOriginalRuntime) {
    const lang::DateTime date(2026, 1, 15, 11, 0, 0, lang::DateTimeKind::Utc);
    const lang::Guid guid = lang::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    const std::string name = "Ann";
    // A null C string must format as empty text, which the brackets in "Ann/view/[]" make visible.
    const char* none = nullptr;
    struct Case {
        std::string actual;
        const char* expected;
    };
    // The Format calls run while this array is built, inside the test body and so after SetUp has
    // switched the locale. Moving the table to a static or a namespace constant would take the
    // calls out of the locale under test. 12.25 is an exact tie and F1 gives 12.3, so fixed
    // formatting rounds this half away from zero. Width is a minimum: "wider" stays whole in a
    // field of 2.
    const Case cases[] = {
        {lang::Format("{0} of {1:F1}", 3, 12.25), "3 of 12.3"},
        {lang::Format("{0:F0}{1}", 123.5f, "K"), "124K"},
        {lang::Format("{0:F1}{1}", 12.345f, "K"), "12.3K"},
        {lang::Format("{0:0.##}{1}", 1.5f, "M"), "1.5M"},
        {lang::Format("{0:0.##}{1}", 1.234f, "K"), "1.23K"},
        {lang::Format("{0:N2}", 1234567.891), "1,234,567.89"},
        {lang::Format("{0}", 0.1), "0.1"},
        {lang::Format("{0}", 1e20), "1E+20"},
        {lang::Format("{0:G17}", 0.1), "0.10000000000000001"},
        {lang::Format("{0,5}|{1,-5}|", 42, "ab"), "   42|ab   |"},
        {lang::Format("{0,8:F2}|", 3.14159), "    3.14|"},
        {lang::Format("{0, 3 }|", 7), "  7|"},
        {lang::Format("{0,3}|", "\xC3\xA9"), "  \xC3\xA9|"},  // one character, two bytes
        // Regression: a character beyond U+FFFF counted one; the original's strings count it two.
        {lang::Format("{0,3}|", "\xF0\x9F\x98\x80"), " \xF0\x9F\x98\x80|"},
        {lang::Format("{0,-4}|", "a\xF0\x9F\x98\x80"), "a\xF0\x9F\x98\x80 |"},
        {lang::Format("{0,2}", "wider"), "wider"},
        {lang::Format("{{{0}}}", 7), "{7}"},
        {lang::Format("{{0}}"), "{0}"},
        {lang::Format("{0}-{0}", "x"), "x-x"},
        {lang::Format("{0:D2}:{1:D2}:{2:D2}", 1, 2, 3), "01:02:03"},
        {lang::Format("{0}:{1:D2}:{2:D2}", 49, 5, 9), "49:05:09"},
        {lang::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", 255, 128, 0, 255), "#FF8000FF"},
        {lang::Format("{0} {1}", true, false), "True False"},
        {lang::Format("{0}{1}", 'x', 'y'), "xy"},
        {lang::Format("{0}/{1}/[{2}]", name, std::string_view("view"), none), "Ann/view/[]"},
        {lang::Format("{0:yyyy-MM-ddTHH:mm:ssZ}", date), "2026-01-15T11:00:00Z"},
        {lang::Format("{0}", date), "01/15/2026 11:00:00"},
        {lang::Format("{0}", lang::TimeSpan(1, 2, 3, 4, 500)), "1.02:03:04.5000000"},
        {lang::Format("{0:N}", guid), "0f8fad5bd9cb469fa16570867728950e"},
        {lang::Format("{0}", guid), "0f8fad5b-d9cb-469f-a165-70867728950e"},
        {lang::Format("{0:ignored}", Score{3}), "Score(3)"},
        {lang::Format("no items"), "no items"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(StringFormat, MalformedFormatsThrowTheOriginalMessages) {
    const char* badFormat = "Input string was not in a correct format.";
    const char* badIndex =
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
        "list.";
    struct Case {
        const char* format;
        const char* message;
    };
    // Two arguments are passed, so {2} is the first index out of range. {1000000} has no argument
    // either, yet it must report a bad format, as does a width of 1000000: numbers that large are
    // refused as text before the argument list matters. In {0}{2} the valid first item does not
    // hide the second one's error.
    const Case cases[] = {
        {"{0", badFormat},        {"{", badFormat},           {"}", badFormat},     {"abc}", badFormat},
        {"{a}", badFormat},       {"{ 0}", badFormat},        {"{-1}", badFormat},  {"{0,}", badFormat},
        {"{0,x}", badFormat},     {"{0:F1", badFormat},       {"{0:{}", badFormat}, {"{0 1}", badFormat},
        {"{1000000}", badFormat}, {"{0,1000000}", badFormat}, {"{2}", badIndex},    {"{0}{2}", badIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        ExpectThrowMessage<lang::FormatException>([&] { lang::Format(c.format, 1, 2); }, c.message);
    }
    // With no arguments even index 0 is out of range, and with one argument index 1 is.
    ExpectThrowMessage<lang::FormatException>([] { lang::Format("{0}"); }, badIndex);
    ExpectThrowMessage<lang::FormatException>([] { lang::Format("{1}", 1); }, badIndex);
    // A bad item format reaches the caller from the argument's own formatting.
    ExpectThrowMessage<lang::FormatException>([] { lang::Format("{0:Q}", 1.5); },
                                              "Format specifier was invalid.");
}

}  // namespace
