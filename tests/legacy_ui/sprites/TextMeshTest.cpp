// Toolkit text meshes: one queued rebuild per batch of changes, glyph slots that only grow, tinting,
// packed fonts, fonts without glyphs, layout cells, and the font asset with its atlas.

#include <gtest/gtest.h>

#include <cmath>

#include "legacy_ui/sprites/ZindleUpdateManager.h"
#include "legacy_ui/sprites/zindleTextMesh.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/resources/Resources.h"
#include "tests/legacy_ui/sprites/SpriteTesting.h"
#include "tests/legacy_ui/sprites/TextTesting.h"

namespace legacy_ui {
namespace {

using engine::Color32;
using engine::Vector3;
using testing::MakeMonoFont;

// Text meshes are built in the frame's late step and not inside the setters, so these tests change
// a text, look at the queue, step a frame and then read the mesh.
class TextMeshTest : public testing::SpriteTest {
  protected:
    // The object stays inactive until font, text and anchor are in place, so the text wakes with
    // all of them at once. The default font is made anew for each call, so changing one test's
    // font cannot affect another text.
    zindleTextMesh* MakeText(const std::string& text, std::shared_ptr<zindleFontData> font = MakeMonoFont()) {
        auto* object = engine::GameObject::Create("Label");
        object->SetActive(false);
        auto* mesh = object->AddComponent<zindleTextMesh>();
        mesh->data.font = std::move(font);
        mesh->data.text = text;
        mesh->data.anchor = engine::TextAnchor::UpperLeft;
        object->SetActive(true);
        return mesh;
    }
    static const engine::Mesh& MeshOf(zindleTextMesh* text) {
        return *text->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    }
    // Counts entries where a yes or no would do for presence, because a text queued twice is one
    // of the mistakes these tests look for.
    static size_t Queued(zindleTextMesh* text) {
        size_t count = 0;
        for (const auto& entry : ZindleUpdateManager::Instance()->textMeshes)
            count += entry.Get() == text ? 1 : 0;
        return count;
    }
};

TEST_F(TextMeshTest, TheLateStepBuildsOneQuadPerGlyph) {
    zindleTextMesh* text = MakeText("AB");
    EXPECT_EQ(Queued(text), 1u);
    // The late step of this frame takes the text out of the queue and builds it; before that the
    // mesh must not be relied on.
    StepFrame();
    EXPECT_EQ(Queued(text), 0u);
    const engine::Mesh& mesh = MeshOf(text);
    ASSERT_EQ(mesh.VertexCount(), 8);
    // Each glyph has four vertices, so index 4 is the lower left corner of 'B'. It lies one
    // advance of 10 to the right, and a line height of 20 below the anchor plus the glyph's own
    // -16 gives -36.
    EXPECT_EQ(mesh.Vertices()[4], Vector3(10, -36, 0));  // the second glyph, one advance on
    EXPECT_EQ(mesh.Triangles().size(), 12u);
    EXPECT_EQ(mesh.Colors32()[0], Color32(255, 255, 255, 255));
}

TEST_F(TextMeshTest, ChangesInOneFrameQueueOnceAndTheSameTextKeepsItsFormatting) {
    zindleTextMesh* text = MakeText("Score 1234567");
    StepFrame();
    // Keeps the address, so that the check below can tell whether the same formatted object is
    // still in use.
    const zindleColoredText* formatted = &text->FormattedText();
    text->SetText("Score 1234567");
    // The text write changes nothing, so the colour is what queues the rebuild, and the two calls
    // together leave a single entry.
    text->SetColor({1, 0, 0, 1});
    EXPECT_EQ(Queued(text), 1u);
    EXPECT_EQ(&text->FormattedText(), formatted);
    // Digits are grouped in threes from the right, so 1234567 reads 1 234 567. The mesh therefore
    // holds more characters than the text that was set.
    EXPECT_EQ(text->FormattedText().ToString(), "Score 1 234 567");
    StepFrame();
    EXPECT_EQ(Queued(text), 0u);
    EXPECT_EQ(MeshOf(text).Colors32()[0], Color32(255, 0, 0, 255));
    // No frame is stepped before the next check: the formatted text follows the new text at once,
    // and only the mesh waits for the late step.
    text->SetText("Other");
    EXPECT_EQ(text->FormattedText().ToString(), "Other");
}

TEST_F(TextMeshTest, AShorterTextKeepsItsSlotsAndEmptiesTheSpareOnes) {
    zindleTextMesh* text = MakeText("ABCDEFGHIJ");
    StepFrame();
    text->SetText("XYZ");
    StepFrame();
    // The slots stay at the largest number used so far, so the mesh keeps 10 x 4 = 40 vertices
    // after the text has shrunk to three letters.
    EXPECT_EQ(text->currentNumberOfCharacters, 10);
    const engine::Mesh& mesh = MeshOf(text);
    ASSERT_EQ(mesh.VertexCount(), 40);
    // Three letters fill vertices 0 to 11. The rest must collapse to one point with no alpha, or
    // the old letters D to J would still be drawn.
    for (size_t v = 12; v < 40; ++v) {
        EXPECT_EQ(mesh.Vertices()[v], Vector3::zero) << v;
        EXPECT_EQ(mesh.Colors32()[v].a, 0) << v;
    }
    const auto last = text->LastLetterVertices();
    // The last letter is the last one in the text and not the last slot: 'Z' is the third glyph,
    // so it begins at vertex 2 x 4 = 8.
    EXPECT_EQ(last[0], mesh.Vertices()[8]);
}

TEST_F(TextMeshTest, TintingUsesTopAndBottomColoursAndPremultipliesForSuchFonts) {
    auto font = MakeMonoFont();
    font->premultipliedAlpha = true;
    zindleTextMesh* text = MakeText("A", font);
    text->SetColor({1, 0.5f, 0, 0.5f});
    text->SetColor2({0, 0, 1, 1});
    text->SetUseGradient(true);
    StepFrame();
    const auto colors = MeshOf(text).Colors32();
    // 0.5 -> 128 (half to even of 127.5); r = 255 x 255 / 255 x 128 / 255 = 128, g = 128 x 128 / 255 = 64.
    EXPECT_EQ(colors[0], Color32(128, 64, 0, 128));
    // The second colour goes to the later pair of vertices. It is opaque, so premultiplying leaves
    // its blue at 255.
    EXPECT_EQ(colors[2], Color32(0, 0, 255, 255));
}

TEST_F(TextMeshTest, PackedFontsIgnoreTheColours) {
    auto font = MakeMonoFont();
    font->isPacked = true;
    zindleTextMesh* text = MakeText("A", font);
    // An opaque red tint would give an alpha of 255. The expected alpha of 0 therefore tells the
    // glyph's channel apart from the tint, although both are red.
    text->SetColor({1, 0, 0, 1});
    text->SetUseGradient(true);
    StepFrame();
    // The glyph's channel (red) selects, the tint does not.
    EXPECT_EQ(MeshOf(text).Colors32()[0], Color32(255, 0, 0, 0));
}

TEST_F(TextMeshTest, ChangesBeforeTheWakeQueueTheTextOnce) {
    auto* object = engine::GameObject::Create("Label");
    object->SetActive(false);
    auto* text = object->AddComponent<zindleTextMesh>();
    // Setters may be called before the text has woken. Together with the wake itself they must
    // still leave just one entry.
    text->SetFont(MakeMonoFont());
    text->SetText("A");
    object->SetActive(true);
    EXPECT_EQ(Queued(text), 1u);
}

TEST_F(TextMeshTest, WithoutAFontTheTextWaitsInTheQueue) {
    zindleTextMesh* text = MakeText("AB", nullptr);
    // A text without a font cannot be built, so each late step has to leave it in the queue;
    // dropping it would mean it never appeared once the font arrived.
    StepFrames(2);
    EXPECT_EQ(Queued(text), 1u);
    text->SetFont(MakeMonoFont());
    // The text is still waiting from before, so setting the font must not add a second entry.
    EXPECT_EQ(Queued(text), 1u);
    StepFrame();
    EXPECT_EQ(Queued(text), 0u);
    EXPECT_EQ(MeshOf(text).VertexCount(), 8);
}

TEST_F(TextMeshTest, AFontWithoutGlyphsBuildsFiniteEmptyQuads) {
    auto empty = std::make_shared<zindleFontData>();
    zindleTextMesh* text = MakeText("AB", empty);
    // The limit and the three dots make line breaking run as well, with no glyph to measure.
    // Results that are not finite numbers would show up in the vertices below.
    text->SetMaxTextLength(50);
    text->SetBreakMode(zindleTextMeshData::LineBreakMode::ThreeDots);
    StepFrame();
    for (const Vector3& v : MeshOf(text).Vertices()) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << v.x << ", " << v.y;
    }
}

TEST_F(TextMeshTest, LayoutCellsSetTheLimitsAndTheAnchor) {
    struct Case {
        AnchorType anchor;
        engine::TextAnchor textAnchor;
        Vector3 position;
    };
    // The 200 x 40 cell is centred on the origin, so its edges are at x = -100 and 100 and at y =
    // -20 and 20. A side anchor replaces one coordinate of (3, 7, 1) and keeps the other, the
    // centre replaces both, and the depth 1 is never touched.
    const Case cases[] = {
        {AnchorType::Right, engine::TextAnchor::MiddleRight, {100, 7, 1}},
        {AnchorType::Left, engine::TextAnchor::MiddleLeft, {-100, 7, 1}},
        {AnchorType::Top, engine::TextAnchor::UpperCenter, {3, 20, 1}},
        {AnchorType::Bottom, engine::TextAnchor::LowerCenter, {3, -20, 1}},
        {AnchorType::Center, engine::TextAnchor::MiddleCenter, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        zindleTextMesh* text = MakeText("A");
        text->GetTransform()->SetLocalPosition({3, 7, 1});
        LayoutCellInfo info;
        info.anchor = c.anchor;
        info.cellRect = {0, 0, 200, 40};
        text->RepositionForCell(info);
        EXPECT_EQ(text->Anchor(), c.textAnchor);
        EXPECT_EQ(text->GetTransform()->LocalPosition(), c.position);
        // The limits are the full size of the cell, whichever side the text is anchored to.
        EXPECT_EQ(text->MaxTextLength(), 200);
        EXPECT_EQ(text->MaxTextHeight(), 40);
    }
}

TEST_F(TextMeshTest, TheSampleFontLoadsWithItsAtlas) {
    Assets().Write("Fonts/Atlas.json", R"({"shape": "box", "width": 16, "height": 8})");
    // The dictionary holds a single glyph under code 49, the character '1', so the text used below
    // is made of nothing else.
    Assets().Write("Fonts/Tiny.json", R"({"$type": "LegacyUI.zindleFontData", "version": 2, "lineHeight": 10,
        "texture": "Fonts/Atlas", "useDictionary": true, "charDictKeys": [49],
        "charDictValues": [{"p0": [0, 0], "p1": [4, 8], "uv0": [0, 0], "uv1": [0.25, 1], "advance": 5}]})");
    auto font = engine::Resources::Load<zindleFontData>("Fonts/Tiny");
    ASSERT_NE(font, nullptr);
    zindleTextMesh* text = MakeText("11", font);
    StepFrame();
    // The font asset names only a texture, so a material with the atlas on it shows that loading
    // the font supplied one to the renderer.
    auto material = text->GetComponent<engine::MeshRenderer>()->GetSharedMaterial();
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->MainTexture(), nullptr);
    EXPECT_EQ(material->MainTexture()->Width(), 16);
    EXPECT_EQ(MeshOf(text).Vertices()[5].x, 9.0f);  // second glyph's right edge: 5 + 4
}

}  // namespace
}  // namespace legacy_ui
