#pragma once
// One glyph of a toolkit bitmap font, and one kerning pair: authored font data.

#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

struct zindleFontChar {
    /// The quad's corners relative to the pen position, in font units (x, y used).
    engine::Vector3 p0;
    engine::Vector3 p1;
    /// The texture corners that go with p0 and p1 (x, y used).
    engine::Vector3 uv0;
    engine::Vector3 uv1;
    /// Stored rotated in the atlas: the texture corners are read crosswise.
    bool flipped = false;
    /// Second UVs of the four corners for gradient textures.
    std::vector<engine::Vector2> gradientUv;
    /// How far the pen moves after this glyph, in font units.
    float advance = 0.0f;
    /// The colour channel the glyph is stored in, for packed fonts (0 red, 1 green, 2 blue, 3 alpha).
    int32_t channel = 0;
};

struct zindleFontKerning {
    /// The character codes of the pair, in text order.
    int32_t c0 = 0;
    int32_t c1 = 0;
    /// Added to the pen after c0 when c1 follows, in font units.
    float amount = 0.0f;
};

/// "LegacyUI.zindleFontChar", "LegacyUI.zindleFontKerning".
void DescribeType(lang::TypeBuilder<zindleFontChar>& t);
void DescribeType(lang::TypeBuilder<zindleFontKerning>& t);

}  // namespace legacy_ui
