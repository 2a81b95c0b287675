#include <gtest/gtest.h>

#include "../TemporaryDirectory.h"
#include "RenderFixture.h"
#include "platform/engine/render/Sprites.h"
#include "platform/lang/Log.h"

using engine::Color32;
using engine::Sprites;
using engine::Texture2D;
using engine::test::TemporaryDirectory;
using engine::test::WriteFileBytes;
using enginetest::Near;

namespace {

class SpritesTest : public ::testing::Test {
  protected:
    SpritesTest() {
        previousRoot_ = Sprites::AssetsRoot();
        Sprites::SetAssetsRoot(dir_.Path());
        std::filesystem::create_directories(dir_ / "Art");
    }
    ~SpritesTest() override { Sprites::SetAssetsRoot(previousRoot_); }

    void Write(const std::string& name, const std::string& text) { WriteFileBytes(dir_ / name, text); }

    TemporaryDirectory dir_;
    std::filesystem::path previousRoot_;
};

TEST_F(SpritesTest, ShapeDescriptionGivesTheSpriteItsSettings) {
    Write("Art/Panel.json", R"({"shape": "box", "width": 40, "height": 20, "fill": "#10204080",
        "pixelsPerUnit": 20, "pivot": [0, 1], "border": [4, 3, 2, 1], "filterMode": "Point"})");
    auto sprite = Sprites::Load("Art/Panel");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "Panel");
    EXPECT_FLOAT_EQ(sprite->Size().x, 2.0f);
    EXPECT_FLOAT_EQ(sprite->Size().y, 1.0f);
    EXPECT_FLOAT_EQ(sprite->Pivot().x, 0.0f);
    EXPECT_FLOAT_EQ(sprite->Pivot().y, 20.0f);
    EXPECT_EQ(sprite->Border(), (engine::SpriteBorder{4, 3, 2, 1}));
    EXPECT_EQ(sprite->Texture()->GetFilterMode(), engine::FilterMode::Point);
    EXPECT_TRUE(Near(sprite->Texture()->GetPixel32(20, 10), {0x10, 0x20, 0x40, 0x80}, 0));
}

