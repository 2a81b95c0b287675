/*
 * Checks how SizeHelper turns the working screen and the base size into factors, and how those
 * factors, a fit and a rounding are applied to numbers, vectors and components. Most tests set the
 * 1080 x 1920 phone first, because the factors are computed on first use and then kept until the
 * static state is reset. Small fake components stand in for cameras, particles and sprites and
 * hold what SizeHelper writes to them. The last test follows the same scaling through
 * ToolkitDisplay into a tween.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/util/StaticState.h"
#include "legacy_ui/Registration.h"
#include "legacy_ui/gui/ColorQuad.h"
#include "legacy_ui/gui/GradientQuad.h"
#include "legacy_ui/layout/Grid.h"
#include "legacy_ui/layout/SizeHelper.h"
#include "legacy_ui/sprites/zindleSprite.h"
#include "legacy_ui/sprites/zindleSpriteFromTexture.h"
#include "legacy_ui/sprites/zindleTextMesh.h"
#include "legacy_ui/tweens/ToolkitDisplay.h"
#include "legacy_ui/tweens/TweenPosition.h"
#include "legacy_ui/tweens/targets/IParticleStartSize.h"
#include "legacy_ui/tweens/targets/ISpriteScale.h"
#include "legacy_ui/tweens/targets/ITweenCamera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/lang/Log.h"
#include "tests/legacy_ui/layout/ScalingTesting.h"

namespace legacy_ui {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::ScalingTest;

// On the 1080 x 1920 high-density phone with the default base 640 x 1136.
constexpr float kW = 1278.0f / 640.0f;
// Height is 2272 / 1136 = 2 exactly, while kW is 1.996875. The small gap lets the tests tell the
// width factor from the height factor, and also makes rounding visible: 10 * kW is 19.96875, which
// becomes 20.
constexpr float kH = 2.0f;

// Compares each component with gtest's tolerance of four units in the last place. A failure is
// reported at these lines and not at the caller's, so in a loop the SCOPED_TRACE message is what
// tells the cases apart.
void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST_F(ScalingTest, FactorsOfTheDefaultBaseOnTheRetinaPhone) {
    UseRetinaPhone();
    EXPECT_FLOAT_EQ(SizeHelper::WidthFactor(), kW);
    EXPECT_FLOAT_EQ(SizeHelper::HeightFactor(), kH);
    EXPECT_FLOAT_EQ(SizeHelper::MinFactor(), kW);
    EXPECT_FLOAT_EQ(SizeHelper::MaxFactor(), kH);
    // About 1.0016. On this screen the height factor is also the larger one, so the value is both
    // height over width and larger over smaller.
    EXPECT_FLOAT_EQ(SizeHelper::Factor(), kH / kW);
    EXPECT_FLOAT_EQ(SizeHelper::Factors().x, kW);
    EXPECT_FLOAT_EQ(SizeHelper::Factors().y, kH);
}

TEST_F(ScalingTest, FactorsUseTheSettingsAsset) {
    // The base must be written before any factor is read. A base of 1278 x 1136 gives 1278 / 1278
    // = 1 on x and 2272 / 1136 = 2 on y.
    WriteSizeSettings(1278, 1136);
    UseRetinaPhone();
    EXPECT_FLOAT_EQ(SizeHelper::WidthFactor(), 1.0f);
    EXPECT_FLOAT_EQ(SizeHelper::HeightFactor(), 2.0f);
}

// Each side falls back on its own: for -640 x 1136 only the width is replaced, by 640, and the
// given height stays.
TEST_F(ScalingTest, ZeroOrNegativeBaseFallsBackToTheDefaultSide) {
    for (auto [width, height] : {std::pair{0, 0}, std::pair{-640, 1136}, std::pair{640, 0}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        // Factors are kept once computed, so without this reset the second and third rounds would
        // read those of the first.
        framework::StaticState::ResetAll();
        WriteSizeSettings(width, height);
        UseRetinaPhone();
        lang::LogCapture capture(true);
        EXPECT_FLOAT_EQ(SizeHelper::WidthFactor(), kW);
        EXPECT_FLOAT_EQ(SizeHelper::HeightFactor(), kH);
        // A zero side used as a divisor would make a factor infinite, and the ratio of two such
        // factors would not be a number.
        EXPECT_TRUE(std::isfinite(SizeHelper::Factor()));
        // One message for each bad side: 0 x 0 logs two, the other two bases log one each.
        EXPECT_EQ(capture.Count("SizeHelperSettings"), static_cast<size_t>((width <= 0) + (height <= 0)));
    }
}

// The new screen has a working height of 2500, which would give 2500 / 1136, about 2.2. The factor
// stays 2, unlike ScreenDimensions, which follows the screen.
TEST_F(ScalingTest, FactorsAreKeptAfterTheScreenChanges) {
    UseRetinaPhone();
    ASSERT_FLOAT_EQ(SizeHelper::HeightFactor(), kH);
    UseScreen(1080, 2340, 420.0f);
    EXPECT_FLOAT_EQ(SizeHelper::HeightFactor(), kH);
}

struct RoundCase {
    float value;
    RoundFloatEnum preference;
    float expected;
};

// Rounding uses no factor, so a plain TEST without a simulated screen is enough.
TEST(SizeHelperRounding, HalvesGoAwayFromZero) {
    // The halves rule out other roundings: 2.5 would go to 2 when rounding to even, and -2.5 would
    // go to -2 when adding a half and taking the floor. The numbers 5 and -2 cast to the enum
    // leave the value as it is, just like DontRoundFloat.
    const RoundCase cases[] = {
        {2.345f, RoundFloatEnum::RoundTo2DiginAfterPoint, 2.35f},
        {-2.5f, RoundFloatEnum::RoundToInteger, -3.0f},
        {2.5f, RoundFloatEnum::RoundToInteger, 3.0f},
        {2.4999f, RoundFloatEnum::RoundToInteger, 2.0f},
        {-0.05f, RoundFloatEnum::RoundTo1DiginAfterPoint, -0.1f},
        {1.23456f, RoundFloatEnum::RoundTo3DiginAfterPoint, 1.235f},
        {1.23456f, RoundFloatEnum::RoundTo4DiginAfterPoint, 1.2346f},
        {1.23456f, RoundFloatEnum::DontRoundFloat, 1.23456f},
        {1.23456f, static_cast<RoundFloatEnum>(5), 1.23456f},
        {-7.77f, static_cast<RoundFloatEnum>(-2), -7.77f},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " at " << static_cast<int>(c.preference));
        EXPECT_FLOAT_EQ(SizeHelper::RoundFloat(c.value, c.preference), c.expected);
    }
    // Every component is rounded by itself, z included: 0.04 drops to 0, and the half in -1.25
    // moves away from zero to -1.3.
    ExpectVector(SizeHelper::RoundVector3({1.26f, -1.25f, 0.04f}, RoundFloatEnum::RoundTo1DiginAfterPoint),
                 {1.3f, -1.3f, 0.0f});
    const Vector2 v = SizeHelper::RoundVector2({0.5f, -1.5f}, RoundFloatEnum::RoundToInteger);
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FLOAT_EQ(v.y, -2.0f);
}

struct FactorCase {
    SizeFactor type;
    float x;      ///< factor on x
    float y;      ///< factor on y
    float value;  ///< factor RecalculateValue applies
};

TEST_F(ScalingTest, EachFactorTypeScalesTheSidesItNames) {
    UseRetinaPhone();
    // A lone number has no side, so the types that treat x and y differently leave it unchanged
    // and their last column is 1. MirrorTwoFactor swaps the sides: x = 10 becomes 20 and y = 20
    // becomes 39.9375.
    const FactorCase cases[] = {
        {SizeFactor::One, 1, 1, 1},
        {SizeFactor::MaxFactor, kH, kH, kH},
        {SizeFactor::MinFactor, kW, kW, kW},
        {SizeFactor::TwoFactor, kW, kH, 1},
        {SizeFactor::HeightFactor, kH, kH, kH},
        {SizeFactor::WidthFactor, kW, kW, kW},
        {SizeFactor::MirrorTwoFactor, kH, kW, 1},
        {SizeFactor::OnlyWidhtFactor, kW, 1, 1},
        {SizeFactor::OnlyHeightFactor, 1, kH, 1},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The z of 5 is never scaled, whichever type is used.
        ExpectVector(SizeHelper::RecalculateByFactor({10.0f, 20.0f, 5.0f}, c.type),
                     {10.0f * c.x, 20.0f * c.y, 5.0f});
        EXPECT_FLOAT_EQ(SizeHelper::RecalculateValue(3.0f, c.type), 3.0f * c.value);
    }
}

// A fitted side takes the screen's size and its old value is lost; the other side and z pass
// through. Half divides the screen's side by two, 1278 to 639 and 2272 to 1136, and changes
// nothing under DontFit.
TEST_F(ScalingTest, FitReplacesTheNamedSidesWithTheWorkingScreen) {
    UseRetinaPhone();
    const struct {
        Fit type;
        bool half;
        Vector3 expected;
    } cases[] = {
        {Fit::DontFit, false, {10, 20, 5}},  {Fit::DontFit, true, {10, 20, 5}},
        {Fit::Height, false, {10, 2272, 5}}, {Fit::Width, false, {1278, 20, 5}},
        {Fit::Full, false, {1278, 2272, 5}}, {Fit::Full, true, {639, 1136, 5}},
        {Fit::Height, true, {10, 1136, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << (c.half ? " half" : ""));
        ExpectVector(SizeHelper::RecalculateByFit({10.0f, 20.0f, 5.0f}, c.type, c.half), c.expected);
    }
}

TEST_F(ScalingTest, PositionIsScaledThenRounded) {
    UseRetinaPhone();
    // Scaling leaves z alone but rounding does not, so 5.3 becomes 5.
    ExpectVector(SizeHelper::RecalculatePosition({10.0f, 20.0f, 5.3f}, SizeFactor::MinFactor,
                                                 RoundFloatEnum::RoundToInteger),
                 {20.0f, 40.0f, 5.0f});  // 19.97, 39.94
}

// ---- Component forms ---------------------------------------------------------------------------------

class FakeCamera : public engine::Behaviour, public ITweenCamera {
  public:
    float fieldOfView = 60.0f;
    float FieldOfView() const override { return fieldOfView; }
    void SetFieldOfView(float degrees) override { fieldOfView = degrees; }
    // The rest of the interface is inert: reads give zero or an empty rectangle, and writes are
    // dropped.
    float OrthographicSize() const override { return 0.0f; }
    void SetOrthographicSize(float) override {}
    engine::Rect ViewportRect() const override { return {}; }
    void SetViewportRect(const engine::Rect&) override {}
};

class FakeParticles : public engine::Behaviour, public IParticleStartSize {
  public:
    // Starts at 1.5, so a factor of 2 must leave 3.
    float multiplier = 1.5f;
    float StartSizeMultiplier() const override { return multiplier; }
    void SetStartSizeMultiplier(float m) override { multiplier = m; }
};

/// Records each scale written, to show the steps.
class FakeSprite : public engine::Behaviour, public ISpriteScale {
  public:
    // The sides differ so that a swapped or wrongly fitted side shows in the recorded writes.
    Vector3 scale{10.0f, 20.0f, 1.0f};
    std::vector<Vector3> writes;
    Vector3 Scale() const override { return scale; }
    void SetScale(const Vector3& s) override {
        scale = s;
        writes.push_back(s);
    }
};

TEST_F(ScalingTest, ComponentFormsRecalculateTheirTargets) {
    UseRetinaPhone();
    auto* object = engine::GameObject::Create("Target");
    auto* transform = object->GetTransform();
    transform->SetLocalPosition({10.0f, 20.0f, 3.0f});
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    // TwoFactor takes x by the width factor and y by the height factor; z keeps its 3.
    SizeHelper::RecalculatePosition(transform, SizeFactor::TwoFactor,
                                    RoundFloatEnum::RoundTo1DiginAfterPoint);
    ExpectVector(transform->LocalPosition(), {20.0f, 40.0f, 3.0f});  // 19.97 to one decimal
    SizeHelper::RecalculateScale(transform, SizeFactor::MaxFactor, RoundFloatEnum::DontRoundFloat);
    ExpectVector(transform->LocalScale(), {2.0f, 2.0f, 1.0f});

    auto* camera = object->AddComponent<FakeCamera>();
    // 60 * 1.996875 = 119.8125, rounded to 120.
    SizeHelper::RecalculateFOV(camera, SizeFactor::MinFactor, RoundFloatEnum::RoundToInteger);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 120.0f);  // 119.8

    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({10.0f, 10.0f});
    collider->SetOffset({1.0f, -1.0f});
    // The factor doubles both sides to 20, and Fit::Width then decides x alone, with the full 1278
    // and not half of it. The offset is only scaled, never fitted: 1 and -1 become 2 and -2.
    SizeHelper::RecalculateCollider(collider, SizeFactor::HeightFactor, Fit::Width,
                                    RoundFloatEnum::RoundToInteger);
    EXPECT_FLOAT_EQ(collider->Size().x, 1278.0f);
    EXPECT_FLOAT_EQ(collider->Size().y, 20.0f);
    EXPECT_FLOAT_EQ(collider->Offset().x, 2.0f);
    EXPECT_FLOAT_EQ(collider->Offset().y, -2.0f);
}

// Two things grow together: x and y of the transform's scale go from 1 to 2, and the start size
// multiplier from 1.5 to 3.
TEST_F(ScalingTest, ParticleSystemScalesItsTransformAndStartSize) {
    UseRetinaPhone();
    auto* particles = engine::GameObject::Create("Particles")->AddComponent<FakeParticles>();
    SizeHelper::RecalculateSizeParticleSystem(particles, SizeFactor::HeightFactor,
                                              RoundFloatEnum::DontRoundFloat);
    ExpectVector(particles->GetTransform()->LocalScale(), {2.0f, 2.0f, 1.0f});
    EXPECT_FLOAT_EQ(particles->multiplier, 3.0f);
}

// Three writes are expected in order: both sides times kW, then y replaced by 2272 / 2 = 1136,
// then x rounded from 19.96875 to 20. A change that merges or reorders these steps fails here even
// if the final scale is the same.
TEST_F(ScalingTest, SpriteIsScaledFittedToHalfTheScreenAndRoundedInSteps) {
    UseRetinaPhone();
    auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<FakeSprite>();
    SizeHelper::RecalculateSizeSprite(sprite, SizeFactor::MinFactor, Fit::Height,
                                      RoundFloatEnum::RoundToInteger);
    // Must be an ASSERT: with fewer writes, the indexing below would read past the end of the
    // vector.
    ASSERT_EQ(sprite->writes.size(), 3u);
    ExpectVector(sprite->writes[0], {10.0f * kW, 20.0f * kW, 1.0f});
    ExpectVector(sprite->writes[1], {10.0f * kW, 1136.0f, 1.0f});
    ExpectVector(sprite->writes[2], {20.0f, 1136.0f, 1.0f});
}

// Regression: the forms for grids, quads, sprites made from textures and text meshes were missing.
TEST_F(ScalingTest, ToolkitPartFormsScaleTheirSizes) {
    UseRetinaPhone();
    auto* grid = engine::GameObject::Create("Grid")->AddComponent<Grid>();
    grid->cellWidth = 100.0f;
    grid->cellHeight = 50.0f;
    // Width and height use different factors: 100 * 1.996875 = 199.6875 rounds to 200, and 50 * 2
    // is 100.
    SizeHelper::RecalculateGrid(grid, SizeFactor::TwoFactor, RoundFloatEnum::RoundToInteger);
    EXPECT_FLOAT_EQ(grid->cellWidth, 200.0f);  // 199.7
    EXPECT_FLOAT_EQ(grid->cellHeight, 100.0f);

    auto* quad = engine::GameObject::Create("Quad")->AddComponent<ColorQuad>();
    quad->SetSize({10.0f, 20.0f});
    SizeHelper::RecalculateSizeColorQuad(quad, SizeFactor::HeightFactor, RoundFloatEnum::DontRoundFloat);
    EXPECT_EQ(quad->Size(), engine::Vector2(20.0f, 40.0f));
    auto* gradient = engine::GameObject::Create("Gradient")->AddComponent<GradientQuad>();
    gradient->SetSize({10.0f, 10.0f});
    SizeHelper::RecalculateSizeGradientQuad(gradient, SizeFactor::MinFactor,
                                            RoundFloatEnum::RoundTo1DiginAfterPoint);
    EXPECT_FLOAT_EQ(gradient->Size().x, 20.0f);  // 19.97

    auto* text = engine::GameObject::Create("Text")->AddComponent<zindleTextMesh>();
    text->SetScale({1.0f, 2.0f, 1.0f});
    // Only y is scaled, from 2 to 4; x keeps its 1.
    SizeHelper::RecalculateSizeText(text, SizeFactor::OnlyHeightFactor, RoundFloatEnum::DontRoundFloat);
    ExpectVector(text->Scale(), {1.0f, 4.0f, 1.0f});

    auto* fromTexture = engine::GameObject::Create("Photo")->AddComponent<zindleSpriteFromTexture>();
    fromTexture->texture = std::make_shared<engine::Texture2D>(8, 8);
    // The test sets a texture but never builds the sprite itself, so the call has to create it
    // before there is a scale to change.
    SizeHelper::RecalculateSizeSpriteFromTexture(fromTexture, SizeFactor::HeightFactor, Fit::DontFit,
                                                 RoundFloatEnum::DontRoundFloat);
    ASSERT_NE(fromTexture->Sprite(), nullptr) << "built first";
    ExpectVector(fromTexture->Sprite()->Scale(), {2.0f, 2.0f, 1.0f});

    // A null target is ignored by these forms as well.
    SizeHelper::RecalculateGrid(nullptr, SizeFactor::TwoFactor, RoundFloatEnum::RoundToInteger);
    SizeHelper::RecalculateSizeColorQuad(static_cast<ColorQuad*>(nullptr), SizeFactor::TwoFactor,
                                         RoundFloatEnum::RoundToInteger);
}

// There is no result to compare. The test passes when every call returns, since a null pointer
// followed in one of them would normally end the whole test program.
TEST_F(ScalingTest, ComponentFormsIgnoreMissingTargets) {
    UseRetinaPhone();
    // RecalculatePosition also has a form that takes a vector; the cast states outright that the
    // Transform form is meant.
    SizeHelper::RecalculatePosition(static_cast<engine::Transform*>(nullptr), SizeFactor::MinFactor,
                                    RoundFloatEnum::DontRoundFloat);
    SizeHelper::RecalculateScale(nullptr, SizeFactor::MinFactor, RoundFloatEnum::DontRoundFloat);
    SizeHelper::RecalculateFOV(nullptr, SizeFactor::MinFactor, RoundFloatEnum::DontRoundFloat);
    SizeHelper::RecalculateCollider(nullptr, SizeFactor::MinFactor, Fit::Full,
                                    RoundFloatEnum::DontRoundFloat);
    SizeHelper::RecalculateSizeParticleSystem(nullptr, SizeFactor::MinFactor, RoundFloatEnum::DontRoundFloat);
    SizeHelper::RecalculateSizeSprite(nullptr, SizeFactor::MinFactor, Fit::Full,
                                      RoundFloatEnum::DontRoundFloat);
    SUCCEED() << "no target, no effect and no failure";
}

TEST_F(ScalingTest, InstalledDisplayScalesTweenPositionsAndReportsDensity) {
    UseRetinaPhone();
    // Connects ToolkitDisplay to this scaling, so it has to run before the calls below, which
    // expect kW on x, 2 on y and no rounding.
    InstallToolkitDisplay();
    EXPECT_TRUE(ToolkitDisplay::IsRetina());
    ExpectVector(ToolkitDisplay::RecalculatePosition({10.0f, 10.0f, 7.0f}), {10.0f * kW, 20.0f, 7.0f});

    auto* object = engine::GameObject::Create("Moving");
    // The tween recalculates its positions when its object becomes active, so the object stays
    // inactive until the flag and both positions are set.
    object->SetActive(false);
    auto* tween = object->AddComponent<TweenPosition>();
    tween->needRecalculatePositions = true;
    tween->beginPosition = {0.0f, 100.0f, 0.0f};
    tween->endPosition = {64.0f, 0.0f, 1.0f};
    object->SetActive(true);
    ExpectVector(tween->beginPosition, {0.0f, 200.0f, 0.0f});
    // 64 * 1.996875 = 127.8, kept unrounded, with z untouched.
    ExpectVector(tween->endPosition, {64.0f * kW, 0.0f, 1.0f});
}

}  // namespace
}  // namespace legacy_ui
