#pragma once
// Private to the engine library: rich text markup read into pieces for the text component.
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> ... </color>   colour (names: red, green, blue, white,
//                                                                 black, yellow, cyan, magenta, grey, gray)
//   <size=N> ... </size>   pixel size N;   <b> ... </b> bold;   <i> ... </i> italic
//   <br> and "\n"          line breaks;    <sprite=N> the text's sprite N, inline
// Tags nest; a closing tag ends the innermost of its kind. Anything that is not one of these tags (and a
// tag whose value does not read) stays in the text as written. Without markup only "\n" is special.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color32.h"
#include "platform/engine/render/Font.h"

namespace engine::detail {

struct RichStyle {
    Color32 color{255, 255, 255, 255};
    int size = 14;
    FontStyle fontStyle = FontStyle::Normal;
    bool operator==(const RichStyle&) const = default;
};

struct RichPiece {
    enum class Kind { Text, Sprite, Break };
    Kind kind = Kind::Text;
    std::string text;
    RichStyle style;
    int sprite = -1;
};

/// `base` is the style outside every tag.
std::vector<RichPiece> ParseRichText(std::string_view text, const RichStyle& base, bool markup);

}  // namespace engine::detail
