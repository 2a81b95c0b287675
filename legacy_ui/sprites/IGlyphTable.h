#pragma once
// What text formatting and glyph layout read of a font: glyphs by character code, kerning, line height and
// the few flags that change the quads. The authored bitmap font (zindleFontData) is one; a text mesh may
// lay out against another (a font rasterised at run time). Main thread only.

#include <cstdint>

#include "legacy_ui/sprites/zindleFontChar.h"
#include "platform/engine/math/Vector2.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IGlyphTable {
  public:
    virtual ~IGlyphTable() = default;

    /// The glyph of `code`, else the glyph of `fallback`; null when the table has neither.
    virtual const zindleFontChar* GetCharForIndex(int32_t code, int32_t fallback) const = 0;
    /// The amount of the first kerning pair (first, second); 0 when there is none.
    virtual float KerningAmount(int32_t first, int32_t second) const = 0;
    /// Font units between baselines.
    virtual float LineHeight() const = 0;
    /// The font data version; from 2 on, centred text snaps to whole texels.
    virtual int32_t Version() const = 0;
    /// One texel of the font's texture, in font units.
    virtual engine::Vector2 TexelSize() const = 0;
    /// Glyphs carry second UVs into a gradient texture of GradientCount() rows.
    virtual bool TextureGradients() const = 0;
    virtual int32_t GradientCount() const = 0;
    /// Glyphs are stored in single colour channels: their vertices select the channel instead of a tint.
    virtual bool IsPacked() const = 0;
};

/// "LegacyUI.IGlyphTable".
void DescribeType(lang::TypeBuilder<IGlyphTable>& t);

}  // namespace legacy_ui
