// The scale factor a scaler gives a root canvas for the screen, and the canvas size that follows.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/CanvasScaler.h"

using namespace engine;
using namespace uitest;

namespace {

// One row of the table: the scaler's settings, the screen they are applied to and the factor that
// must come out. A weight of 0 follows the width and 1 the height.
struct ScaleCase {
    const char* name;
    ScaleMode mode;
    Vector2 reference;
    ScreenMatchMode match;
    float weight;
    float constant;
    Vector2 screen;
    float expected;
};

class ScaleTable : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTable, Factor) {
    const ScaleCase& c = GetParam();
    // Needs no canvas or game object, because ScaleFactorFor works from the settings and the
    // screen size passed in.
    CanvasScaler scaler;
    scaler.SetUiScaleMode(c.mode);
    scaler.SetReferenceResolution(c.reference);
    scaler.SetScreenMatchMode(c.match);
    scaler.SetMatchWidthOrHeight(c.weight);
    scaler.SetScaleFactor(c.constant);
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4f);
}

// Expand and Shrink use the same sizes: the ratios are 1440 / 1080 = 1.333 and 1920 / 1920 = 1, of
// which Expand takes the smaller and Shrink the larger. In HalfWayIsGeometric the ratios are 2 and
// 0.5; their logarithms cancel out to a factor of 1, where a plain average would give 1.25.
// ConstantPixelSize returns its constant of 1.5 whatever the reference is.
const ScaleCase kScaleCases[] = {
    {"ConstantPixelSize",
     ScaleMode::ConstantPixelSize,
     {800, 600},
     ScreenMatchMode::MatchWidthOrHeight,
     0,
     1.5f,
     {1080, 1920},
     1.5f},
    {"MatchWidth",
     ScaleMode::ScaleWithScreenSize,
     {540, 960},
     ScreenMatchMode::MatchWidthOrHeight,
     0,
     1,
     {1080, 1920},
     2.0f},
    {"MatchHeightOfATallerScreen",
     ScaleMode::ScaleWithScreenSize,
     {1080, 1920},
     ScreenMatchMode::MatchWidthOrHeight,
     1,
     1,
     {1080, 2340},
     2340.0f / 1920.0f},
    {"MatchWidthOfATallerScreen",
     ScaleMode::ScaleWithScreenSize,
     {1080, 1920},
     ScreenMatchMode::MatchWidthOrHeight,
     0,
     1,
     {1080, 2340},
     1.0f},
    // Half way between 2x wider and 2x shorter is no scaling: the blend is of the logarithms.
    {"HalfWayIsGeometric",
     ScaleMode::ScaleWithScreenSize,
     {500, 1000},
     ScreenMatchMode::MatchWidthOrHeight,
     0.5f,
     1,
     {1000, 500},
     1.0f},
    {"Expand",
     ScaleMode::ScaleWithScreenSize,
     {1080, 1920},
     ScreenMatchMode::Expand,
     0,
     1,
     {1440, 1920},
     1.0f},
    {"Shrink",
     ScaleMode::ScaleWithScreenSize,
     {1080, 1920},
     ScreenMatchMode::Shrink,
     0,
     1,
     {1440, 1920},
     1440.0f / 1080.0f},
};

// GoogleTest uses these strings in the test names, so each must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ScaleTable, ::testing::ValuesIn(kScaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CanvasScalerTest : public ::testing::Test, protected UiFixture {};

// The 100 x 200 screen under a 50 x 50 reference matched by width: scale 2, so the canvas is 50 x 100 units
// and an element of 10 units covers 20 pixels.
TEST_F(CanvasScalerTest, CanvasSizeFollowsTheScale) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({50, 50});
    scaler->SetMatchWidthOrHeight(0);
    // Applies the new settings at once; without it the scale and rectangle would be read with no
    // frame stepped in between.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    Rect r = canvas->GetComponent<RectTransform>()->GetRect();
    EXPECT_NEAR(r.width, 50.0f, 1e-4f);
    EXPECT_NEAR(r.height, 100.0f, 1e-4f);
    // The offset of 5 units puts the centre at x 50 + 5 * 2 = 60 pixels, and half of the 10 units
    // is 10 pixels, so the child spans x 50 to 70 and y 90 to 110. Corner 0 is the lower left and
    // corner 2 the upper right.
    RectTransform* child = MakeRect(canvas, "Child", {5, 0}, {10, 10});
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 50.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 70.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 110.0f, 1e-3f);
}

TEST_F(CanvasScalerTest, RejectsAnEmptyReference) {
    CanvasScaler scaler;
    // One zero side is enough to be refused, since the scale is a ratio to the reference size.
    EXPECT_THROW(scaler.SetReferenceResolution({0, 600}), lang::ArgumentOutOfRangeException);
}

}  // namespace