TEST_F(SpritesTest, ColoursAndShapesInEveryWritingForm) {
    struct Case {
        const char* json;
        int x, y;
        Color32 expected;
    };
    const Case cases[] = {
        {R"({"shape": "box", "width": 4, "height": 4, "fill": "#FF8000"})", 1, 1, {255, 128, 0, 255}},
        {R"({"shape": "box", "width": 4, "height": 4, "fill": [0, 0, 1, 0.5]})", 1, 1, {0, 0, 255, 128}},
        {R"({"shape": "circle", "radius": 10})", 10, 10, {255, 255, 255, 255}},
        {R"({"shape": "circle", "radius": 10})", 0, 0, {0, 0, 0, 0}},
        {R"({"shape": "roundedBox", "width": 30, "height": 30, "radius": 12})", 0, 0, {0, 0, 0, 0}},
        {R"({"shape": "polygon", "width": 10, "height": 10, "points": [[0, 0], [10, 0], [10, 10]]})",
         8,
         2,
         {255, 255, 255, 255}},
        {R"({"shape": "box", "width": 8, "height": 8, "fill": null, "outline": {"color": "#00FF00", "width": 2}})",
         0,
         4,
         {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        auto sprite = Sprites::FromJson(c.json, "case", &error);
        ASSERT_TRUE(sprite) << error;
        EXPECT_TRUE(Near(sprite->Texture()->GetPixel32(c.x, c.y), c.expected, 1));
    }
}

TEST_F(SpritesTest, BadDescriptionsNameTheirFault) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"width": 4})", "no \"shape\" and no PNG beside it"},
        {R"({"shape": "star"})", "unknown shape 'star' (circle, box, roundedBox, polygon)"},
        {R"({"shape": "box", "width": "wide"})", "\"width\" must be a number"},
        {R"({"shape": "box", "width": 0})", "the size must be 1 to 4096 pixels a side"},
        {R"({"shape": "box", "fill": "red"})",
         "a colour is \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], not \"red\""},
        {R"({"shape": "box", "fill": "#12345G"})",
         "a colour is \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], not \"#12345G\""},
        {R"({"shape": "polygon"})", "a polygon needs \"points\": [[x, y], ...]"},
        {R"({"shape": "polygon", "points": [[0, 0], [1]]})", "each polygon point is [x, y]"},
        {R"({"shape": "box", "pixelsPerUnit": 0})", "\"pixelsPerUnit\" must be above 0"},
        {R"({"shape": "box", "width": 10, "border": [6, 0, 6, 0]})",
         "\"border\" does not fit inside the image"},
        {R"({"shape": "box", "pivot": [0.5]})", "\"pivot\" must be a list of 2 numbers"},
        {R"({"shape": "box", "outline": 3})", "\"outline\" is {\"color\": ..., \"width\": pixels}"},
        {R"({"shape": "box", "filterMode": "Trilinear"})", "\"filterMode\" is Point or Bilinear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(Sprites::FromJson(c.json, "case", &error));
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(SpritesTest, LoadsOnceAndKeepsTheSprite) {
    Write("Art/Dot.json", R"({"shape": "circle", "radius": 4})");
    auto first = Sprites::Load("Art/Dot");
    ASSERT_TRUE(first);
    EXPECT_EQ(Sprites::Load("Art/Dot"), first);
    Sprites::ClearCache();
    auto again = Sprites::Load("Art/Dot");
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
}

TEST_F(SpritesTest, PngKeepsItsPixelsTheRightWayUp) {
    Texture2D image(3, 2);
    image.SetPixel(0, 0, {255, 0, 0, 255});  // bottom-left
    image.SetPixel(2, 1, {0, 0, 255, 128});  // top-right, half transparent
    std::string error;
    ASSERT_TRUE(Sprites::SavePng(image, dir_ / "Art/Pixels.png", &error)) << error;
    auto sprite = Sprites::Load("Art/Pixels");
    ASSERT_TRUE(sprite);
    const auto& t = *sprite->Texture();
    ASSERT_EQ(t.Width(), 3);
    ASSERT_EQ(t.Height(), 2);
    EXPECT_TRUE(Near(t.GetPixel32(0, 0), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(Near(t.GetPixel32(2, 1), {0, 0, 255, 128}, 0));
    EXPECT_TRUE(Near(t.GetPixel32(1, 0), {0, 0, 0, 0}, 0));
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 100.0f);
    EXPECT_FLOAT_EQ(sprite->NormalizedPivot().x, 0.5f);
}

TEST_F(SpritesTest, PngBesideTheDescriptionReplacesTheShape) {
    Texture2D image(4, 4);
    image.Fill({0, 255, 0, 255});
    ASSERT_TRUE(Sprites::SavePng(image, dir_ / "Art/Coin.png", nullptr));
    Write("Art/Coin.json", R"({"shape": "circle", "radius": 30, "fill": "#FF0000", "pixelsPerUnit": 4})");
    auto sprite = Sprites::Load("Art/Coin");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Texture()->Width(), 4);
    EXPECT_TRUE(Near(sprite->Texture()->GetPixel32(0, 0), {0, 255, 0, 255}, 0));
    EXPECT_FLOAT_EQ(sprite->Size().x, 1.0f);  // the description's pixelsPerUnit still applies
}

TEST_F(SpritesTest, AMissingOrBrokenFileIsNullAndLoggedOnce) {
    Write("Art/Broken.png", "this is not an image");
    lang::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Sprites::Load("Art/Missing"));
        EXPECT_FALSE(Sprites::Load("Art/Broken"));
    }
    EXPECT_EQ(log.Count("Sprites: cannot load 'Art/Missing': neither Missing.png nor Missing.json exists"),
              1u);
    EXPECT_EQ(log.Count("Sprites: cannot load 'Art/Broken': cannot read the image"), 1u);
}

}  // namespace
