/*
 * Checks the text helpers, mostly through tables of input and expected output: shortening numbers,
 * removing characters, changing case, replacing, parsing and searching. The parsing cases run
 * under several process locales, because their results must not depend on the decimal sign of the
 * machine. The others need no set-up and share no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/util/StringExtension.h"
#include "tests/platform/lang/ProcessLocale.h"

namespace {

using framework::StringExtension;

struct TextCase {
    std::string input;
    std::string expected;
};

// Three digits are cut for k and six for M. The first digit cut becomes a decimal only when it is
// not 0 and at most two digits stand before it: 12345 gives 12.3k, but 123456 gives 123k. Each run
// of digits is treated alone, so in "-12345.6789" the part after the point turns into 6.7k by
// itself.
TEST(StringExtension, ShortNumberFormCutsEveryDigitRun) {
    const std::vector<TextCase> cases = {
        {"999", "999"},
        {"1000", "1k"},
        {"1001", "1k"},  // the first removed digit is 0: no decimal
        {"1234", "1.2k"},
        {"1999", "1.9k"},  // cut, not rounded
        {"12345", "12.3k"},
        {"20500", "20.5k"},
        {"123456", "123k"},
        {"1234567", "1.2M"},
        {"12345678", "12.3M"},
        {"123456789", "123M"},
        {"1000000", "1M"},
        {"1234567890", "1234M"},  // nothing above M
        {"Score 15000 pts", "Score 15k pts"},
        {"1500/25000", "1.5k/25k"},
        {"-12345.6789", "-12.3k.6.7k"},  // sign and point only end runs
        {"", ""},
        {"no digits", "no digits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(StringExtension::GetShortNumberForm(c.input), c.expected);
    }
}

TEST(StringExtension, RemovesCharacters) {
    EXPECT_EQ(StringExtension::RemoveChars("a-b--c", '-'), "abc");
    EXPECT_EQ(StringExtension::RemoveCharsNewline("one\ntwo\n"), "onetwo");
    // Only the blank goes: tabs and other white space stay.
    EXPECT_EQ(StringExtension::RemoveCharsWhiteSpace(" a\tb c "), "a\tbc");
}

TEST(StringExtension, RemoveCharsControlKeepsLineFeedsAndMultiByteCharacters) {
    EXPECT_EQ(StringExtension::RemoveCharsControl("a\tb\r\nc\x01\x1f"), "ab\nc");
    // The bytes of "é" and "€" are negative as plain char; they are text, not control characters.
    EXPECT_EQ(StringExtension::RemoveCharsControl("caf\xc3\xa9 \xe2\x82\xac\t5"),
              "caf\xc3\xa9 \xe2\x82\xac"
              "5");
}

// Each capital after the first character gets its own underscore, so runs of capitals are not kept
// together: "ID2" becomes "i_d2". Digits get none.
TEST(StringExtension, PascalToSnakeCase) {
    const std::vector<TextCase> cases = {
        {"PascalCase", "pascal_case"},       {"HTTPServer", "h_t_t_p_server"},
        {"already_snake", "already_snake"},  {"A", "a"},
        {"levelID2Name", "level_i_d2_name"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(StringExtension::PascalToSnakeCase(c.input), c.expected);
    }
}

TEST(StringExtension, ReplaceLastOccurrence) {
    struct Case {
        std::string source, find, replace, expected;
    };
    // The match that starts last is the one replaced, even when matches overlap: in "aaa" the last
    // "aa" starts at index 1, which gives "ab". An empty search text leaves the source as it is.
    const std::vector<Case> cases = {
        {"a.b.c", ".", "/", "a.b/c"}, {"abcabc", "bc", "X", "abcaX"}, {"abc", "z", "X", "abc"},
        {"abc", "", "X", "abc"},      {"aaa", "aa", "b", "ab"},       {"", "a", "b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source + " / " + c.find);
        EXPECT_EQ(StringExtension::ReplaceLastOccurrence(c.source, c.find, c.replace), c.expected);
    }
}

// The localisation readers share this one; an empty search text once looped for ever.
TEST(StringExtension, ReplaceAll) {
    struct Case {
        std::string source, find, replace, expected;
    };
    // The scan goes from left to right and continues behind the inserted text. So "aaa" gives
    // "ba", and replacing "x" with "xx" ends after one step instead of finding its own output
    // again.
    const std::vector<Case> cases = {
        {"a.b.c", ".", "/", "a/b/c"},     {"aaa", "aa", "b", "ba"}, {"abc", "", "X", "abc"},
        {"a,b", ",", "\",\"", "a\",\"b"}, {"x", "x", "xx", "xx"},   {"", "a", "b", ""},
        {"[n][n]", "[n]", "\n", "\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source + " / " + c.find);
        EXPECT_EQ(StringExtension::ReplaceAll(c.source, c.find, c.replace), c.expected);
    }
}

class StringExtensionParsing : public UnderProcessLocale {};

TEST_P(StringExtensionParsing, ParsesInvariantNumbersOrGivesTheDefault) {
    EXPECT_FLOAT_EQ(StringExtension::ParseFloat("2.5"), 2.5f);
    // Blanks around the number and commas between groups of digits are accepted.
    EXPECT_FLOAT_EQ(StringExtension::ParseFloat(" -1,000.25 "), -1000.25f);
    EXPECT_FLOAT_EQ(StringExtension::ParseFloat("2,5x", 7.0f), 7.0f);
    EXPECT_FLOAT_EQ(StringExtension::ParseFloat("", 3.0f), 3.0f);

    EXPECT_EQ(StringExtension::ParseInt("-42"), -42);
    // Text that is not wholly an int gives the default; it is not cut to 2.
    EXPECT_EQ(StringExtension::ParseInt("2.5", 9), 9);
    EXPECT_EQ(StringExtension::ParseInt("2147483648", 9), 9);  // beyond the range

    EXPECT_EQ(StringExtension::ParseUShort("65535"), 65535);
    // Values outside 0 to 65535 give the default instead of wrapping round, which would turn 65536
    // into 0 and -1 into 65535.
    EXPECT_EQ(StringExtension::ParseUShort("65536", 1), 1);
    EXPECT_EQ(StringExtension::ParseUShort("-1", 2), 2);
}

// The parameterised case above has no locales of its own; this line supplies them.
LANG_TEST_UNDER_LOCALES(StringExtensionParsing);

TEST(StringExtension, NullOrEmpty) {
    // A null pointer counts as empty and is not read, while a single blank counts as text.
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(""));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty(" "));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty(std::string("x")));
}

TEST(StringExtension, IndexOfByPredicate) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    EXPECT_EQ(StringExtension::IndexOf("ab12c3", isDigit), 2);
    // The search runs from the end, but the index still counts from the start: the 3 is at 5. No
    // match gives -1, for empty text too.
    EXPECT_EQ(StringExtension::LastIndexOf("ab12c3d", isDigit), 5);
    EXPECT_EQ(StringExtension::IndexOf("abc", isDigit), -1);
    EXPECT_EQ(StringExtension::LastIndexOf("", isDigit), -1);
}

}  // namespace
