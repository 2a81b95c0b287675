/*
 * Checks the path from files under the assets root to sprites, and the textures behind them that
 * make their pixels late. The fixture points the static Sprites root at a temporary directory,
 * tests write JSON or PNG files there, and Load finds them by a path without extension. FromJson
 * is tested directly for the forms a description may take and the error texts it gives. The
 * Texture2D tests need no files: they pass a maker function and count how often it runs. Failures
 * are read from captured log lines, which must appear once however often the asset is used.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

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
    // The old root has to be read before the new one is set, since the root is static and outlives
    // the test. The Art folder is made here so that tests can write straight into it.
    SpritesTest() {
        previousRoot_ = Sprites::AssetsRoot();
        Sprites::SetAssetsRoot(dir_.Path());
        std::filesystem::create_directories(dir_ / "Art");
    }
    // Runs before dir_ is destroyed, so the shared root no longer points at the temporary
    // directory when that goes.
    ~SpritesTest() override { Sprites::SetAssetsRoot(previousRoot_); }

    void Write(const std::string& name, const std::string& text) { WriteFileBytes(dir_ / name, text); }

    TemporaryDirectory dir_;
    std::filesystem::path previousRoot_;
};

// 40 x 20 pixels at 20 pixels a unit make 2 x 1 units. The JSON gives the pivot as a fraction of
// the image and Pivot() returns pixels, so [0, 1] becomes (0, 20).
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

// Covers both hex and list colours, a circle sized by its radius alone, and a null fill with an
// outline. The polygon's pixel (8, 2) lies below its diagonal from (0, 0) to (10, 10), so it is
// filled.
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

// The whole message is compared, so changing its wording means changing this table. The border
// case fails because left and right take 6 + 6 = 12 of 10 pixels.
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
    // first is still held here, so its address cannot have been reused and a different pointer
    // proves that a new sprite was made.
    EXPECT_NE(again, first);
}

// PNG stores its rows from the top while y = 0 is the bottom row of a texture, so saving and
// loading must each account for that. The two marked corners are diagonal to each other, which
// shows up a flip or mirror in either direction.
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
    // A pixel that was never set stays fully transparent through the round trip.
    EXPECT_TRUE(Near(t.GetPixel32(1, 0), {0, 0, 0, 0}, 0));
    // With no JSON beside the picture, the defaults apply: 100 pixels a unit and a centred pivot.
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 100.0f);
    EXPECT_FLOAT_EQ(sprite->NormalizedPivot().x, 0.5f);
}

// A picture is only decoded when something reads it: its size comes from the file's header.
TEST_F(SpritesTest, PngPixelsWaitUntilReadAndADamagedBodyDrawsNothing) {
    Texture2D image(5, 3);
    image.Fill({10, 200, 30, 255});
    ASSERT_TRUE(Sprites::SavePng(image, dir_ / "Art/Lazy.png", nullptr));
    auto sprite = Sprites::Load("Art/Lazy");
    ASSERT_TRUE(sprite);
    const Texture2D& t = *sprite->Texture();
    EXPECT_EQ(t.Width(), 5);
    EXPECT_EQ(t.Height(), 3);
    // This has to be checked after the size and before the first GetPixel32: asking for the size
    // must not decode, and reading a pixel must.
    EXPECT_FALSE(t.PixelsMade());
    EXPECT_TRUE(Near(t.GetPixel32(4, 2), {10, 200, 30, 255}, 0));
    EXPECT_TRUE(t.PixelsMade());

    // The header is whole, the image data after it is cut off.
    std::ifstream in(dir_ / "Art/Lazy.png", std::ios::binary);
    // The extra parentheses round the first argument keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The PNG signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes keep the size
    // readable and cut the file off just inside the next chunk.
    Write("Art/Cut.png", bytes.substr(0, 40));
    lang::LogCapture log;
    auto cut = Sprites::Load("Art/Cut");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Texture()->Width(), 5);
    // Read twice so that the count below also proves that a failed decode is not tried and logged
    // again.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Near(cut->Texture()->GetPixel32(1, 1), {0, 0, 0, 0}, 0));
    EXPECT_EQ(log.Count("Texture 'Cut': cannot make its pixels (cannot read the image"), 1u);
}

// Each case touches a texture whose pixels have not been made yet, through a different member.
// Writing and copying must run the maker too, or the pixels they leave alone would be lost.
TEST(Texture2DTest, AMakerRunsOnceOnTheFirstReadOrWrite) {
    struct Case {
        const char* name;
        std::function<void(Texture2D&)> touch;
        // SetPixel writes (0, 0), so (1, 0) still shows the maker's colour, while Fill covers
        // both.
        Color32 at10;  // pixel (1, 0) afterwards
    };
    const Color32 made{1, 2, 3, 4};
    const Case cases[] = {
        {"GetPixel32", [](Texture2D& t) { (void)t.GetPixel32(0, 0); }, made},
        {"TopDownPixels", [](Texture2D& t) { (void)std::as_const(t).TopDownPixels(); }, made},
        {"SetPixel",
         [](Texture2D& t) {
             t.SetPixel(0, 0, {9, 9, 9, 9});
         },
         made},
        {"Fill",
         [](Texture2D& t) {
             t.Fill({7, 7, 7, 7});
         },
         {7, 7, 7, 7}},
        {"copy", [](Texture2D& t) { Texture2D copy(t); }, made},
    };
    for (const Case& c : cases) {
        int runs = 0;
        // The buffer arrives already sized to 2 x 3 = 6 pixels, and the maker fills it in place.
        Texture2D t(2, 3, [&](std::vector<Color32>& pixels, std::string&) {
            ++runs;
            EXPECT_EQ(pixels.size(), 6u);
            std::fill(pixels.begin(), pixels.end(), made);
            return true;
        });
        const uint32_t version = t.Version();
        EXPECT_EQ(runs, 0) << c.name;
        c.touch(t);
        c.touch(t);
        // Counted before the GetPixel32 below, which would run the maker itself and hide a touch
        // that did not.
        EXPECT_EQ(runs, 1) << c.name;
        EXPECT_TRUE(Near(t.GetPixel32(1, 0), c.at10, 0)) << c.name;
        EXPECT_EQ(t.Version(), version) << c.name << ": making the pixels is not a change";
    }
}

// A maker can fail by returning false or by leaving the wrong number of pixels. Either way its
// output is dropped and the texture keeps its full 4 x 4 = 16 transparent pixels.
TEST(Texture2DTest, AFailingOrMisSizedMakerLeavesItTransparentAndSaysWhyOnce) {
    lang::LogCapture log;
    Texture2D failing(4, 4, [](std::vector<Color32>& pixels, std::string& error) {
        pixels.assign(3, {255, 255, 255, 255});  // half-way through when it failed
        error = "the disk is gone";
        return false;
    });
    // Naming the texture after construction is early enough, because the maker first runs at the
    // reads below and the message uses the name of that moment.
    failing.SetName("Gone");
    Texture2D misSized(4, 4, [](std::vector<Color32>& pixels, std::string&) {
        pixels.assign(3, {255, 255, 255, 255});
        return true;
    });
    misSized.SetName("Short");
    // The two textures are first read through different members, and each is read four times in
    // all, yet the log may hold one line for each.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Near(failing.GetPixel32(0, 3), {0, 0, 0, 0}, 0));
        EXPECT_EQ(failing.TopDownPixels().size(), 16u);
        EXPECT_EQ(misSized.TopDownPixels().size(), 16u);
        EXPECT_TRUE(Near(misSized.GetPixel32(0, 3), {0, 0, 0, 0}, 0));
    }
    EXPECT_EQ(log.Count("Texture 'Gone': cannot make its pixels (the disk is gone); it stays transparent."),
              1u);
    EXPECT_EQ(log.Count("Texture 'Short': its pixels came in the wrong size"), 1u);
}

// The PNG supplies the pixels and the JSON the settings. Its 4 pixels at 4 a unit give a width of
// 1 unit, where the circle of radius 30 would have been far larger.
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

// Unlike a PNG cut off after its header, a file with no readable header fails in Load itself and
// gives null. The second round must return null again without a second log line.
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
