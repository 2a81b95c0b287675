#pragma once
// Glyph layout of toolkit text: measures formatted text and fills a text mesh's arrays with one quad per
// glyph, with spacing, kerning, line spacing, anchor alignment and the colour commands recorded in the text.
// Works against any glyph table (IGlyphTable); a missing font, an empty glyph table or a zero-width text
// measures as nothing and lays out zero-sized quads, never NaN. Main thread only.
//
// Vertex order of a glyph quad: 0 (p0.x, p0.y), 1 (p1.x, p0.y), 2 (p0.x, p1.y), 3 (p1.x, p1.y); vertices 0
// and 1 take the top colour, 2 and 3 the bottom colour.

#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace legacy_ui {

class zindleColoredText;
class zindleTextMeshData;

class zindleTextGeomGen {
  public:
    /// The running style while quads are laid out; colour commands change it.
    struct InlineStyler {
        engine::Color32 meshTopColor{255, 255, 255, 255};
        engine::Color32 meshBottomColor{255, 255, 255, 255};
        float meshGradientTexU = 0.0f;
        int32_t curGradientCount = 1;
    };

    /// What a text mesh hands to the generator.
    struct GeomData {
        zindleTextMeshData* textMeshData = nullptr;
        /// Glyph quads the mesh's arrays hold.
        int32_t currentAllocatedCharacters = 0;
        /// max(currentAllocatedCharacters, the data's RequiredCharactersCount): allocations only grow.
        int32_t RequiredAllocatedCharacters() const;
    };

    /// Four vertices and six indices per required glyph.
    static void GetTextMeshGeomDesc(const GeomData& geomData, int32_t& numVertices, int32_t& numIndices);
    /// Fills positions, UVs, second UVs (when the font has texture gradients; may be empty otherwise) and the
    /// untinted colours from vertex `offset` on, one quad per glyph of the formatted text, for
    /// currentAllocatedCharacters glyph slots (fewer when the arrays are shorter); spare slots get zeros and
    /// transparent colours.
    static void SetTextMeshGeom(const GeomData& geomData, std::span<engine::Vector3> positions,
                                std::span<engine::Vector2> uvs, std::span<engine::Vector2> uv2s,
                                std::span<engine::Color32> colors, int32_t offset);
    /// Six indices per required glyph from index `offset` on: (v, v+1, v+3, v+2, v, v+3), v = firstVertex +
    /// 4i.
    static void SetTextMeshIndices(const GeomData& geomData, std::span<int32_t> indices, int32_t offset,
                                   int32_t firstVertex);

    /// Width and height (negative: one line measures -ActualLineHeight) of the characters from `start`, at
    /// most `count` of them.
    static engine::Vector2 GetMeshDimensionsForString(const zindleTextMeshData& data,
                                                      const zindleColoredText& text, int32_t start,
                                                      int32_t count);
    static engine::Vector2 GetMeshDimensionsForString(const zindleTextMeshData& data,
                                                      const zindleColoredText& text);
    /// Of a plain string, its markup taken out with white as the default colour.
    static engine::Vector2 GetMeshDimensionsForString(const zindleTextMeshData& data,
                                                      const std::string& text);

    /// The y of the first line for a text of this (negative) height, by the anchor's row.
    static float GetYAnchorForHeight(const zindleTextMeshData& data, float height);
    /// The x offset of a line of this width, by the anchor's column.
    static float GetXAnchorForWidth(const zindleTextMeshData& data, float width);
    /// Adds `shift` to x of the four vertices of each glyph from firstGlyph up to (not including) endGlyph.
    static void PostAlignTextData(std::span<engine::Vector3> positions, int32_t offset, int32_t firstGlyph,
                                  int32_t endGlyph, float shift);
};

}  // namespace legacy_ui
