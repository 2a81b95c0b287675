/*
 * Turns stored bytes into UTF-8 according to their leading byte-order mark. UTF-16 is read unit by
 * unit, surrogate pairs are joined into one code point, and each code point is encoded again;
 * other bytes are copied without validation.
 */
#include "host/TextEncoding.h"

#include "platform/lang/Exceptions.h"

namespace host {
namespace {

// The lead byte holds the top bits and each byte after it six more: U+20AC gives E2 82 AC.
// FromUtf16 passes nothing above U+10FFFF, so four bytes are enough.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string FromUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) throw lang::FormatException("The UTF-16 text has an odd number of bytes.");
    auto unit = [&](size_t i) -> uint32_t {
        return bigEndian ? (bytes[i] << 8) | bytes[i + 1] : bytes[i] | (bytes[i + 1] << 8);
    };
    std::string out;
    // A starting size: a unit from U+0800 up that is no surrogate takes three bytes instead of
    // two, so the string may still grow.
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF) {
            // The length is even, so checking i + 2 covers the byte after it as well.
            if (i + 2 >= bytes.size())
                throw lang::FormatException("The UTF-16 text ends inside a surrogate pair.");
            uint32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                throw lang::FormatException("The UTF-16 text has a broken surrogate pair.");
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of i skips the
            // low half, already used here.
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            throw lang::FormatException("The UTF-16 text has a broken surrogate pair.");
        }
        AppendUtf8(out, u);
    }
    return out;
}

}  // namespace

std::string TextEncoding::DecodeText(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return std::string(bytes.begin() + 3, bytes.end());
    // The mark is cut off before decoding: FF FE 41 00 gives "A", and a mark alone gives empty
    // text.
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return FromUtf16(bytes.subspan(2), false);
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return FromUtf16(bytes.subspan(2), true);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace host
