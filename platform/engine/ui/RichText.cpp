/*
 * Splits a string into styled text runs, sprites and line breaks in a single left-to-right pass.
 * Open tags are held as stacks of colours and sizes and as counters for bold and italic, and each
 * piece gets a style computed from them at the moment it is emitted. The readers for colours and
 * integers return no value on malformed input, which makes the parser treat the whole tag as
 * ordinary text.
 */
#include "platform/engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine::detail {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::optional<Color32> ReadColor(std::string_view v) {
    struct Named {
        const char* name;
        Color32 color;
    };
    static const Named names[] = {{"red", {255, 0, 0, 255}},      {"green", {0, 255, 0, 255}},
                                  {"blue", {0, 0, 255, 255}},     {"white", {255, 255, 255, 255}},
                                  {"black", {0, 0, 0, 255}},      {"yellow", {255, 235, 4, 255}},
                                  {"cyan", {0, 255, 255, 255}},   {"magenta", {255, 0, 255, 255}},
                                  {"grey", {128, 128, 128, 255}}, {"gray", {128, 128, 128, 255}}};
    // Names match exactly, so "Red" is not a colour, while hex digits may be in either case.
    for (const Named& n : names)
        if (v == n.name) return n.color;
    // Besides choosing the format, this length check guarantees that v[0] exists and that the loop
    // below has a full pair of digits at each step.
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v[0] != '#') return std::nullopt;
    // Alpha starts opaque and is overwritten only by a fourth pair: "#FF8000" gives 255, 128, 0,
    // 255.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 1, c = 0; i < v.size(); i += 2, ++c) {
        int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<int> ReadInt(std::string_view v) {
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // Requiring the whole string to be consumed rejects "12px"; an empty value already fails in
    // from_chars.
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return n;
}

}  // namespace

std::vector<RichPiece> ParseRichText(std::string_view text, const RichStyle& base, bool markup) {
    std::vector<RichPiece> out;
    std::vector<Color32> colors;
    std::vector<int> sizes;
    int bold = 0, italic = 0;
    auto style = [&] {
        RichStyle s = base;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        // Tag flags are added to those of the base style, so closing a bold tag cannot remove
        // boldness that the base already has.
        int flags = static_cast<int>(base.fontStyle);
        if (bold > 0) flags |= static_cast<int>(FontStyle::Bold);
        if (italic > 0) flags |= static_cast<int>(FontStyle::Italic);
        s.fontStyle = static_cast<FontStyle>(flags);
        return s;
    };
    auto addText = [&](std::string_view t) {
        if (t.empty()) return;
        RichStyle s = style();
        // Runs of equal style are joined, so an unrecognised tag does not split its text: "a<x>c"
        // ends up as one piece.
        if (!out.empty() && out.back().kind == RichPiece::Kind::Text && out.back().style == s)
            out.back().text += t;
        else
            out.push_back({RichPiece::Kind::Text, std::string(t), s, -1});
    };
    auto addBreak = [&] { out.push_back({RichPiece::Kind::Break, {}, style(), -1}); };

    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            addBreak();
            ++i;
            continue;
        }
        // Carriage returns are dropped, with or without markup, so "\r\n" makes one break.
        if (c == '\r') {
            ++i;
            continue;
        }
        if (markup && c == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                std::string_view name = tag, value;
                if (size_t eq = tag.find('='); eq != std::string_view::npos) {
                    name = tag.substr(0, eq);
                    value = tag.substr(eq + 1);
                    // One matching pair of quotes is stripped, so size="20" reads like size=20;
                    // the length test keeps a lone quote from counting as both ends.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                }
                bool known = true;
                // A branch that fails its condition falls to the final else, so a closing tag with
                // nothing open is kept as literal text.
                if (name == "b" && value.empty())
                    ++bold;
                else if (name == "/b" && bold > 0)
                    --bold;
                else if (name == "i" && value.empty())
                    ++italic;
                else if (name == "/i" && italic > 0)
                    --italic;
                else if (name == "br" || name == "br/")
                    addBreak();
                else if (name == "/color" && !colors.empty())
                    colors.pop_back();
                else if (name == "/size" && !sizes.empty())
                    sizes.pop_back();
                else if (name == "color") {
                    if (auto col = ReadColor(value))
                        colors.push_back(*col);
                    else
                        known = false;
                } else if (name == "size") {
                    if (auto n = ReadInt(value); n && *n > 0)
                        sizes.push_back(*n);
                    else
                        known = false;
                } else if (name == "sprite") {
                    if (auto n = ReadInt(value); n && *n >= 0)
                        out.push_back({RichPiece::Kind::Sprite, {}, style(), *n});
                    else
                        known = false;
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Starting one past i guarantees progress and lets a '<' that opened no known tag be taken
        // as text instead of being examined again forever.
        size_t next = i + 1;
        while (next < text.size() && text[next] != '\n' && text[next] != '\r' &&
               !(markup && text[next] == '<'))
            ++next;
        addText(text.substr(i, next - i));
        i = next;
    }
    return out;
}

}  // namespace engine::detail
