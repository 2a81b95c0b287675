/*
 * Converts between UTF-8 and code points and maps letter case on top of that. Case mapping decodes
 * the whole text, maps each code point in place and encodes the result again. Decoding puts U+FFFD
 * in place of malformed input and encoding does so for values that are not scalars, so neither
 * direction reports an error.
 */
#include "platform/lang/Utf8.h"

#include <locale.h>
#include <wctype.h>

#include "platform/lang/Log.h"

namespace lang {

namespace {
bool IsScalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// The C library's case tables under its built-in UTF-8 locale hold the Unicode simple case mapping; made once
// and never freed (the locale object is shared by every thread). Null when the library has no such locale.
locale_t CaseLocale() {
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (!made) Log::Warning("lang", "No C.UTF-8 locale: letter case changes A-Z only");
        return made;
    }();
    return locale;
}

// One code point always becomes exactly one, but the byte length may change because the mapped
// letter can need a different number of bytes.
std::string MapCase(std::string_view text, bool upper) {
    std::u32string chars = DecodeUtf8(text);
    const locale_t locale = CaseLocale();
    for (char32_t& c : chars) {
        if (locale) {
            const wint_t mapped = upper ? towupper_l(static_cast<wint_t>(c), locale)
                                        : towlower_l(static_cast<wint_t>(c), locale);
            c = static_cast<char32_t>(mapped);
        } else if (upper && c >= U'a' && c <= U'z') {
            c = c - U'a' + U'A';
        } else if (!upper && c >= U'A' && c <= U'Z') {
            c = c - U'A' + U'a';
        }
    }
    return EncodeUtf8(chars);
}
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each pass of the loop uses at least one byte and appends one code point, so this capacity is
    // enough.
    out.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    while (i < n) {
        const unsigned char b = byte(i);
        if (b < 0x80) {
            out += static_cast<char32_t>(b);
            ++i;
            continue;
        }
        // The well-formed sequences: the lead decides the length and the range of the second byte, which
        // rules out overlong forms, surrogates and values beyond U+10FFFF; later bytes are 80-BF.
        size_t length = 0;
        // Bounds for the next byte only. E0 80 would encode a value below U+0800 and ED A0 would
        // start a surrogate, so those leads narrow the range for their second byte.
        unsigned char low = 0x80, high = 0xBF;
        char32_t c = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2, c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3, c = b & 0x0F;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4, c = b & 0x07;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            out += kReplacementCharacter;
            ++i;
            continue;
        }
        size_t taken = 1;
        while (taken < length && i + taken < n) {
            const unsigned char next = byte(i + taken);
            // The offending byte is not consumed: it is looked at again as a possible lead, so an
            // ASCII character after a broken sequence survives.
            if (next < low || next > high) break;
            // For E2 82 AC, c goes from 2 to 0x82 and then to 0x20AC.
            c = (c << 6) | (next & 0x3F);
            low = 0x80, high = 0xBF;
            ++taken;
        }
        out += taken == length ? c : kReplacementCharacter;
        i += taken;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Replaced before the length is chosen, so a bad value takes the three-byte branch.
    if (!IsScalar(c)) c = kReplacementCharacter;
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

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // A lower bound, exact for ASCII; other characters make the string grow.
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::string ToUpperInvariant(std::string_view text) {
    return MapCase(text, true);
}

std::string ToLowerInvariant(std::string_view text) {
    return MapCase(text, false);
}

}  // namespace lang
