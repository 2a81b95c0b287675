/*
 * Converts between UTF-8 bytes and code points without ever failing: whatever is invalid on either
 * side becomes the replacement character. Decoding takes the expected length from the lead byte,
 * gathers the continuation bytes and then checks the finished value; encoding picks one to four
 * bytes by the size of the code point.
 */
#include "legacy_ui/sprites/Utf8Text.h"

namespace legacy_ui::detail {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

/// Length of the sequence a lead byte starts, with the smallest code point it may encode; 0 for a bad lead.
int SequenceLength(unsigned char lead, char32_t& minimum) {
    minimum = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) {
        minimum = 0x80;
        return 2;
    }
    // The minimum lets the decoder reject overlong forms, where a small code point is spread over
    // more bytes than it needs.
    if ((lead & 0xF0) == 0xE0) {
        minimum = 0x800;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        minimum = 0x10000;
        return 4;
    }
    return 0;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t minimum = 0;
        const int length = SequenceLength(lead, minimum);
        // The length is checked against the end of the text here, so the continuation loop below
        // cannot read past it.
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out += kReplacement;
            ++i;
            continue;
        }
        // The shift leaves the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. E2 82 AC gives 2, then 0x82, then 0x20AC.
        char32_t code = length == 1 ? lead : (lead & (0x7F >> length));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Surrogates and values above U+10FFFF are refused even when their bytes are well formed.
        // Only one byte is skipped, so decoding can resume at a valid character right after a bad
        // lead; C0 80 therefore yields two replacements.
        if (!valid || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out += kReplacement;
            ++i;
            continue;
        }
        out += code;
        i += static_cast<size_t>(length);
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Replacing invalid values first keeps the output valid UTF-8 and the four-byte branch
        // within its range. As an example of the branches, U+00E9 becomes C3 A9.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace legacy_ui::detail
