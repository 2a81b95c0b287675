#include <gtest/gtest.h>

#include <string>

#include "platform/lang/Utf8.h"

namespace {

constexpr char32_t R = lang::kReplacementCharacter;

TEST(Utf8Test, DecodesCodePointsAndReplacesEachMalformedSequenceOnce) {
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
         {R, U'a'}},                // a short sequence is one replacement, then the next byte
        {"\xE2\x82", {R}},          // short at the end of the text
        {"\xC0\xAF", {R}},          // overlong '/'
        {"\xED\xA0\x80", {R}},      // an encoded surrogate
        {"\xF4\x90\x80\x80", {R}},  // beyond U+10FFFF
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

}  // namespace
