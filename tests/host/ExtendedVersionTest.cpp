/*
 * Pins down how a dotted version is parsed, printed, compared, hashed and cloned. The rule behind
 * most cases is that a version keeps the text of its parts next to their numbers: printing gives
 * the text back, and two spellings of one value are different versions. Tables of inputs with
 * expected results drive the larger tests, with a trace naming the failing row. Versions built
 * from numbers are checked against parsed ones so that both ways of construction agree.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/ExtendedVersion.h"
#include "platform/lang/Exceptions.h"

namespace {

using host::ExtendedVersion;

// Blanks, leading zeros and signs survive because the text is kept, not rebuilt from the numbers.
// "1.-0" is accepted since its second part has the value 0, and 2147483647 is the largest 32-bit
// signed value.
TEST(ExtendedVersion, PrintsBackTheTextItWasParsedFrom) {
    for (const char* text :
         {"1", "1.2.3", "2.0.13.7", "1. 2", " 1 .2\t", "01.1", "+1.2", "1.-0", "2147483647.0"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ExtendedVersion(text).ToString(), text);
        EXPECT_EQ(ExtendedVersion(text).StringRepresentation(), text);
    }
}

TEST(ExtendedVersion, RejectsTextThatIsNoVersion) {
    struct Case {
        const char* text;
        const char* message;
        bool outOfRange;
    };
    // The message quotes just the failing part: "1.2 3" reports "2 3", while "1,2" has no dot and
    // is reported whole. 2147483648 does not fit 32 bits and is a parse error, but -2147483648
    // does fit, so it gets as far as the check for negative numbers and is reported as out of
    // range.
    const std::vector<Case> cases = {
        {"", "Empty version string is not allowed!", false},
        {" \t\n", "Empty version string is not allowed!", false},
        {"1..2", "Can't parse version !", false},
        {"1.", "Can't parse version !", false},
        {".1", "Can't parse version !", false},
        {"1.a", "Can't parse version a!", false},
        {"1.2 3", "Can't parse version 2 3!", false},
        {"1,2", "Can't parse version 1,2!", false},
        {"1.+", "Can't parse version +!", false},
        {"1.--1", "Can't parse version --1!", false},
        {"2147483648", "Can't parse version 2147483648!", false},
        {"1.99999999999999999999", "Can't parse version 99999999999999999999!", false},
        {"1.-1", "Negative version numbers like -1 are not allowed! (Parameter 'subversion')", true},
        {"-2147483648", "Negative version numbers like -2147483648 are not allowed! (Parameter 'subversion')",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ExtendedVersion version(c.text);
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "parsed as " << version.ToString();
        } catch (const lang::ArgumentOutOfRangeException& e) {
            // The more specific exception is caught first; behind a handler for its base type it
            // would not be told apart from a parse error.
            EXPECT_TRUE(c.outOfRange);
            EXPECT_STREQ(e.what(), c.message);
        } catch (const lang::ArgumentException& e) {
            EXPECT_FALSE(c.outOfRange);
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(ExtendedVersion, BuiltFromNumbersEqualsTheParsedTextAndHashesAlike) {
    const ExtendedVersion built(std::vector<int32_t>{1, 2});
    const ExtendedVersion parsed("1.2");
    EXPECT_EQ(built.ToString(), "1.2");
    EXPECT_TRUE(built.Equals(parsed));
    EXPECT_EQ(built.GetHashCode(), parsed.GetHashCode());
    EXPECT_EQ(built.CompareTo(parsed), 0);

    try {
        ExtendedVersion(std::vector<int32_t>{});
        ADD_FAILURE();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "At least one version number must be specified!");
    }
    try {
        // With several negative numbers the first one is reported, here -2 and not -3. The
        // parameter name in the message differs from the one used for parsed text.
        ExtendedVersion(std::vector<int32_t>{1, -2, -3});
        ADD_FAILURE();
    } catch (const lang::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(),
                     "Negative version numbers like -2 are not allowed! (Parameter 'versionNumbers')");
    }
}

TEST(ExtendedVersion, OrdersByValueThenByPartTextThenByPartCount) {
    struct Case {
        const char* a;
        const char* b;
        int expected;  // a.CompareTo(b)
    };
    // "1.2" is below "1.10" because 2 < 10 as numbers. In "1.01" against "1.1" the values tie, so
    // the texts decide: '0' sorts before '1'. Blank, '+' and '-' also sort before digits, which
    // puts " 1" and "+1" below "1". "1.0" beats "1" only by having more parts.
    const std::vector<Case> cases = {
        {"1", "1", 0},        {"1.2.3", "1.2.3", 0}, {"1.2", "1.10", -1}, {"2", "1.9.9", 1},
        {"1.2.3", "1.3", -1}, {"1.0", "1", 1},       {"1.0.0", "1.0", 1}, {"1.01", "1.1", -1},
        {"1.00", "1.0", 1},   {"1.01", "1.001", 1},  {" 1", "1", -1},     {"1 ", "1", 1},
        {"+1", "1", -1},      {"1.-0", "1.0", -1},   {"10", "9", 1},      {"0.9", "1.0", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        const ExtendedVersion a(c.a), b(c.b);
        EXPECT_EQ(a.CompareTo(b), c.expected);
        // Swapping the operands must give exactly the opposite sign, so the results are limited to
        // -1, 0 and 1.
        EXPECT_EQ(b.CompareTo(a), -c.expected);
        EXPECT_EQ(a == b, c.expected == 0);
        EXPECT_EQ(a.Equals(b), c.expected == 0);
        EXPECT_EQ(a < b, c.expected < 0);
        EXPECT_EQ(a >= b, c.expected >= 0);
        EXPECT_EQ(a.CompareTo(std::any(b)), c.expected);
        // Equal versions must hash alike; nothing is asked of unequal ones, whose hashes may
        // collide.
        if (c.expected == 0) {
            EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
        }
    }
}

TEST(ExtendedVersion, ComparesWithNothingAsLargerAndRefusesOtherTypes) {
    const ExtendedVersion version("1.2");
    EXPECT_EQ(version.CompareTo(nullptr), 1);
    EXPECT_EQ(version.CompareTo(std::any()), 1);
    // A value of another type is an error for ordering, whereas Equals below simply answers false.
    try {
        (void)version.CompareTo(std::any(std::string("1.2")));
        ADD_FAILURE();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Argument must be Modules.Brakken.ExtendedVersion instance!");
    }
    EXPECT_FALSE(version.Equals(std::any(std::string("1.2"))));
    EXPECT_FALSE(version.Equals(std::any()));
    EXPECT_TRUE(version.Equals(std::any(ExtendedVersion("1.2"))));
}

// A clone prints as if rebuilt from the numbers: " 1.+2 " becomes "1.2". It therefore equals its
// source only where the source was already spelled that way, as with "3.4".
TEST(ExtendedVersion, CloneKeepsTheValuesButNotTheirSpelling) {
    struct Case {
        const char* text;
        const char* clone;
    };
    for (const Case& c :
         std::vector<Case>{{"1.01", "1.1"}, {" 1.+2 ", "1.2"}, {"1.-0", "1.0"}, {"3.4", "3.4"}}) {
        SCOPED_TRACE(c.text);
        const ExtendedVersion clone = ExtendedVersion(c.text).Clone();
        EXPECT_EQ(clone.ToString(), c.clone);
        EXPECT_EQ(clone, ExtendedVersion(c.clone));
        EXPECT_EQ(clone == ExtendedVersion(c.text), std::string(c.text) == c.clone);
    }
}

TEST(ExtendedVersion, SpellingsOfOneValueAreDistinctKeys) {
    std::unordered_set<ExtendedVersion> set;
    // The repeated "1.1" is dropped, while "1.01" differs by text and "1.1.0" by part count, which
    // leaves three keys.
    for (const char* text : {"1.1", "1.01", "1.1", "1.1.0"}) set.insert(ExtendedVersion(text));
    EXPECT_EQ(set.size(), 3u);
    // A key built from numbers finds the entry that was parsed from text.
    EXPECT_EQ(set.count(ExtendedVersion(std::vector<int32_t>{1, 1})), 1u);
}

}  // namespace
