/*
 * Checks how SpriteShape::Rasterize turns a shape description into texture pixels. Small builders
 * make one description each, and a parameterised test rasterises it and compares a single pixel
 * with a colour worked out by hand. Pixel coordinates start at 0, and the geometry is judged at
 * pixel centres, so pixel 3 stands for 3.5. A separate test feeds descriptions that cannot be
 * drawn and compares the complete error text.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/render/SpriteShape.h"

using engine::Color;
using engine::Color32;
using engine::SpriteShape;
using engine::SpriteShapeKind;
using enginetest::Near;

namespace {

constexpr Color32 kClear{0, 0, 0, 0};

// Gives a white shape with no radius, points or outline set, so a builder adds just the fields its
// own kind needs.
SpriteShape Shape(SpriteShapeKind kind, int w, int h) {
    SpriteShape s;
    s.kind = kind;
    s.width = w;
    s.height = h;
    s.fill = Color::white;
    return s;
}

struct PixelCase {
    const char* what;
    SpriteShape shape;
    int x, y;
    Color32 expected;
};

class SpriteShapePixels : public ::testing::TestWithParam<PixelCase> {};

// The null check is an ASSERT because the lines after it dereference the texture, and its message
// carries the rasteriser's own reason. The tolerance of 2 leaves room for rounding in partly
// covered and half-transparent pixels.
TEST_P(SpriteShapePixels, PixelHasTheShapesColour) {
    const PixelCase& c = GetParam();
    std::string error;
    auto texture = c.shape.Rasterize(&error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->Width(), c.shape.width);
    EXPECT_EQ(texture->Height(), c.shape.height);
    EXPECT_TRUE(Near(texture->GetPixel32(c.x, c.y), c.expected, 2));
}

// The 3-pixel outline lies inside the 20 x 20 image: on row 10, pixels 0 to 2 are blue and pixel 3
// is the first with the fill. Passing nullopt leaves the middle transparent while the outline is
// still drawn.
SpriteShape Outlined(std::optional<Color> fill) {
    SpriteShape s = Shape(SpriteShapeKind::Box, 20, 20);
    s.fill = fill;
    s.outlineColor = Color::blue;
    s.outlineWidth = 3.0f;
    return s;
}

// The corner arc is centred on (10, 10). Pixel (0, 0) has its centre 13.4 from there, beyond the
// radius of 10, so it is cut; pixel (4, 4) is 7.8 away and filled.
SpriteShape RoundedBox() {
    SpriteShape s = Shape(SpriteShapeKind::RoundedBox, 40, 40);
    s.radius = 10.0f;
    return s;
}

// The slanted edge is the line x + y = 40. Pixel (5, 5) sums to 11 at its centre and is inside;
// (35, 35) sums to 71 and is outside.
SpriteShape Triangle() {
    SpriteShape s = Shape(SpriteShapeKind::Polygon, 40, 40);
    s.points = {{0, 0}, {40, 0}, {0, 40}};
    return s;
}

// An alpha of 0.5 becomes 128 out of 255, and the red stays at 255 rather than being scaled by the
// alpha.
SpriteShape HalfRed() {
    SpriteShape s = Shape(SpriteShapeKind::Box, 4, 4);
    s.fill = Color(1, 0, 0, 0.5f);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SpriteShapePixels,
    ::testing::Values(
        PixelCase{"box corner is filled", Shape(SpriteShapeKind::Box, 10, 6), 0, 0, {255, 255, 255, 255}},
        PixelCase{"box far corner is filled", Shape(SpriteShapeKind::Box, 10, 6), 9, 5, {255, 255, 255, 255}},
        PixelCase{"circle centre", Shape(SpriteShapeKind::Circle, 20, 20), 10, 10, {255, 255, 255, 255}},
        PixelCase{"circle corner is empty", Shape(SpriteShapeKind::Circle, 20, 20), 0, 0, kClear},
        // Pixel centre (3.5, 3.5) lies 9.19 from the centre, 0.19 outside the radius of 9: a third covered.
        PixelCase{"circle edge is smooth", Shape(SpriteShapeKind::Circle, 20, 20), 3, 3, {255, 255, 255, 78}},
        PixelCase{"circle of a wide image uses the short side", Shape(SpriteShapeKind::Circle, 40, 20), 5, 10,
                  kClear},
        PixelCase{"rounded box corner is cut", RoundedBox(), 0, 0, kClear},
        PixelCase{"rounded box edge middle is filled", RoundedBox(), 0, 20, {255, 255, 255, 255}},
        PixelCase{"rounded box inside the corner arc", RoundedBox(), 4, 4, {255, 255, 255, 255}},
        PixelCase{"polygon inside", Triangle(), 5, 5, {255, 255, 255, 255}},
        PixelCase{"polygon outside the slanted edge", Triangle(), 35, 35, kClear},
        PixelCase{"outline at the edge", Outlined(Color::red), 0, 10, {0, 0, 255, 255}},
        PixelCase{"outline still inside its width", Outlined(Color::red), 2, 10, {0, 0, 255, 255}},
        PixelCase{"fill past the outline", Outlined(Color::red), 3, 10, {255, 0, 0, 255}},
        PixelCase{"no fill leaves the middle empty", Outlined(std::nullopt), 10, 10, kClear},
        PixelCase{"no fill keeps the outline", Outlined(std::nullopt), 19, 10, {0, 0, 255, 255}},
        PixelCase{"a translucent fill keeps its alpha", HalfRed(), 1, 1, {255, 0, 0, 128}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so the rest
        // become underscores. Two descriptions must still differ after that, because the names
        // have to be unique.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(SpriteShape, DescriptionsThatCannotBeDrawnSayWhy) {
    struct Case {
        const char* what;
        SpriteShape shape;
        const char* error;
    };
    SpriteShape twoPoints = Shape(SpriteShapeKind::Polygon, 10, 10);
    twoPoints.points = {{0, 0}, {5, 5}};
    SpriteShape badRadius = Shape(SpriteShapeKind::RoundedBox, 10, 10);
    badRadius.radius = -1.0f;
    SpriteShape badOutline = Shape(SpriteShapeKind::Box, 10, 10);
    badOutline.outlineWidth = -2.0f;
    // The sizes 0 and 5000 fall off either end of the allowed 1 to 4096, one by width and the
    // other by height.
    const Case cases[] = {
        {"zero width", Shape(SpriteShapeKind::Box, 0, 10), "the size must be 1 to 4096 pixels a side"},
        {"too tall", Shape(SpriteShapeKind::Box, 10, 5000), "the size must be 1 to 4096 pixels a side"},
        {"two points", twoPoints, "a polygon needs at least 3 points"},
        {"negative radius", badRadius, "the radius must not be negative"},
        {"negative outline", badOutline, "the outline width must not be negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(c.shape.Rasterize(&error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
