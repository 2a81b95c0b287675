#pragma once
// The consent window's text helpers for scripts that run right to left, and the caption layout:
//   - SwitchRTL: a Hebrew text in display order for a left-to-right renderer (its characters reversed);
//   - ArabicShaper::Shape: an Arabic text shaped (each letter in its joined presentation form, ligatures
//     made) and put in display order for a left-to-right renderer, line by line; left-to-right runs inside
//     it (a Latin company name, digits) keep their order;
//   - ButtonCaption: a caption of 18 or more characters gets a line break in place of its last space;
//   - ArabicDescription: the Arabic description's line breaks in the shaped text (see the function).
// Texts are UTF-8; lengths and positions count characters (code points).

#include <string>
#include <string_view>

namespace services {

class TextRtlConverter {
  public:
    /// Empty text as it is; otherwise the characters in reverse order (every word reversed, the whole text
    /// reversed, every word reversed again).
    static std::string SwitchRTL(std::string_view text);
};

class ArabicShaper {
  public:
    static std::string Shape(std::string_view text);
};

class ConsentTextLayout {
  public:
    /// Characters from which a link caption is broken onto two lines.
    static constexpr size_t CaptionBreakLength = 18;
    /// Company names from which the Arabic description puts the name on a line of its own.
    static constexpr size_t LongCompanyNameLength = 12;

    /// Trimmed; from CaptionBreakLength characters on, its last space becomes a line break first (a caption
    /// without a space stays as it is).
    static std::string ButtonCaption(std::string_view caption);
    /// The shaped description laid out in lines: a break one character before the company name's first
    /// character, after the name's last character when the name is long, and one character before the
    /// first letter TAH (in any of its forms); then the lines in reverse order, each ending in a line break.
    /// A character that is not found gives no break.
    static std::string ArabicDescription(std::string_view shapedText, std::string_view companyName);
    /// Leading and trailing white space removed.
    static std::string Trim(std::string_view text);
    static size_t Length(std::string_view text);
};

}  // namespace services
