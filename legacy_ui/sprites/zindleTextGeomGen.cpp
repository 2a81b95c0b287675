/*
 * Lays out styled text as one quad per visible character in buffers supplied by the caller.
 * GetTextMeshGeomDesc gives the buffer sizes, SetTextMeshIndices writes the triangles, and
 * SetTextMeshGeom fills positions, uvs and colours. The last of these measures the text for its
 * vertical start, places glyphs from left to right, and shifts each line once its width is known.
 * Measuring and placing use the same advance, spacing, kerning and line step, so a change to one
 * must be made to the other or anchored text will drift.
 */
#include "legacy_ui/sprites/zindleTextGeomGen.h"

#include <algorithm>
#include <cmath>

#include "legacy_ui/sprites/zindleColoredText.h"
#include "legacy_ui/sprites/zindleTextMeshData.h"

namespace legacy_ui {

namespace {

/// What a character missing from an empty glyph table is drawn with: nothing.
const zindleFontChar kEmptyGlyph{};

// Gives a usable reference even without a font or glyph, so the layout loops need no null tests.
const zindleFontChar& GlyphFor(const IGlyphTable* font, char32_t character) {
    const zindleFontChar* glyph = font ? font->GetCharForIndex(static_cast<int32_t>(character), 0) : nullptr;
    return glyph ? *glyph : kEmptyGlyph;
}

/// `value` moved down to a multiple of `step`; unchanged for a step that is not positive.
float SnapDown(float value, float step) {
    // Written as a negated comparison so that a NaN step is refused too. An infinite step would
    // turn the result into NaN.
    if (!(step > 0.0f) || !std::isfinite(step)) return value;
    // floor moves negative values away from zero: -7.3 with step 0.5 becomes -7.5.
    return std::floor(value / step) * step;
}

bool SnapsToTexels(const IGlyphTable* font) {
    return font && font->Version() >= 2;
}

/// The colour a packed font's vertex carries to pick the glyph's channel.
engine::Color32 ChannelSelectColor(int32_t channel) {
    switch (channel) {
        case 0:
            return {255, 0, 0, 0};
        case 1:
            return {0, 255, 0, 0};
        case 2:
            return {0, 0, 255, 0};
        case 3:
            return {0, 0, 0, 255};
        default:
            return {0, 0, 0, 0};
    }
}

/// How many whole glyph quads fit in an array from vertex `offset` on.
int32_t QuadsThatFit(size_t size, int32_t offset) {
    // Also keeps the unsigned subtraction below from wrapping when the offset lies past the end.
    if (offset < 0 || static_cast<size_t>(offset) >= size) return 0;
    // A partial quad is dropped: 18 vertices from offset 4 leave 14, which is 3 quads.
    return static_cast<int32_t>((size - static_cast<size_t>(offset)) / 4);
}

}  // namespace

// The larger of the allocation and the text's need, so the size does not drop below what is
// already allocated when the text gets shorter.
int32_t zindleTextGeomGen::GeomData::RequiredAllocatedCharacters() const {
    if (!textMeshData) return currentAllocatedCharacters;
    return std::max(currentAllocatedCharacters, textMeshData->RequiredCharactersCount());
}

void zindleTextGeomGen::GetTextMeshGeomDesc(const GeomData& geomData, int32_t& numVertices,
                                            int32_t& numIndices) {
    const int32_t required = geomData.RequiredAllocatedCharacters();
    // Four corners and two triangles per character: 10 characters need 40 vertices and 60 indices.
    numVertices = required * 4;
    numIndices = required * 6;
}

engine::Vector2 zindleTextGeomGen::GetMeshDimensionsForString(const zindleTextMeshData& data,
                                                              const zindleColoredText& text, int32_t start,
                                                              int32_t count) {
    const IGlyphTable* font = data.FontInst();
    const float lineHeight = data.ActualLineHeight();
    const float stepX = data.scale.x * data.lineBreakScale.x;
    const float spacing = data.Spacing();
    // The sum is made in 64 bits so that a huge `count`, meaning "to the end", cannot overflow.
    const int64_t end = std::min<int64_t>(static_cast<int64_t>(start) + count, text.Length());
    float x = 0.0f, widest = 0.0f, y = 0.0f;
    for (int64_t k = std::max<int64_t>(start, 0); k < end; ++k) {
        const auto i = static_cast<int32_t>(k);
        const char32_t c = text.At(i);
        if (c == U'\n') {
            widest = std::max(widest, x);
            // lineSpacing is a percentage added to the line height: with height 10, a value of 20
            // moves down by 12.
            y -= lineHeight * (data.lineSpacing / 100.0f + 1.0f);
            x = 0.0f;
            continue;
        }
        x += (GlyphFor(font, c).advance + spacing) * stepX;
        if (data.kerning && font && i + 1 < text.Length())
            x += font->KerningAmount(static_cast<int32_t>(c), static_cast<int32_t>(text.At(i + 1))) * stepX;
    }
    // The last line has no newline to record its width, so it is compared here. The height is
    // negative because y runs downwards: two lines of height 10 without extra spacing return -20,
    // and empty text returns -10.
    return {std::max(widest, x), y - lineHeight};
}

engine::Vector2 zindleTextGeomGen::GetMeshDimensionsForString(const zindleTextMeshData& data,
                                                              const zindleColoredText& text) {
    return GetMeshDimensionsForString(data, text, 0, text.Length());
}

engine::Vector2 zindleTextGeomGen::GetMeshDimensionsForString(const zindleTextMeshData& data,
                                                              const std::string& text) {
    return GetMeshDimensionsForString(data, zindleColoredText(text, engine::Color::white));
}

// `height` is the negative value from GetMeshDimensionsForString, and the result is the y of the
// first line. For two lines of height 10 (-20), row 0 gives -10, row 1 gives 0 and row 2 gives 10.
float zindleTextGeomGen::GetYAnchorForHeight(const zindleTextMeshData& data, float height) {
    const float lineHeight = data.ActualLineHeight();
    switch (static_cast<int32_t>(data.anchor) / 3) {
        case 0:
            return -lineHeight;
        case 1: {
            const float y = -height / 2.0f - lineHeight;
            const IGlyphTable* font = data.FontInst();
            if (!SnapsToTexels(font)) return y;
            // Half a height can fall between texels, so the middle row is snapped to the scaled
            // texel size for fonts that support it.
            return SnapDown(y, data.scale.y * data.lineBreakScale.y * font->TexelSize().y);
        }
        default:
            return -height - lineHeight;
    }
}

float zindleTextGeomGen::GetXAnchorForWidth(const zindleTextMeshData& data, float width) {
    switch (static_cast<int32_t>(data.anchor) % 3) {
        case 0:
            return 0.0f;
        case 1: {
            const float x = -width / 2.0f;
            const IGlyphTable* font = data.FontInst();
            if (!SnapsToTexels(font)) return x;
            return SnapDown(x, data.scale.x * data.lineBreakScale.x * font->TexelSize().x);
        }
        default:
            return -width;
    }
}

void zindleTextGeomGen::PostAlignTextData(std::span<engine::Vector3> positions, int32_t offset,
                                          int32_t firstGlyph, int32_t endGlyph, float shift) {
    // The glyph range is relative to `offset` and clamped to the quads that fit, so a range that
    // is too long cannot write outside the span.
    const int32_t fit = QuadsThatFit(positions.size(), offset);
    for (int32_t glyph = std::max(firstGlyph, 0); glyph < std::min(endGlyph, fit); ++glyph)
        for (int32_t k = 0; k < 4; ++k) positions[static_cast<size_t>(offset + glyph * 4 + k)].x += shift;
}

void zindleTextGeomGen::SetTextMeshIndices(const GeomData& geomData, std::span<int32_t> indices,
                                           int32_t offset, int32_t firstVertex) {
    // Covers the required count, not just the characters in the text; SetTextMeshGeom collapses
    // the spare quads it has allocated.
    const int32_t required = geomData.RequiredAllocatedCharacters();
    for (int32_t i = 0; i < required; ++i) {
        const size_t at = static_cast<size_t>(offset) + static_cast<size_t>(i) * 6;
        // A negative offset would wrap in the cast above, hence the separate test. Later quads lie
        // further on, so the first one that does not fit ends the work.
        if (offset < 0 || at + 6 > indices.size()) return;
        const int32_t v = firstVertex + 4 * i;
        // Two triangles that share the diagonal from corner 0 to corner 3, in the corner order
        // SetTextMeshGeom writes.
        const int32_t quad[6] = {v, v + 1, v + 3, v + 2, v, v + 3};
        std::copy(std::begin(quad), std::end(quad), indices.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void zindleTextGeomGen::SetTextMeshGeom(const GeomData& geomData, std::span<engine::Vector3> positions,
                                        std::span<engine::Vector2> uvs, std::span<engine::Vector2> uv2s,
                                        std::span<engine::Color32> colors, int32_t offset) {
    if (!geomData.textMeshData) return;
    zindleTextMeshData& data = *geomData.textMeshData;
    const zindleColoredText& text = data.FormattedText();
    const IGlyphTable* font = data.FontInst();
    const bool gradients = font && font->TextureGradients();
    const bool packed = font && font->IsPacked();

    // Writing stops at the smallest of the allocation and the buffers; characters beyond that are
    // left out.
    int32_t slots = std::min({geomData.currentAllocatedCharacters, QuadsThatFit(positions.size(), offset),
                              QuadsThatFit(uvs.size(), offset), QuadsThatFit(colors.size(), offset)});
    // uv2s counts only for gradient fonts, so other callers may pass it empty.
    if (gradients) slots = std::min(slots, QuadsThatFit(uv2s.size(), offset));
    slots = std::max(slots, 0);

    const engine::Vector3 s = data.scale;
    const engine::Vector3 l = data.lineBreakScale;
    const float lineHeight = data.ActualLineHeight();
    const float spacing = data.Spacing();

    InlineStyler styler;
    styler.curGradientCount = font ? font->GradientCount() : 0;
    // Picks the gradient's column as a fraction of the texture: gradient 1 of 4 starts at 0.25. A
    // count of 0 divides by 1 instead.
    styler.meshGradientTexU = static_cast<float>(data.textureGradient) /
                              static_cast<float>(styler.curGradientCount > 0 ? styler.curGradientCount : 1);

    // The vertical start depends on the height of the whole text, so it is measured before any
    // glyph is placed.
    float y = GetYAnchorForHeight(data, GetMeshDimensionsForString(data, text).y);
    float x = 0.0f;
    int32_t glyph = 0, lineFirst = 0;
    // x holds the finished line's width when this runs, so it must be called before x is reset. An
    // empty line has no quads to move.
    auto alignLine = [&] {
        if (glyph > lineFirst)
            PostAlignTextData(positions, offset, lineFirst, glyph, GetXAnchorForWidth(data, x));
    };

    for (int32_t i = 0; i < text.Length() && glyph < slots; ++i) {
        // Runs for every index, newlines included, because the styler carries its state on to
        // later characters.
        text.ApplyColorCommand(styler, i);
        const char32_t c = text.At(i);
        if (c == U'\n') {
            alignLine();
            y -= lineHeight * (data.lineSpacing / 100.0f + 1.0f);
            x = 0.0f;
            lineFirst = glyph;
            // A newline uses no quad, so `glyph` falls behind `i` in text of several lines.
            continue;
        }
        const zindleFontChar& g = GlyphFor(font, c);
        const auto v = static_cast<size_t>(offset + glyph * 4);
        const float x0 = x + g.p0.x * s.x * l.x, x1 = x + g.p1.x * s.x * l.x;
        const float y0 = y + g.p0.y * s.y * l.y, y1 = y + g.p1.y * s.y * l.y;
        positions[v + 0] = {x0, y0, 0.0f};
        positions[v + 1] = {x1, y0, 0.0f};
        positions[v + 2] = {x0, y1, 0.0f};
        positions[v + 3] = {x1, y1, 0.0f};
        if (g.flipped) {
            // A flipped glyph exchanges the uvs of corners 0 and 3 and keeps those of 1 and 2, so
            // the texture's v runs along the quad's x.
            uvs[v + 0] = {g.uv1.x, g.uv1.y};
            uvs[v + 1] = {g.uv1.x, g.uv0.y};
            uvs[v + 2] = {g.uv0.x, g.uv1.y};
            uvs[v + 3] = {g.uv0.x, g.uv0.y};
        } else {
            uvs[v + 0] = {g.uv0.x, g.uv0.y};
            uvs[v + 1] = {g.uv1.x, g.uv0.y};
            uvs[v + 2] = {g.uv0.x, g.uv1.y};
            uvs[v + 3] = {g.uv1.x, g.uv1.y};
        }
        if (gradients)
            for (size_t k = 0; k < 4; ++k) {
                const engine::Vector2 base = k < g.gradientUv.size() ? g.gradientUv[k] : engine::Vector2();
                uv2s[v + k] = {base.x + styler.meshGradientTexU, base.y};
            }
        if (packed) {
            // A packed font uses the vertex colour to select a channel, so the styler's colours
            // are not written for it.
            const engine::Color32 select = ChannelSelectColor(g.channel);
            for (size_t k = 0; k < 4; ++k) colors[v + k] = select;
        } else {
            // Corners 0 and 1 lie at p0.y and take the top colour; 2 and 3 lie at p1.y and take
            // the bottom one.
            colors[v + 0] = colors[v + 1] = styler.meshTopColor;
            colors[v + 2] = colors[v + 3] = styler.meshBottomColor;
        }
        x += (g.advance + spacing) * s.x * l.x;
        if (data.kerning && font && i + 1 < text.Length())
            x += font->KerningAmount(static_cast<int32_t>(c), static_cast<int32_t>(text.At(i + 1))) * s.x *
                 l.x;
        ++glyph;
    }
    // The last line, or one cut short when the slots ran out, has no newline to trigger its
    // alignment.
    alignLine();

    // Spare slots may still hold an earlier, longer text. Putting all four corners on one point
    // leaves their triangles without area.
    for (; glyph < slots; ++glyph) {
        const auto v = static_cast<size_t>(offset + glyph * 4);
        for (size_t k = 0; k < 4; ++k) {
            positions[v + k] = engine::Vector3();
            uvs[v + k] = engine::Vector2();
            if (gradients) uv2s[v + k] = engine::Vector2();
            colors[v + k] = engine::Color32(0, 0, 0, 0);
        }
    }
}

}  // namespace legacy_ui
