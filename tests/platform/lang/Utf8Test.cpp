#include <gtest/gtest.h>

#include <string>

#include "platform/lang/Utf8.h"
#include "tests/platform/lang/ProcessLocale.h"

namespace {

constexpr char32_t R = lang::kReplacementCharacter;

// Regression: a whole malformed sequence was one replacement; the standard decoders give one per maximal
// subpart, so an overlong form or an encoded surrogate is one per byte.
TEST(Utf8Test, DecodesCodePointsAndReplacesEachMaximalSubpartOnce) {
    const struct {
        const char* text;
        std::u32string expected;
    } cases[] = {
        {"", U""},
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00E9\u20AC\U0001F600"},
        {"a\xFF"
         "b",
         {U'a', R, U'b'}},  // a bad lead byte
        {"\x80"
         "a",
         {R, U'a'}},  // a continuation with no lead
        {"\xE2\x82"
         "a",
         {R, U'a'}},  // a short sequence is one replacement, then the next byte
        {"\xF0\x9F\x98"
         "a",
         {R, U'a'}},                               // the same with three of four bytes
        {"\xE2\x82", {R}},                         // short at the end of the text
        {"\xF0\x9F\xE2\x82\xAC", {R, U'\u20AC'}},  // cut short by the lead of the next character
        {"\xC0\xAF", {R, R}},                      // overlong '/': C0 can start nothing
        {"\xE0\x80\xAF", {R, R, R}},               // overlong in three bytes
        {"\xED\xA0\x80", {R, R, R}},               // an encoded surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}},        // beyond U+10FFFF
        {"\xF5\x80", {R, R}},                      // a lead beyond the range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lang::DecodeUtf8(c.text), c.expected);
    }
}

TEST(Utf8Test, EncodingRoundTripsScalarsAndReplacesTheRest) {
    const std::u32string text = U"a\u00E9\u20AC\U0001F600\U0010FFFF";
    EXPECT_EQ(lang::DecodeUtf8(lang::EncodeUtf8(text)), text);
    EXPECT_EQ(lang::EncodeUtf8(U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000"),
              "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80");
    std::string out;
    lang::AppendUtf8(out, 0xD800);
    lang::AppendUtf8(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Regression: letter case changed A to Z only ("grün" became "GRüN").
TEST(Utf8Test, LetterCaseFollowsUnicodeWhateverTheProcessLocale) {
    const struct {
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"grün", "GRÜN", "grün"},
        {"Ярко Светит", "ЯРКО СВЕТИТ", "ярко светит"},
        {"Ωμέγα", "ΩΜΈΓΑ", "ωμέγα"},
        {"straße", "STRAßE", "straße"},  // no single upper-case letter
        {"مرحبا 12", "مرحبا 12", "مرحبا 12"},
        {"Dz ǅ", "DZ Ǆ", "dz ǆ"},
        {"a\xFF", "A\xEF\xBF\xBD", "a\xEF\xBF\xBD"},
        {"", "", ""},
    };
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        ProcessLocale scoped(locale);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(locale) + ": " + c.text);
            EXPECT_EQ(lang::ToUpperInvariant(c.text), c.upper);
            EXPECT_EQ(lang::ToLowerInvariant(c.text), c.lower);
        }
    }
}

}  // namespace
