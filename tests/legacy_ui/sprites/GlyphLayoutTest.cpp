// Glyph layout fills one quad per glyph: pen advance, kerning, line spacing, anchor alignment snapped to
// texels, the colours of inline commands, and zeroed spare slots.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "legacy_ui/sprites/zindleTextGeomGen.h"
#include "tests/legacy_ui/sprites/TextTesting.h"

namespace legacy_ui {
namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using testing::MakeData;
using testing::MakeMonoFont;

const Color32 kWhite{255, 255, 255, 255};
const Color32 kRed{255, 0, 0, 255};

/// The arrays of a text mesh with `slots` glyph quads, filled by the generator.
struct Geometry {
    // Each glyph owns four consecutive entries in all four arrays, starting at glyph * 4. Within a
    // quad the vertices run from low x, low y to high x, low y, then the same two at high y.
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Vector2> uv2s;
    std::vector<Color32> colors;

    Geometry(zindleTextMeshData& data, int slots) {
        zindleTextGeomGen::GeomData geom{&data, slots};
        const auto vertices = static_cast<size_t>(slots) * 4;
        // The arrays start with values that layout does not produce for a spare slot, so a slot
        // the generator skipped would show up as -1 instead of passing for a zeroed one.
        positions.assign(vertices, Vector3(-1, -1, -1));
        uvs.assign(vertices, Vector2(-1, -1));
        uv2s.assign(vertices, Vector2(-1, -1));
        colors.assign(vertices, Color32(1, 1, 1, 1));
        zindleTextGeomGen::SetTextMeshGeom(geom, positions, uvs, uv2s, colors, 0);
    }
    Vector3 Corner(int glyph, int vertex) const { return positions[static_cast<size_t>(glyph * 4 + vertex)]; }
    // The first colour of a gradient lands on vertex 0 and the second on vertex 2, so Top and
    // Bottom read one vertex of each pair.
    Color32 Top(int glyph) const { return colors[static_cast<size_t>(glyph * 4)]; }
    Color32 Bottom(int glyph) const { return colors[static_cast<size_t>(glyph * 4 + 2)]; }
};

// The pen moves 10 for a glyph while its quad is only 8 wide, so the second quad starts at x 10
// and a gap of 2 stays between them.
TEST(GlyphLayoutTest, QuadsFollowThePenAndTheFirstLineHangsBelowTheOrigin) {
    zindleTextMeshData data = MakeData("AB");
    Geometry g(data, 2);
    // Upper anchors start one line height down: y = -20, then the glyph's -16..4.
    const Vector3 expected[8] = {{0, -36, 0},  {8, -36, 0},  {0, -16, 0},  {8, -16, 0},
                                 {10, -36, 0}, {18, -36, 0}, {10, -16, 0}, {18, -16, 0}};
    for (int v = 0; v < 8; ++v) EXPECT_EQ(g.positions[static_cast<size_t>(v)], expected[v]) << v;
    // The mono font gives each character code a column 1 / 128 wide over the full height of the
    // texture, so a glyph's coordinates follow from its code.
    const float a = 'A' / 128.0f, next = ('A' + 1) / 128.0f;
    EXPECT_EQ(g.uvs[0], Vector2(a, 0));
    EXPECT_EQ(g.uvs[1], Vector2(next, 0));
    EXPECT_EQ(g.uvs[2], Vector2(a, 1));
    EXPECT_EQ(g.uvs[3], Vector2(next, 1));
    EXPECT_EQ(g.Top(0), kWhite);  // no markup: no command, untinted white
    EXPECT_EQ(g.Bottom(1), kWhite);
}

// The rows read vertex 0 of the first glyph, which lies 16 below the line's base. The odd width of
// 101 matters: half of it is not a whole texel, and -51 tells rounding down from cutting off the
// fraction, which would give -50.
TEST(GlyphLayoutTest, AnchorsPlaceLinesAndMiddleCentreSnapsDownToTexels) {
    struct Case {
        engine::TextAnchor anchor;
        const char* text;
        float firstX;  ///< of glyph 0's first vertex
        float firstY;
    };
    // "_" is 101 wide; two lines ("A\nA") measure -40 high.
    const Case cases[] = {
        {engine::TextAnchor::UpperLeft, "_", 0, -36},
        {engine::TextAnchor::MiddleCenter, "_", -51, -26},  // -50.5 snapped down; y: 10 - 20 = -10, then -16
        {engine::TextAnchor::UpperRight, "_", -101, -36},
        {engine::TextAnchor::LowerLeft, "A", 0, -16},      // one line with a lower anchor starts at y 0
        {engine::TextAnchor::LowerCenter, "A\nA", -5, 4},  // -h - line = 40 - 20 = 20
        {engine::TextAnchor::MiddleLeft, "A\nA", 0, -16},  // -h/2 - line = 20 - 20 = 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        zindleTextMeshData data = MakeData(c.text);
        data.anchor = c.anchor;
        Geometry g(data, 2);
        EXPECT_EQ(g.Corner(0, 0).x, c.firstX);
        EXPECT_EQ(g.Corner(0, 0).y, c.firstY);
    }
    // A version-1 font does not snap.
    auto oldFont = MakeMonoFont();
    oldFont->version = 1;
    zindleTextMeshData data = MakeData("_", oldFont);
    data.anchor = engine::TextAnchor::MiddleCenter;
    EXPECT_EQ(Geometry(data, 1).Corner(0, 0).x, -50.5f);
}

// A lineSpacing of 50 adds half a line height, so the second line lies 20 * 1.5 = 30 lower, at -36
// - 30 = -66. The line feed takes no slot, which makes C glyph 2. Right alignment uses the width
// of each line and not that of the widest.
TEST(GlyphLayoutTest, LinesAreSpacedAndAlignedEachOnItsOwn) {
    zindleTextMeshData data = MakeData("AB\nC");
    data.lineSpacing = 50.0f;
    data.anchor = engine::TextAnchor::UpperRight;
    Geometry g(data, 3);
    EXPECT_EQ(g.Corner(0, 0), Vector3(-20, -36, 0));  // line 1 is 20 wide
    EXPECT_EQ(g.Corner(2, 0), Vector3(-10, -66, 0));  // 1.5 line heights lower, 10 wide
}

TEST(GlyphLayoutTest, KerningSpacingScaleAndMissingGlyphs) {
    auto font = MakeMonoFont();
    // The pair is listed twice to pin which entry counts: adding or preferring the second would
    // move V away from x 16.
    font->kerning = {{'A', 'V', -3.0f}, {'A', 'V', -9.0f}};
    // The last character is two bytes of UTF-8 but one code point, so the text needs four slots.
    zindleTextMeshData data = MakeData("AVA\xC3\xA9", font);  // é is not in the font: glyph 0
    data.kerning = true;
    data.spacing = 1.0f;
    data.scale = {2.0f, 1.0f, 1.0f};
    Geometry g(data, 4);
    // Advance, spacing and kerning are summed before the scale is applied. V and A have no pair,
    // so that step is (10 + 1) * 2 = 22, which puts the second A at 38 and the fallback glyph at
    // 60.
    EXPECT_EQ(g.Corner(1, 0).x, (10 + 1 - 3) * 2.0f);  // the first matching pair only
    EXPECT_EQ(g.Corner(2, 0).x, 16 + 22.0f);
    EXPECT_EQ(g.Corner(3, 1).x, 38 + 22 + 16.0f);
    EXPECT_EQ(g.uvs[12], Vector2(0, 0));  // glyph 0's column
    // The measured width includes the spacing after the last glyph, and the fallback glyph
    // advances 7 instead of 10.
    EXPECT_EQ(zindleTextGeomGen::GetMeshDimensionsForString(data, data.FormattedText()).x,
              38 + 22 + (7 + 1) * 2.0f);
}

// Commands take no slot and act from the next glyph on. A closing tag goes back to the text's own
// colour. A malformed tag is dropped and changes nothing, while a caret command with a bad hex
// digit is still consumed whole and gives the error colour. In the caret rows the glyphs before a
// command are white, not colorS.
TEST(GlyphLayoutTest, CommandsColourTheGlyphsThatFollowThem) {
    struct Case {
        const char* text;
        std::vector<Color32> tops;
    };
    const Color32 error = SetColorCommand::ErrorColor;
    // Half of 255 is 127.5, and the conversion to a byte drops the fraction.
    const Color32 grey{127, 127, 127, 255};
    const Case cases[] = {
        {"a<color=rgb(255;0;0)>b</color>c", {grey, kRed, grey}},
        {"a<color=hsv(1;2;3)>b", {grey, grey}},
        {"a^CFF0G00FFbc", {kWhite, error, error}},
        {"^cF00Fab", {kRed, kRed}},
        // Grouping puts a separator before the 3; the command stays on the 3.
        {"Gold 12^cF00F345",
         {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kRed, kRed, kRed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        zindleTextMeshData data = MakeData(c.text);
        data.colorS = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
        // The expected list sets both the slot count and the loop below, so a wrong glyph count
        // has to stop the row here.
        ASSERT_EQ(data.RequiredCharactersCount(), static_cast<int>(c.tops.size()));
        Geometry g(data, static_cast<int>(c.tops.size()));
        for (size_t i = 0; i < c.tops.size(); ++i) EXPECT_EQ(g.Top(static_cast<int>(i)), c.tops[i]) << i;
    }
}

// With four gradients side by side each takes 0.25 of the width, so gradient 1 adds 0.25 to the
// glyph's own u and the inline command for gradient 2 adds 0.5. The inline choice overrides the
// one set on the data from that glyph on.
TEST(GlyphLayoutTest, GradientsPackedFontsAndFlippedGlyphs) {
    auto font = MakeMonoFont();
    font->textureGradients = true;
    font->gradientCount = 4;
    font->chars['B'].flipped = true;
    font->chars['A'].gradientUv = {{0.1f, 0.2f}, {0.3f, 0.2f}, {0.1f, 0.4f}, {0.3f, 0.4f}};
    zindleTextMeshData data = MakeData("A^2A^Gffffffff00000000B", font);
    data.textureGradient = 1;
    Geometry g(data, 3);
    EXPECT_EQ(g.uv2s[0], Vector2(0.1f + 0.25f, 0.2f));
    EXPECT_EQ(g.uv2s[4], Vector2(0.1f + 0.5f, 0.2f));
    EXPECT_EQ(g.Top(2), kWhite);
    EXPECT_EQ(g.Bottom(2), Color32(0, 0, 0, 0));
    const float b = 'B' / 128.0f, next = ('B' + 1) / 128.0f;
    // For a flipped glyph vertices 0 and 3 trade their coordinates: unflipped they would be (b, 0)
    // and (next, 1).
    EXPECT_EQ(g.uvs[8], Vector2(next, 1));
    EXPECT_EQ(g.uvs[11], Vector2(b, 0));

    auto packed = MakeMonoFont();
    packed->isPacked = true;
    packed->chars['A'].channel = 2;
    zindleTextMeshData packedData = MakeData("^cF00FA", packed);
    Geometry p(packedData, 1);
    // A packed font uses the vertex colour to mark the glyph's channel, so the red command leaves
    // no trace in it.
    for (int v = 0; v < 4; ++v) EXPECT_EQ(p.colors[static_cast<size_t>(v)], Color32(0, 0, 255, 0));
}

// Three glyphs fill 12 vertices, and the remaining seven slots must be overwritten with zeros so
// that their quads have no area. The slot count stays at 10 although the text needs 3, at four
// vertices and six indices a slot.
TEST(GlyphLayoutTest, SpareSlotsAreEmptyAndAllocationsOnlyGrow) {
    zindleTextMeshData data = MakeData("abc");
    zindleTextGeomGen::GeomData geom{&data, 10};
    EXPECT_EQ(geom.RequiredAllocatedCharacters(), 10);
    int vertices = 0, indices = 0;
    zindleTextGeomGen::GetTextMeshGeomDesc(geom, vertices, indices);
    EXPECT_EQ(vertices, 40);
    EXPECT_EQ(indices, 60);
    Geometry g(data, 10);
    for (size_t v = 12; v < 40; ++v) {
        EXPECT_EQ(g.positions[v], Vector3());
        EXPECT_EQ(g.uvs[v], Vector2());
        EXPECT_EQ(g.colors[v], Color32(0, 0, 0, 0));
    }

    // With no slots allocated the text's two glyphs decide the count. Writing starts at list index
    // 1 with vertex 4, and the -1 at both ends shows that exactly 12 entries were written.
    zindleTextGeomGen::GeomData two{&data, 0};
    data.text = "ab";
    data.ClearFormattedText();
    std::vector<int32_t> list(14, -1);
    zindleTextGeomGen::SetTextMeshIndices(two, list, 1, 4);
    EXPECT_EQ(list, (std::vector<int32_t>{-1, 4, 5, 7, 6, 4, 7, 8, 9, 11, 10, 8, 11, -1}));
}

// The three fonts cover an empty array, an empty dictionary and no font at all. Centring has to
// work from a width of zero in each case.
TEST(GlyphLayoutTest, FontsWithoutGlyphsLayOutNothingWithoutNaN) {
    auto empty = MakeMonoFont();
    empty->chars.clear();
    auto dictionary = MakeMonoFont();
    dictionary->chars.clear();
    dictionary->useDictionary = true;
    for (const std::shared_ptr<zindleFontData>& font :
         {empty, dictionary, std::shared_ptr<zindleFontData>()}) {
        zindleTextMeshData data = MakeData("ab\ncd", font);
        data.anchor = engine::TextAnchor::MiddleCenter;
        Geometry g(data, 4);
        for (const Vector3& p : g.positions) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_EQ(g.Corner(1, 0).x, g.Corner(0, 0).x);  // nothing advances the pen
        const engine::Bounds bounds = data.EstimatedMeshBounds();
        EXPECT_TRUE(std::isfinite(bounds.center.x) && std::isfinite(bounds.center.y));
    }
}

// Keys and values are parallel lists. The second argument is the code to fall back on: z is
// absent, so code 0 supplies the advance of 5. When the fallback is absent too the result is null,
// which a caller has to check.
TEST(GlyphLayoutTest, DictionaryFontsFindGlyphsByCodeWithTheLastDuplicateWinning) {
    auto font = std::make_shared<zindleFontData>();
    font->useDictionary = true;
    zindleFontChar narrow, wide, fallback;
    narrow.advance = 3;
    wide.advance = 30;
    fallback.advance = 5;
    font->charDictKeys = {'a', 0, 'a'};
    font->charDictValues = {narrow, fallback, wide};
    EXPECT_EQ(font->GetCharForIndex('a', 0)->advance, 30.0f);
    EXPECT_EQ(font->GetCharForIndex('z', 0)->advance, 5.0f);
    EXPECT_EQ(font->GetCharForIndex('z', 'y'), nullptr);
}

// The box is 3 * 10 wide and one line of 20 high. An upper left anchor puts it right of and below
// the origin, and a centred one moves it by half its width to the left.
TEST(GlyphLayoutTest, EstimatedBoundsCoverTheTextWhereTheAnchorPutsIt) {
    zindleTextMeshData data = MakeData("ABC");
    const engine::Bounds bounds = data.GetEstimatedMeshBoundsForString("ABC");
    EXPECT_EQ(bounds.Min(), Vector3(0, -20, 0));
    EXPECT_EQ(bounds.Max(), Vector3(30, 0, 0));
    data.anchor = engine::TextAnchor::MiddleCenter;
    const engine::Bounds centred = data.EstimatedMeshBounds();
    EXPECT_EQ(centred.center.x, 0.0f);
    EXPECT_EQ(centred.Size(), Vector3(30, 20, 0));
}

}  // namespace
}  // namespace legacy_ui
