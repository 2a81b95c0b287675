/*
 * Prepares consent texts for a renderer that draws characters from left to right. The helpers
 * decode UTF-8 to code points, work on those and encode the result, so no character is split and
 * positions are not byte offsets. An Arabic description passes through two steps in order:
 * ArabicShaper::Shape, then ArabicDescription, which expects text already in display order. No
 * state is kept between calls.
 */
#include "services/consent/TextRtlConverter.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "platform/lang/Utf8.h"

namespace services {

namespace {

using lang::DecodeUtf8;
using lang::EncodeUtf8;

constexpr char32_t kTah = 0x0637;

bool IsTah(char32_t c) {
    return c == kTah || (c >= 0xFEC1 && c <= 0xFEC4);  // the letter and its presentation forms
}

// Includes the no-break space (0x00A0), so trimming removes it as well.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x00A0;
}

// A text of white space alone ends with begin equal to end and gives an empty string.
std::u32string TrimmedU32(std::u32string text) {
    size_t begin = 0;
    while (begin < text.size() && IsSpace(text[begin])) ++begin;
    size_t end = text.size();
    while (end > begin && IsSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// One line in display order, shaped.
std::u32string ShapeLine(const std::u32string& line) {
    if (line.empty()) return line;
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(logical.size() + 1, 0);
    // Right to left is the base direction even for a line that starts with Latin letters or
    // digits. The variable is passed by address because FriBidi writes the resolved direction
    // back.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    // The Arabic flags join the letters into their presentation forms and make the ligatures.
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                         visual.data(), nullptr, nullptr, nullptr))
        return line;
    std::u32string shaped;
    // A ligature takes one place of the letters it joins and FriBidi fills the others with 0xFEFF.
    // Dropping these makes the result shorter than the input: lam and alef, two characters, come
    // out as one.
    for (size_t i = 0; i < logical.size(); ++i)
        if (visual[i] != 0xFEFF && visual[i] != 0) shaped.push_back(static_cast<char32_t>(visual[i]));
    return shaped;
}

}  // namespace

// Plain reversal by code point: "ab 12" becomes "21 ba", so digits and Latin words turn round too,
// unlike in ArabicShaper::Shape.
std::string TextRtlConverter::SwitchRTL(std::string_view text) {
    if (text.empty()) return std::string(text);
    std::u32string chars = DecodeUtf8(text);
    std::reverse(chars.begin(), chars.end());
    return EncodeUtf8(chars);
}

std::string ArabicShaper::Shape(std::string_view text) {
    const std::u32string chars = DecodeUtf8(text);
    std::u32string shaped;
    size_t start = 0;
    // The bound includes the text's size so that a final line break is kept: for "a\n" the second
    // round starts at 2, adds an empty line and stops.
    while (start <= chars.size()) {
        size_t end = chars.find(U'\n', start);
        if (end == std::u32string::npos) end = chars.size();
        shaped += ShapeLine(chars.substr(start, end - start));
        if (end == chars.size()) break;
        shaped.push_back(U'\n');
        start = end + 1;
    }
    return EncodeUtf8(shaped);
}

std::string ConsentTextLayout::Trim(std::string_view text) {
    return EncodeUtf8(TrimmedU32(DecodeUtf8(text)));
}

size_t ConsentTextLayout::Length(std::string_view text) {
    return DecodeUtf8(text).size();
}

// "Terms and Conditions" has 20 characters, so its space at index 9 becomes the break; "Privacy
// Policy" has 14 and stays on one line. The length is taken before trimming, so outer spaces
// count.
std::string ConsentTextLayout::ButtonCaption(std::string_view caption) {
    std::u32string chars = DecodeUtf8(caption);
    if (chars.size() >= CaptionBreakLength) {
        const size_t space = chars.rfind(U' ');
        if (space != std::u32string::npos) chars[space] = U'\n';
    }
    return EncodeUtf8(TrimmedU32(std::move(chars)));
}

std::string ConsentTextLayout::ArabicDescription(std::string_view shapedText, std::string_view companyName) {
    std::u32string text = DecodeUtf8(shapedText);
    const std::u32string name = DecodeUtf8(companyName);
    auto breakAt = [&text](size_t position) { text.insert(position, 1, U'\n'); };
    if (!name.empty()) {
        const size_t first = text.find(name.front());
        // With the text "xy AB" and the name "AB", the match is at 3 and the break goes in at 2,
        // giving "xy" and " AB". A match at 0 has no character before it and gets no break.
        if (first != std::u32string::npos && first > 0) breakAt(first - 1);
        if (name.size() >= LongCompanyNameLength) {
            // Searched again in the changed text, so the break inserted above is already counted
            // in the position.
            const size_t last = text.rfind(name.back());
            if (last != std::u32string::npos) breakAt(last + 1);
        }
    }
    const auto tah = std::find_if(text.begin(), text.end(), IsTah);
    if (tah != text.end() && tah != text.begin()) breakAt(static_cast<size_t>(tah - text.begin()) - 1);

    std::vector<std::u32string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(U'\n', start);
        lines.push_back(text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start));
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    std::u32string laidOut;
    // Display order puts the end of the text first, so the lines are turned round to read from top
    // to bottom: "xy" and " AB" come out as " AB\nxy\n".
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        laidOut += *it;
        laidOut.push_back(U'\n');
    }
    return EncodeUtf8(laidOut);
}

}  // namespace services
