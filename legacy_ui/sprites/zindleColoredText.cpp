/*
 * Turns marked-up text into plain characters plus a set of colour commands keyed by character
 * index. The constructor runs the whole path: Colorize rewrites angle-bracket tags as "^"
 * commands, the result is decoded to code points, and RemoveColorCommands splits it into text_ and
 * commandSet_. Commands written by hand with "^" and those made from tags therefore go through the
 * same parser. Later edits must keep the two members in step, which is why Insert and Remove
 * rebuild the command keys. Drawing code then asks for the command at a position through
 * ApplyColorCommand.
 */
#include "legacy_ui/sprites/zindleColoredText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "framework/util/StringExtension.h"
#include "platform/lang/NumberText.h"
#include "platform/lang/Utf8.h"

namespace legacy_ui {

namespace {

// ---- Colour tags ------------------------------------------------------------------------------------------

std::string Hex2(int value) {
    return lang::NumberText::ToString(std::clamp(value, 0, 255), "X2");
}

/// A channel from 0..1 as two hex digits; nullopt for NaN.
std::optional<std::string> UnitChannel(float value) {
    // NaN has to be caught first: std::clamp would pass it through, and converting it to int is
    // undefined.
    if (std::isnan(value)) return std::nullopt;
    // Clamping before the cast keeps infinities and huge values within int range. The cast
    // truncates: 0.5 gives 127.5, then 127, then "7F".
    const float scaled = std::clamp(value * 255.0f, 0.0f, 255.0f);
    return Hex2(static_cast<int>(scaled));
}

// Gives at least one part, so an empty text yields one empty part and "1;;3" yields "1", "" and
// "3". The parts are views into `text` and must not outlive it.
std::vector<std::string_view> SplitArguments(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(';', start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool IsHexDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Call it after IsHexDigit has accepted the character, because whatever matches neither of the
// first two ranges is treated as an upper-case letter. 'b' gives 11.
int HexValue(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    return static_cast<int>(c - 'A' + 10);
}

/// "color=<kind>(a;b;c)" as a command text; empty for an unknown kind or bad arguments, so the tag vanishes.
std::string ParceColor(std::string_view tag) {
    // Example: "color=rgb(255;128;0)" has the kind "rgb" and the arguments 255, 128 and 0, and
    // returns "^CFF8000FF". Text after the ")" and arguments past the third are ignored.
    const size_t equals = tag.find('=');
    const size_t open = tag.find('(');
    if (equals == std::string_view::npos || open == std::string_view::npos || open < equals) return {};
    const size_t close = tag.find(')', open);
    if (close == std::string_view::npos) return {};
    const std::string_view kind = tag.substr(equals + 1, open - equals - 1);
    const std::vector<std::string_view> args = SplitArguments(tag.substr(open + 1, close - open - 1));
    if (args.size() < 3) return {};

    std::string parts;
    for (size_t i = 0; i < 3; ++i) {
        if (kind == "rgb") {
            int32_t value = 0;
            // One unreadable argument rejects the whole tag, so a half-built colour never gets
            // out. Readable numbers outside 0..255 are clamped by Hex2: 300 becomes "FF".
            if (!lang::NumberText::TryParse(args[i], value)) return {};
            parts += Hex2(value);
        } else if (kind == "flt") {
            float value = 0.0f;
            if (!lang::NumberText::TryParse(args[i], value)) return {};
            const std::optional<std::string> channel = UnitChannel(value);
            if (!channel) return {};
            parts += *channel;
        } else if (kind == "hex") {
            // Exactly two digits are needed, since they are copied unchanged into a command whose
            // length is fixed at eight; one digit more or less would shift the channels after it.
            if (args[i].size() != 2 || !IsHexDigit(static_cast<unsigned char>(args[i][0])) ||
                !IsHexDigit(static_cast<unsigned char>(args[i][1])))
                return {};
            parts += args[i];
        } else {
            return {};
        }
    }
    // Tags carry no alpha, so the colour they set is fully opaque.
    return "^C" + parts + "FF";
}

// ---- Commands -------------------------------------------------------------------------------------------

/// Reads `digits` characters of `s` from `from` as colours of `width` digits each (8: RRGGBBAA, 4: RGBA with
/// d x 17). Short or bad input gives ErrorColor for every colour.
std::vector<engine::Color32> ReadColors(std::u32string_view s, size_t from, size_t digits, size_t width) {
    // The callers pass 8/8, 4/4, 16/8 and 8/4, giving one or two colours. The result is never
    // empty for these, which colorCommand relies on when it takes front() and back().
    const size_t count = digits / width;
    const std::vector<engine::Color32> error(count, SetColorCommand::ErrorColor);
    if (from + digits > s.size()) return error;
    std::vector<engine::Color32> colors;
    for (size_t k = 0; k < count; ++k) {
        uint8_t channel[4] = {};
        for (size_t c = 0; c < 4; ++c) {
            if (width == 8) {
                const char32_t high = s[from + k * 8 + c * 2], low = s[from + k * 8 + c * 2 + 1];
                if (!IsHexDigit(high) || !IsHexDigit(low)) return error;
                // Two digits make one byte: "7F" is 7 * 16 + 15 = 127.
                channel[c] = static_cast<uint8_t>(HexValue(high) * 16 + HexValue(low));
            } else {
                const char32_t digit = s[from + k * 4 + c];
                if (!IsHexDigit(digit)) return error;
                // Multiplying by 17 doubles the digit: 'A' is 10, giving 170, the same as "AA".
                channel[c] = static_cast<uint8_t>(HexValue(digit) * 17);
            }
        }
        colors.emplace_back(channel[0], channel[1], channel[2], channel[3]);
    }
    return colors;
}

}  // namespace

std::string zindleColoredText::ColorCommandText(const engine::Color& color) {
    std::string parts;
    for (float channel : {color.r, color.g, color.b}) {
        // Two decimals first, read back: 0.499 makes the same command as 0.5.
        float rounded = 0.0f;
        if (!lang::NumberText::TryParse(lang::NumberText::ToString(channel, "F2"), rounded)) rounded = 0.0f;
        // A channel that still reads back as NaN counts as 0, so the command keeps its six colour
        // digits.
        parts += UnitChannel(rounded).value_or("00");
    }
    return "^C" + parts + "FF";
}

// Without brackets the text comes back unchanged and gets no leading default command, though "^"
// commands in it are still read later. With D as the default command,
// "a<color=rgb(255;0;0)>b</color>c" becomes D, "a", "^CFF0000FF", "b", D, "c".
std::string zindleColoredText::Colorize(std::string_view text, const engine::Color& defaultColor) {
    if (text.find_first_of("<>") == std::string_view::npos) return std::string(text);
    const std::string defaultCommand = ColorCommandText(defaultColor);
    std::string out = defaultCommand;
    size_t start = 0;
    while (true) {
        const size_t end = text.find_first_of("<>", start);
        const std::string_view segment =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Both brackets are plain separators here, so a segment is judged by its wording alone. An
        // unknown tag such as "<b>" therefore leaves "b" in the text.
        if (segment.starts_with("color="))
            out += ParceColor(segment);
        else if (segment == "/color")
            out += defaultCommand;
        else
            out += segment;
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

zindleColoredText::zindleColoredText(std::string_view text, const engine::Color& defaultColor) {
    RemoveColorCommands(lang::DecodeUtf8(Colorize(text, defaultColor)));
}

void zindleColoredText::RemoveColorCommands(std::u32string_view s) {
    text_.clear();
    commandSet_.clear();
    text_.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != U'^') {
            text_ += s[i++];
            continue;
        }
        if (i + 1 >= s.size()) break;  // a final "^" is dropped
        const char32_t kind = s[i + 1];
        // The index the next shown character will get. A command at the very end is recorded at
        // Length(), where no character stands yet.
        const auto position = static_cast<int32_t>(text_.size());
        auto record = [&](std::shared_ptr<const ColorCommand> command) {
            // There is one command per position and the last one wins. When a text opens with a
            // colour tag, the tag's command replaces the default one recorded at 0.
            commandSet_[position] = std::move(command);
        };
        auto colorCommand = [&](size_t digits, size_t width) {
            const std::vector<engine::Color32> colors = ReadColors(s, i + 2, digits, width);
            // With a single colour front() and back() are the same element, so top and bottom
            // match; with two they are top and bottom in that order.
            record(std::make_shared<SetColorCommand>(colors.front(), colors.back()));
            // The digits are skipped even when they were bad. The limit matters for a command cut
            // short: in "abc^CFF" the sum would be 13, past the 7 characters there are.
            i = std::min(s.size(), i + 2 + digits);
        };
        switch (kind) {
            case U'^':
                text_ += U'^';
                i += 2;
                break;
            case U'C':
                colorCommand(8, 8);
                break;
            case U'c':
                colorCommand(4, 4);
                break;
            case U'G':
                colorCommand(16, 8);
                break;
            case U'g':
                colorCommand(8, 4);
                break;
            default:
                if (kind >= U'0' && kind <= U'9') {
                    record(std::make_shared<SetTexUCommand>(static_cast<float>(kind - U'0')));
                    i += 2;
                } else {
                    ++i;  // the "^" is dropped; the character is read as text
                }
        }
    }
}

void zindleColoredText::Insert(int32_t position, std::u32string_view characters) {
    position = std::clamp(position, 0, Length());
    text_.insert(static_cast<size_t>(position), characters);
    const auto length = static_cast<int32_t>(characters.size());
    ColorCommandSet moved;
    // Keys are moved into a second set, so a shifted entry can't overwrite one not yet visited.
    // With commands at 0 and 4, inserting two characters at 4 leaves them at 0 and 6, so the new
    // characters come before the second command.
    for (auto& [at, command] : commandSet_) moved[at >= position ? at + length : at] = command;
    commandSet_ = std::move(moved);
}

void zindleColoredText::Remove(int32_t position, int32_t count) {
    position = std::clamp(position, 0, Length());
    // Relies on `position` being clamped already, which keeps the upper limit from going below
    // zero.
    count = std::clamp(count, 0, Length() - position);
    text_.erase(static_cast<size_t>(position), static_cast<size_t>(count));
    ColorCommandSet moved;
    for (auto& [at, command] : commandSet_) {
        // With commands at 3 and 5, removing two characters at 3 drops the first command and moves
        // the second to 3.
        if (at < position)
            moved[at] = command;
        else if (at >= position + count)
            moved[at - count] = command;
    }
    commandSet_ = std::move(moved);
}

void zindleColoredText::Replace(char32_t from, char32_t to) {
    std::replace(text_.begin(), text_.end(), from, to);
}

int32_t zindleColoredText::IndexOf(char32_t character, int32_t start) const {
    if (start < 0) start = 0;
    // Also covers an empty text, where every start is past the end.
    if (start >= Length()) return -1;
    const size_t found = text_.find(character, static_cast<size_t>(start));
    return found == std::u32string::npos ? -1 : static_cast<int32_t>(found);
}

void zindleColoredText::ApplyShortNumber() {
    text_ = lang::DecodeUtf8(framework::StringExtension::GetShortNumberForm(lang::EncodeUtf8(text_)));
}

void zindleColoredText::ApplyColorCommand(zindleTextGeomGen::InlineStyler& styler, int32_t position) const {
    // Matches the exact position and does not look back for an earlier command. A caller starting
    // in the middle of a text has to apply the earlier commands itself to get the colour in force
    // there.
    auto it = commandSet_.find(position);
    if (it != commandSet_.end()) it->second->Apply(styler);
}

std::string zindleColoredText::ToString() const {
    return lang::EncodeUtf8(text_);
}

}  // namespace legacy_ui
