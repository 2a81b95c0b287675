/*
 * Checks Guid's conversion to and from text, and the shape of generated values. One fixed value
 * links the first two tests: parsing each listed form must give it, and formatting it must give
 * the listed forms back. The rejection test then reuses it as the start value that a failed
 * TryParse must leave untouched. The generator test sends each new value through the same ToString
 * and Parse, so it relies on the lower-case dashed default form.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Guid.h"
#include "tests/platform/lang/ExpectThrowMessage.h"

using lang::Guid;

namespace {

constexpr const char* Text = "0f8fad5b-d9cb-469f-a165-70867728950e";

/// xxxxxxxx-xxxx-4xxx-Yxxx-xxxxxxxxxxxx in lower-case hexadecimal, Y one of 8, 9, a, b.
bool IsVersion4Text(const std::string& text) {
    // The length is settled first, which keeps the fixed indexes 14 and 19 below inside the text.
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // Index 14 opens the third group and index 19 the fourth: in Text they hold '4' and 'a', so
    // Text itself would pass.
    return text[14] == '4' && std::string_view("89ab").find(text[19]) != std::string_view::npos;
}

TEST(Guid, ParsesEveryTextFormToTheSameValue) {
    // The bytes stand in the order the digits are read, so the first group 0f8fad5b starts with
    // 0x0f and is not byte-swapped.
    const Guid expected(std::array<uint8_t, 16>{0x0f, 0x8f, 0xad, 0x5b, 0xd9, 0xcb, 0x46, 0x9f, 0xa1, 0x65,
                                                0x70, 0x86, 0x77, 0x28, 0x95, 0x0e});
    for (const char* text :
         {"0f8fad5b-d9cb-469f-a165-70867728950e", "0F8FAD5B-D9CB-469F-A165-70867728950E",
          "0f8fad5bd9cb469fa16570867728950e", "{0f8fad5b-d9cb-469f-a165-70867728950e}",
          "(0f8fad5b-d9cb-469f-a165-70867728950e)", "  0f8fad5b-d9cb-469f-a165-70867728950e\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Guid::Parse(text), expected);
    }
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case forms[] = {
        {"", "0f8fad5b-d9cb-469f-a165-70867728950e"},    {"D", "0f8fad5b-d9cb-469f-a165-70867728950e"},
        {"N", "0f8fad5bd9cb469fa16570867728950e"},       {"B", "{0f8fad5b-d9cb-469f-a165-70867728950e}"},
        {"p", "(0f8fad5b-d9cb-469f-a165-70867728950e)"},
    };
    for (const auto& c : forms) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(expected.ToString(c.format), c.expected);
    }
    EXPECT_EQ(expected.ToString(), Text);
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_THROW(expected.ToString("X"), lang::FormatException);
    EXPECT_THROW(expected.ToString("DD"), lang::FormatException);
}

TEST(Guid, RejectsMalformedTextWithTheReason) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The fourth and fifth cases keep the full 36 characters and only misplace or add a dash, so
    // they get the dash message; the second is one digit short and fails on length.
    const Case cases[] = {
        {"", "Unrecognized Guid format."},
        {"0f8fad5b-d9cb-469f-a165-70867728950", "Unrecognized Guid format."},
        {"0f8fad5b-d9cb-469f-a165-70867728950g", "Guid string should only contain hexadecimal characters."},
        {"0f8fad5bd9cb469fa16570867728950x", "Guid string should only contain hexadecimal characters."},
        {"0f8fad5bd-9cb-469f-a165-70867728950e", "Dashes are in the wrong position for GUID parsing."},
        {"0f8fad5b-d9cb-469f-a165-70867728-50e", "Dashes are in the wrong position for GUID parsing."},
        {"[0f8fad5b-d9cb-469f-a165-70867728950e]",
         "Could not find a brace, or the length between the previous token and the brace was zero (i.e., "
         "'{}')."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from a real value makes a stray write visible, even one that only resets the
        // result to Empty.
        Guid result = Guid::Parse(Text);
        EXPECT_FALSE(Guid::TryParse(c.text, result));
        EXPECT_EQ(result.ToString(), Text) << "a failed parse leaves the result alone";
        ExpectThrowMessage<lang::FormatException>([&] { Guid::Parse(c.text); }, c.message);
    }
}

TEST(Guid, NewGuidsAreDistinctVersion4Values) {
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 1000; ++i) {
        const Guid guid = Guid::NewGuid();
        const std::string text = guid.ToString();
        ASSERT_TRUE(IsVersion4Text(text)) << text;
        EXPECT_EQ(Guid::Parse(text), guid);
        EXPECT_TRUE(seen.insert(guid).second) << "repeated " << text;
    }
    EXPECT_FALSE(seen.contains(Guid::Empty()));
    // The set holds 1000 values here, so begin() is valid. The lookup goes through the hash, so a
    // value parsed from undashed text must hash like the original.
    EXPECT_TRUE(seen.contains(Guid::Parse(seen.begin()->ToString("N"))));
}

}  // namespace
