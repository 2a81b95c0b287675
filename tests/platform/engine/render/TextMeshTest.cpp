/*
 * Checks text by drawing it through the engine and measuring the ink that lands on screen, since
 * exact glyph pixels depend on the font. The fixture sets up a camera, MakeText adds a TextMesh at
 * the origin, and Ink boxes the pixels that differ from the backdrop after Draw. Comparisons allow
 * a pixel or so for smoothed edges. Further tests cover Font runs, whose pixels are made on first
 * read, and an engine started with a font file that does not exist.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/lang/Log.h"

using namespace engine;
using namespace enginetest;

namespace {

/// The box around the pixels that differ from the backdrop, in screen pixels; empty when there are none.
struct InkBox {
    // The box starts inside out, with its minimum beyond any image and its maximum below 0, so the
    // first inked pixel sets all four sides.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    int count = 0;
    bool Empty() const { return count == 0; }
};

// Searches rows fromY up to but not including toY, counted from the bottom and limited to the
// image height. The tolerance of 8 keeps near-backdrop pixels from counting as ink.
InkBox Ink(const Texture2D& image, int fromY = 0, int toY = 1 << 20) {
    InkBox box;
    for (int y = fromY; y < std::min(toY, image.Height()); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            if (Near(image.GetPixel32(x, y), kBackdrop, 8)) continue;
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x);
            box.y1 = std::max(box.y1, y);
            ++box.count;
        }
    return box;
}

class TextMeshTest : public ::testing::Test, protected RenderFixture {
  protected:
    TextMeshTest() { MakeCamera(); }
    TextMesh* MakeText(const std::string& text, TextAnchor anchor = TextAnchor::MiddleCenter) {
        auto* t = GameObject::Create("Text")->AddComponent<TextMesh>();
        t->SetText(text);
        t->SetFontSize(100);  // one unit, 10 pixels, a line
        t->SetAnchor(anchor);
        return t;
    }
};

// The anchor names the point of the block that sits on the origin, so UpperLeft puts the text to
// the right of it and below.
TEST_F(TextMeshTest, TheAnchorPutsTheBlockAroundTheOrigin) {
    struct Case {
        TextAnchor anchor;
        int column, row;  // -1 left/below of the origin, 0 across it, 1 right/above
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 1, -1}, {TextAnchor::UpperCenter, 0, -1}, {TextAnchor::UpperRight, -1, -1},
        {TextAnchor::MiddleLeft, 1, 0}, {TextAnchor::MiddleCenter, 0, 0}, {TextAnchor::MiddleRight, -1, 0},
        {TextAnchor::LowerLeft, 1, 1},  {TextAnchor::LowerCenter, 0, 1},  {TextAnchor::LowerRight, -1, 1},
    };
    auto* text = MakeText("HHHH");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text->SetAnchor(c.anchor);
        Draw();
        InkBox ink = Ink(*Image());
        ASSERT_FALSE(ink.Empty());
        // The origin is screen pixel (50, 100); glyphs keep a little room inside the line box.
        auto side = [](int lo, int hi, int origin) { return lo >= origin - 1 ? 1 : (hi <= origin ? -1 : 0); };
        // Ink that starts at 49 or later counts as right of 50, ink that ends by 50 as left of it,
        // and anything else as lying across. Rows work the same way round 100, with above as 1.
        EXPECT_EQ(side(ink.x0, ink.x1, 50), c.column);
        EXPECT_EQ(side(ink.y0, ink.y1, 100), c.row);
    }
}

TEST_F(TextMeshTest, ColourSizeAndLines) {
    auto* text = MakeText("HH");
    text->SetColor(Color::red);
    text->SetFontSize(300);  // large enough for fully inked pixels in the strokes
    Draw();
    InkBox big = Ink(*Image());
    // On this row the crossbar joins the two stems of each H, which gives the longest stretch of
    // fully red pixels.
    int row = (big.y0 + big.y1) / 2;  // through the bars of the H's
    int red = 0;
    for (int x = big.x0; x <= big.x1; ++x) red += Near(Pixel(x, row), kRed, 10) ? 1 : 0;
    EXPECT_GE(red, 6);

    text->SetFontSize(150);
    Draw();
    InkBox one = Ink(*Image());
    text->SetFontSize(300);
    Draw();
    InkBox twice = Ink(*Image());
    EXPECT_NEAR(twice.x1 - twice.x0, 2 * (one.x1 - one.x0), 3);
    EXPECT_NEAR(twice.y1 - twice.y0, 2 * (one.y1 - one.y0), 3);

    text->SetFontSize(100);
    text->SetText("HHHH\nHHHH");
    // This line comes from MakeText at font size 100, which is why the first text is set back to
    // 100 before the heights are compared.
    Rect single = MakeText("H")->LocalRect();
    EXPECT_NEAR(text->LocalRect().height, 2.0f * single.height, 0.05f * single.height);
    text->SetLineSpacing(2.0f);
    // Spacing stretches the step between lines but not the first line: two lines measure 1 + 1 = 2
    // line heights at spacing 1 and 1 + 2 = 3 at spacing 2.
    EXPECT_NEAR(text->LocalRect().height, 3.0f * single.height, 0.05f * single.height);
}

TEST_F(TextMeshTest, AlignmentLinesUpTheLines) {
    auto* text = MakeText("H\nHHHHHH", TextAnchor::MiddleCenter);
    struct Case {
        TextAlignment alignment;
        bool leftEdgesMeet, rightEdgesMeet;
    };
    const Case cases[] = {{TextAlignment::Left, true, false},
                          {TextAlignment::Right, false, true},
                          {TextAlignment::Center, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        text->SetAlignment(c.alignment);
        Draw();
        // The middle anchor puts the break between the two lines on the origin at row 100, so that
        // row separates the short first line above from the long one below.
        InkBox top = Ink(*Image(), 100), bottom = Ink(*Image(), 0, 100);
        ASSERT_FALSE(top.Empty());
        ASSERT_FALSE(bottom.Empty());
        EXPECT_EQ(std::abs(top.x0 - bottom.x0) <= 1, c.leftEdgesMeet);
        EXPECT_EQ(std::abs(top.x1 - bottom.x1) <= 1, c.rightEdgesMeet);
        if (c.alignment == TextAlignment::Center) {
            // Each sum is twice the centre of a line, so a tolerance of 2 lets the centres differ
            // by one pixel.
            EXPECT_NEAR(top.x0 + top.x1, bottom.x0 + bottom.x1, 2);
        }
    }
}

TEST_F(TextMeshTest, GlyphsAreMadeAtTheSizeTheyAreShown) {
    auto* text = MakeText("H");
    Draw();
    // Finds this text's item in the last frame by its instance ID and returns the height of its
    // glyph texture, so it needs a Draw after each change.
    auto height = [&] {
        for (const DrawItem& item : GetEngine().Render().LastFrame().Passes()[0].list.Items())
            if (item.source == text->GetInstanceID()) return item.texture->Height();
        return 0;
    };
    int plain = height();
    text->GetTransform()->SetLocalScale({3, 3, 1});
    Draw();
    // Tripling the scale must give a texture three times as tall, not the small one enlarged.
    EXPECT_NEAR(height(), 3 * plain, 2);
}

TEST_F(TextMeshTest, EmptyTextDrawsNothing) {
    MakeText("");
    Draw();
    EXPECT_TRUE(Ink(*Image()).Empty());
}

// A run is measured when asked for and drawn when its pixels are first read, by the font that measured it.
TEST(FontRunTest, TheGlyphsAreDrawnWhenFirstReadAtTheMeasuredSize) {
    lang::LogCapture log;
    auto font = std::make_shared<Font>(Font::kDefaultPath);
    auto run = font->RenderRun("Wave 12", 32);
    ASSERT_TRUE(run);
    EXPECT_FALSE(run->PixelsMade());
    EXPECT_EQ(run->Width(), static_cast<int>(font->Measure("Wave 12", 32).x));
    int inked = 0;
    for (const Color32& c : run->TopDownPixels()) inked += c.a > 128 && c.r == 255 ? 1 : 0;
    EXPECT_GT(inked, 50) << "white glyphs, coverage in alpha";
    EXPECT_TRUE(log.Records().empty());

    auto orphan = font->RenderRun("Left behind", 32);
    ASSERT_TRUE(orphan);
    // This drops the only reference the test holds to the font before the second run has been
    // read. A run does not keep its font alive, so its pixels stay transparent and the first read
    // logs why.
    font.reset();
    for (const Color32& c : orphan->TopDownPixels()) ASSERT_EQ(c.a, 0);
    EXPECT_EQ(log.Count("Texture 'Left behind': cannot make its pixels (its font was closed)"), 1u);
}

// Bases are constructed in the order listed, so the log capture is already running when
// RenderFixture starts the engine and is still there when the engine shuts down.
class MissingFontTest : public ::testing::Test, protected lang::LogCapture, protected RenderFixture {
  protected:
    static EngineSettings WithMissingFont() {
        EngineSettings s = RenderSettingsForTests();
        s.render.fontPath = "no-such-font.ttf";
        return s;
    }
    MissingFontTest() : RenderFixture(WithMissingFont()) {}
    // The default font path is static, so it is put back for the tests that run after this one.
    ~MissingFontTest() override { Font::SetDefaultPath(Font::kDefaultPath); }
};

TEST_F(MissingFontTest, TextIsLeftOutAndTheRestDrawn) {
    MakeCamera();
    auto* t = GameObject::Create("Text")->AddComponent<TextMesh>();
    t->SetText("Lost");
    MakeSprite("Still here", Solid(kRed), {3, 0, 0});
    Draw();
    // A second frame shows that the missing font is reported once and not on each draw.
    Draw();
    EXPECT_TRUE(Near(PixelAt(3, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(0, 0), kBackdrop));
    EXPECT_EQ(Count("Font: cannot open 'no-such-font.ttf'; text is not drawn"), 1u);
}

}  // namespace
