/*
 * Converts text between UTF-8 and UTF-16, splitting code points above U+FFFF into surrogate pairs
 * and joining them again.
 */
#include "framework/json/Utf16.h"

#include "platform/lang/Utf8.h"

namespace framework::detail {

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char32_t c : lang::DecodeUtf8(text)) {
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // For U+1F600 the rest is 0xF600: its upper bits 0x3D give 0xD83D, its lower ten bits
            // 0x200 give 0xDE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // The length test comes before the look at the next unit, so a high surrogate at the end
        // counts as unpaired.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            lang::AppendUtf8(out,
                             0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low surrogate is already used; without this step it would be written again as
            // unpaired.
            ++i;
        } else {
            lang::AppendUtf8(out, u);  // an unpaired surrogate becomes U+FFFD
        }
    }
    return out;
}

}  // namespace framework::detail
