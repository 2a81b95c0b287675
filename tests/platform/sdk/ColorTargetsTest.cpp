/*
 * Runs colour and fade tweens on sprites, skeletons, text meshes and UI graphics, and checks the
 * component's colour and, for most of them, the pixels drawn. A test wraps a component in a colour
 * target, hands that to a tween, then calls Draw with a fixed frame time, so the clock moves only
 * as far as the test says. Checks fall between frames, often at the half-way point and after the
 * fourth frame. The last two tests destroy the component mid-tween, and expect null components to
 * be refused with an exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "SkeletonRenderFixture.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/Exceptions.h"
#include "platform/sdk/skeletal/SkeletonGraphic.h"
#include "platform/sdk/tween/ColorTargets.h"
#include "platform/sdk/tween/Tweens.h"

using namespace enginetest;
using engine::Color;
using engine::Color32;
using sdk::Tweens;

namespace {

// Frames of 1/8 s: a tween of 0.5 s ends exactly on the fourth.
constexpr float kFrame = 0.125f;

// Test bodies derive from this class, so they reach the protected helpers but not the canvas
// pointer. GoogleTest builds a new fixture object for each test, so the canvas is made anew in
// each test that asks for UI.
class ColorTargetsTest : public sdktest::SkeletonRenderFixture {
  protected:
    /// A UI component of type T on a rectangle at the centre of the overlay canvas (one unit a pixel, centre
    /// at pixel (50, 100)), made on first use.
    template <class T>
    T* MakeUi(const std::string& name, engine::Vector2 size) {
        // Later calls in the same test reuse this canvas, so two elements made by one test share a
        // parent and are placed relative to the same centre.
        if (!canvas_) canvas_ = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        auto* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(canvas_->GetTransform(), false);
        engine::RectTransform::Of(go)->SetSizeDelta(size);
        return go->AddComponent<T>();
    }

    /// The highest value of `channel` inside screen box [x0, x1) x [y0, y1) of the last picture.
    int Brightest(int x0, int y0, int x1, int y1, uint8_t Color32::*channel) const {
        // Starting from 0 means an empty box gives 0. A maximum suits glyphs, whose exact pixels a
        // test can't name: it needs only one fully covered pixel somewhere in the box.
        int most = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) most = std::max(most, static_cast<int>(Pixel(x, y).*channel));
        return most;
    }

  private:
    engine::Canvas* canvas_ = nullptr;
};

::testing::AssertionResult SameColor(const Color& actual, const Color& expected) {
    // The tolerance of 1e-4 is far finer than one 8-bit step (1/255, about 0.004), so this checks
    // the tweened value itself and not its rounded pixel. A NaN channel fails, because its
    // comparison is false.
    const bool close = std::abs(actual.r - expected.r) < 1e-4f && std::abs(actual.g - expected.g) < 1e-4f &&
                       std::abs(actual.b - expected.b) < 1e-4f && std::abs(actual.a - expected.a) < 1e-4f;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << "), expected ("
           << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

TEST_F(ColorTargetsTest, AColourTweenOnASpriteReachesItsTargetAndShows) {
    auto* sprite = MakeSprite("Sprite", Solid(kWhite), {0, 0, 0});
    int completions = 0;
    // Linear easing matters because the test looks at the middle: after 2 of 4 frames, green and
    // blue have gone from 1 to 0.5, which is 127.5 and shows as 128. Tests that check only the end
    // leave the easing at its default.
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
    for (auto [x, y] : {std::pair{-3.0f, -3.5f}, {-1.5f, 0.0f}, {0.0f, 4.5f}})
        EXPECT_TRUE(Near(PixelAt(x, y), kBackdrop));

    // The fade left the skeleton at (1, 1, 1, 0), so this tween has to raise alpha as well as
    // change the tint. If it moved only red, green and blue, the skeleton would stay invisible and
    // the pixel checks below would fail.
    Tweens::Color(sdk::ColorTarget(totem), Color(0.0f, 1.0f, 0.0f, 1.0f), 0.5f);
    for (int i = 0; i < 4; ++i) Draw(kFrame);
    EXPECT_TRUE(SameColor(totem->GetColor(), Color(0.0f, 1.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(Near(PixelAt(-3.0f, -3.5f), kGreen)) << "white arm times green";
    EXPECT_TRUE(Near(PixelAt(0.0f, 4.5f), kBlack)) << "blue head times green";
}

TEST_F(ColorTargetsTest, ATextColourTweenReachesItsTarget) {
    auto* text = engine::GameObject::Create("Label")->AddComponent<engine::TextMesh>();
    text->SetText("10");
    // Alpha ends at 0.5 here, so the check covers all four channels ending at values the tween was
    // given.
    Tweens::Color(sdk::ColorTarget(text), Color(0.0f, 0.0f, 1.0f, 0.5f), 0.5f);
    for (int i = 0; i < 4; ++i) Draw(kFrame);
    EXPECT_TRUE(SameColor(text->GetColor(), Color(0.0f, 0.0f, 1.0f, 0.5f)));
}

TEST_F(ColorTargetsTest, FadeTweensOnUiImagesReachTheirAlphaAndShow) {
    auto* image = MakeUi<engine::Image>("Image", {20, 20});  // screen x 40..60, y 90..110
    auto* raw = MakeUi<engine::RawImage>("Raw", {10, 10});
    // Moving it 50 units up keeps it clear of the image, so each pixel sampled below shows one
    // element over the backdrop while both fades run at once.
    raw->GetRectTransform()->SetAnchoredPosition({0, 50});  // screen x 45..55, y 145..155
    raw->SetColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    int completions = 0;
    Tweens::Fade(sdk::ColorTarget(image), 0.0f, 0.5f)->SetEase(sdk::Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Tweens::Fade(sdk::ColorTarget(raw), 0.25f, 0.5f)->SetEase(sdk::Ease::Linear);
    Draw(kFrame);
    Draw(kFrame);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4f);
    EXPECT_TRUE(Near(Pixel(50, 100), Color32(148, 148, 148, 255))) << "white half over the backdrop";
    Draw(kFrame);
    Draw(kFrame);
    EXPECT_TRUE(SameColor(image->GetColor(), Color(1.0f, 1.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(Near(Pixel(50, 100), kBackdrop));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(SameColor(raw->GetColor(), Color(0.0f, 1.0f, 0.0f, 0.25f))) << "the fade keeps the colour";
    // A quarter of green over the backdrop of 40: red and blue are 0.75 * 40 = 30, green is 30 +
    // 0.25 * 255 = 93.75, rounded to 94.
    EXPECT_TRUE(Near(Pixel(50, 150), Color32(30, 94, 30, 255)));
}

TEST_F(ColorTargetsTest, FadeAndColourTweensOnUiTextsReachTheirTargetAndShow) {
    auto* text = MakeUi<engine::Text>("Label", {80, 60});  // screen x 10..90, y 70..130
    text->SetText("HH");
    text->SetFontSize(40);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    constexpr auto kR = &Color32::r;
    constexpr auto kG = &Color32::g;
    Draw(kFrame);
    // An assertion that ends the test: without visible glyphs at the start, the later checks that
    // they fade out would prove nothing.
    ASSERT_GT(Brightest(10, 70, 90, 130, kG), 240) << "white glyphs";
    Tweens::Fade(sdk::ColorTarget(text), 0.0f, 0.5f)->SetEase(sdk::Ease::Linear);
    Draw(kFrame);
    Draw(kFrame);
    EXPECT_NEAR(text->GetColor().a, 0.5f, 1e-4f);
    EXPECT_NEAR(Brightest(10, 70, 90, 130, kG), 148, 6) << "the glyphs half over the backdrop";
    Draw(kFrame);
    Draw(kFrame);
    EXPECT_TRUE(SameColor(text->GetColor(), Color(1.0f, 1.0f, 1.0f, 0.0f)));
    EXPECT_EQ(Brightest(10, 70, 90, 130, kG), kBackdrop.g) << "nothing left of the glyphs";

    Tweens::Color(sdk::ColorTarget(text), Color(1.0f, 0.0f, 0.0f, 1.0f), 0.5f);
    for (int i = 0; i < 4; ++i) Draw(kFrame);
    EXPECT_TRUE(SameColor(text->GetColor(), Color(1.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_GT(Brightest(10, 70, 90, 130, kR), 240) << "red glyphs";
    // Full red glyphs have a green of 0, and their blended edges lie between 0 and 40, so the
    // highest green in the box is the backdrop's own.
    EXPECT_EQ(Brightest(10, 70, 90, 130, kG), kBackdrop.g);
}

TEST_F(ColorTargetsTest, AColourTweenOnAUiSkeletonTintsItsDrawing) {
    auto* graphic = MakeUi<sdk::SkeletonGraphic>("UiTotem", {70, 110});
    auto* animation = graphic->GetGameObject()->AddComponent<sdk::SkeletonAnimation>();
    animation->skeletonData = TotemData();
    animation->Initialize();
    graphic->SetReferenceScale(0.1f);  // 10 canvas units a skeleton unit: PixelAt reads skeleton points
    Tweens::Color(sdk::ColorTarget(graphic), Color(0.0f, 1.0f, 0.0f, 1.0f), 0.5f);
    for (int i = 0; i < 4; ++i) Draw(kFrame);
    EXPECT_TRUE(SameColor(graphic->GetColor(), Color(0.0f, 1.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(SameColor(animation->GetColor(), Color::white)) << "the animation's own colour is left alone";
    // At 10 units to one skeleton unit this point is 30 left of the centre and 35 below it, inside
    // the 70 by 110 rectangle.
    EXPECT_TRUE(Near(PixelAt(-3.0f, -3.5f), kGreen)) << "white arm times green";
    EXPECT_TRUE(Near(PixelAt(0.0f, 4.5f), kBlack)) << "blue head times green";
}

TEST_F(ColorTargetsTest, ADestroyedUiTargetStopsItsTween) {
    struct Case {
        const char* what;
        // Returning the common base type lets one loop drive all four kinds. The component is made
        // only when the loop calls this, so each case starts after the previous one's object was
        // destroyed.
        std::function<engine::Graphic*()> make;
    };
    const Case cases[] = {
        {"image",
         [&] {
             return MakeUi<engine::Image>("Image", {20, 20});
         }},
        {"raw image",
         [&] {
             return MakeUi<engine::RawImage>("Raw", {20, 20});
         }},
        {"text",
         [&] {
             return MakeUi<engine::Text>("Text", {20, 20});
         }},
        {"skeleton graphic",
         [&] {
             return MakeUi<sdk::SkeletonGraphic>("UiTotem", {20, 20});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Graphic* graphic = c.make();
        // The target is kept in a variable so that it can still be asked whether it is alive after
        // its component is destroyed.
        auto target = sdk::ColorTarget(graphic);
        int completions = 0;
        auto tween = Tweens::Fade(target, 0.0f, 0.5f);
        tween->OnComplete([&] { ++completions; });
        Draw(kFrame);
        EXPECT_LT(graphic->GetColor().a, 1.0f) << "running";
        engine::Object::Destroy(graphic->GetGameObject());
        // With the frame before the destruction this makes 0.625 s, past the tween's 0.5 s. A
        // tween that had kept running would have completed by now, so a count of 0 shows it was
        // stopped and not merely unfinished.
        for (int i = 0; i < 4; ++i) Draw(kFrame);
        EXPECT_FALSE(target->IsAlive());
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(completions, 0);
    }
    // The cast gives the null pointer a component type. The whole expression is under test, so the
    // exception may come from making the target or from starting the tween.
    EXPECT_THROW(Tweens::Fade(sdk::ColorTarget(static_cast<engine::Image*>(nullptr)), 0.0f, 1.0f),
                 lang::ArgumentNullException);
}

TEST_F(ColorTargetsTest, ADestroyedTargetStopsItsTweenAndNullTargetsAreRefused) {
    auto* sprite = MakeSprite("Sprite", Solid(kWhite), {0, 0, 0});
    auto target = sdk::ColorTarget(sprite);
    int completions = 0;
    auto tween = Tweens::Fade(target, 0.0f, 0.5f);
    tween->OnComplete([&] { ++completions; });
    Draw(kFrame);
    // From here on only the target and the tween are queried; the sprite pointer is not used
    // again.
    engine::Object::Destroy(sprite->GetGameObject());
    for (int i = 0; i < 4; ++i) Draw(kFrame);
    EXPECT_FALSE(target->IsAlive());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completions, 0);

    EXPECT_THROW(
        Tweens::Color(sdk::ColorTarget(static_cast<engine::SpriteRenderer*>(nullptr)), Color::red, 1.0f),
        lang::ArgumentNullException);
    EXPECT_THROW(Tweens::Fade(sdk::ColorTarget(static_cast<sdk::SkeletonAnimation*>(nullptr)), 0.0f, 1.0f),
                 lang::ArgumentNullException);
}

}  // namespace
