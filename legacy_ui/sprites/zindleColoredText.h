#pragma once
// A text with its colour markup taken out: the characters that are shown, and the colour commands recorded
// by the position of the character they apply from. Built from a text and a default colour:
//
// 1. Colour tags. A text with "<" or ">" is split at every angle bracket; the brackets never show. It starts
//    with the default colour's command, "color=<kind>(a;b;c)" becomes a colour command and "/color" the
//    default one again. Kinds: rgb (three integers 0..255), flt (three numbers 0..1), hex (three pairs of
//    hex digits). A tag of another kind or with bad arguments vanishes and leaves the colour as it was;
//    numbers are read the invariant way whatever the process locale, and are clamped into range.
// 2. Commands. "^" starts one, taken out of the text:
//      ^^            one "^" shown             ^C + 8 hex    top and bottom RRGGBBAA
//      ^c + 4 hex    RGBA, each digit d x 17    ^G + 16 hex   top RRGGBBAA, then bottom
//      ^g + 8 hex    top RGBA (as ^c), bottom   ^0 .. ^9      gradient row
//    any other character after "^" is shown and the "^" dropped; a final "^" is dropped. A colour with a
//    character that is not a hex digit, or cut short by the end of the text, still takes its characters and
//    colours with SetColorCommand::ErrorColor.
//
// Characters are code points. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "legacy_ui/sprites/ColorCommand.h"
#include "platform/engine/math/Color.h"

namespace legacy_ui {

class zindleColoredText {
  public:
    /// The group separator number grouping inserts; shown as a space, never a wrapping point.
    static constexpr char32_t kGroupSeparator = U'\u0011';

    zindleColoredText() = default;
    /// `text` is UTF-8.
    zindleColoredText(std::string_view text, const engine::Color& defaultColor);

    /// Step 1 alone: the markup turned into commands, still in the text.
    static std::string Colorize(std::string_view text, const engine::Color& defaultColor);
    /// The command text of a colour: "^C" and RRGGBB of the channels (each from two decimals, times 255,
    /// truncated, clamped into 0..255), and "FF".
    static std::string ColorCommandText(const engine::Color& color);

    int32_t Length() const { return static_cast<int32_t>(text_.size()); }
    char32_t At(int32_t position) const { return text_.at(static_cast<size_t>(position)); }
    /// Replaces one character; the commands stay where they are.
    void Set(int32_t position, char32_t character) { text_.at(static_cast<size_t>(position)) = character; }
    /// Commands at or after `position` move on by the inserted length.
    void Insert(int32_t position, std::u32string_view characters);
    /// Commands at the removed positions are dropped, later ones move back.
    void Remove(int32_t position, int32_t count);
    void Append(std::u32string_view characters) { text_.append(characters); }
    void Replace(char32_t from, char32_t to);
    /// -1 when absent.
    int32_t IndexOf(char32_t character, int32_t start = 0) const;
    /// Every run of digits in its short form ("1.2k"); the commands keep their positions.
    void ApplyShortNumber();
    /// Applies the command recorded at `position`, if any.
    void ApplyColorCommand(zindleTextGeomGen::InlineStyler& styler, int32_t position) const;

    const std::u32string& Characters() const { return text_; }
    const ColorCommandSet& Commands() const { return commandSet_; }
    /// The shown text as UTF-8.
    std::string ToString() const;

  private:
    void RemoveColorCommands(std::u32string_view markedUp);

    std::u32string text_;
    ColorCommandSet commandSet_;
};

}  // namespace legacy_ui
