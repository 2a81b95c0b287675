#include <gtest/gtest.h>

#include "SkeletonRenderFixture.h"
#include "platform/engine/Object.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/lang/Exceptions.h"
#include "platform/sdk/tween/ColorTargets.h"
#include "platform/sdk/tween/Tweens.h"

using namespace enginetest;
using engine::Color;
using engine::Color32;
using sdk::Tweens;

namespace {

// Frames of 1/8 s: a tween of 0.5 s ends exactly on the fourth.
constexpr float kFrame = 0.125f;

class ColorTargetsTest : public sdktest::SkeletonRenderFixture {};

::testing::AssertionResult SameColor(const Color& actual, const Color& expected) {
    const bool close = std::abs(actual.r - expected.r) < 1e-4f && std::abs(actual.g - expected.g) < 1e-4f &&
                       std::abs(actual.b - expected.b) < 1e-4f && std::abs(actual.a - expected.a) < 1e-4f;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                         << "), expected (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ", " << expected.a << ")";
}

TEST_F(ColorTargetsTest, AColourTweenOnASpriteReachesItsTargetAndShows) {
    auto* sprite = MakeSprite("Sprite", Solid(kWhite), {0, 0, 0});
    int completions = 0;
    Tweens::Color(sdk::ColorTarget(sprite), Color(1.0f, 0.0f, 0.0f, 1.0f), 0.5f)
        ->SetEase(sdk::Ease::Linear)
        .OnComplete([&] { ++completions; });
    Draw(kFrame);
    Draw(kFrame);
    EXPECT_TRUE(SameColor(sprite->GetColor(), Color(1.0f, 0.5f, 0.5f, 1.0f))) << "half way";
    EXPECT_TRUE(Near(PixelAt(0, 0), Color32(255, 128, 128, 255)));
    Draw(kFrame);
    Draw(kFrame);
    EXPECT_TRUE(SameColor(sprite->GetColor(), Color(1.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
    EXPECT_EQ(completions, 1);
}

TEST_F(ColorTargetsTest, FadeAndColourTweensOnTheSkeletonReachTheWholeSkeleton) {
    auto* totem = MakeTotem();
    Tweens::Fade(sdk::ColorTarget(totem), 0.0f, 0.5f)->SetEase(sdk::Ease::Linear);
    Draw(kFrame);
    Draw(kFrame);
    EXPECT_NEAR(totem->GetColor().a, 0.5f, 1e-4f);
    // The white arm half over the backdrop (40, 40, 40).
    EXPECT_TRUE(Near(PixelAt(-3.0f, -3.5f), Color32(148, 148, 148, 255)));
    Draw(kFrame);
    Draw(kFrame);
    EXPECT_TRUE(SameColor(totem->GetColor(), Color(1.0f, 1.0f, 1.0f, 0.0f)));
    for (auto [x, y] : {std::pair{-3.0f, -3.5f}, {-1.5f, 0.0f}, {0.0f, 4.5f}}) EXPECT_TRUE(Near(PixelAt(x, y), kBackdrop));

    Tweens::Color(sdk::ColorTarget(totem), Color(0.0f, 1.0f, 0.0f, 1.0f), 0.5f);
    for (int i = 0; i < 4; ++i) Draw(kFrame);
    EXPECT_TRUE(SameColor(totem->GetColor(), Color(0.0f, 1.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(Near(PixelAt(-3.0f, -3.5f), kGreen)) << "white arm times green";
    EXPECT_TRUE(Near(PixelAt(0.0f, 4.5f), kBlack)) << "blue head times green";
}

TEST_F(ColorTargetsTest, ATextColourTweenReachesItsTarget) {
    auto* text = engine::GameObject::Create("Label")->AddComponent<engine::TextMesh>();
    text->SetText("10");
    Tweens::Color(sdk::ColorTarget(text), Color(0.0f, 0.0f, 1.0f, 0.5f), 0.5f);
    for (int i = 0; i < 4; ++i) Draw(kFrame);
    EXPECT_TRUE(SameColor(text->GetColor(), Color(0.0f, 0.0f, 1.0f, 0.5f)));
}

TEST_F(ColorTargetsTest, ADestroyedTargetStopsItsTweenAndNullTargetsAreRefused) {
    auto* sprite = MakeSprite("Sprite", Solid(kWhite), {0, 0, 0});
    auto target = sdk::ColorTarget(sprite);
    int completions = 0;
    auto tween = Tweens::Fade(target, 0.0f, 0.5f);
    tween->OnComplete([&] { ++completions; });
    Draw(kFrame);
    engine::Object::Destroy(sprite->GetGameObject());
    for (int i = 0; i < 4; ++i) Draw(kFrame);
    EXPECT_FALSE(target->IsAlive());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completions, 0);

    EXPECT_THROW(Tweens::Color(sdk::ColorTarget(static_cast<engine::SpriteRenderer*>(nullptr)), Color::red, 1.0f),
                 lang::ArgumentNullException);
    EXPECT_THROW(Tweens::Fade(sdk::ColorTarget(static_cast<sdk::SkeletonAnimation*>(nullptr)), 0.0f, 1.0f),
                 lang::ArgumentNullException);
}

}  // namespace
