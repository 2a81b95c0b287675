// A small interface drawn headless: a sliced panel, a radial fill at a quarter, canvases sorted over each
// other, and the order the overlay draws in. Each run's picture is written beside the test program
// (Ui.actual.png) for a look.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "UiFixture.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprites.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"

using namespace engine;
using namespace uitest;

namespace {

constexpr Color32 kPanelMiddle{20, 20, 80, 255};
constexpr Color32 kYellow{255, 255, 0, 255};

class UiScreenshot : public ::testing::Test, protected UiFixture {
  protected:
    UiScreenshot() {
        MakeCamera();
        canvas = MakeCanvas("Canvas");
        // A 10-pixel white frame around a dark middle, sliced over 80 x 40 units at screen x 10..90, y
        // 130..170.
        auto frame = std::make_shared<Texture2D>(30, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                frame->SetPixel(x, y, (x < 10 || x >= 20 || y < 10 || y >= 20) ? kWhite : kPanelMiddle);
        frame->Apply();
        panel = MakeImage(canvas, "Panel", kWhite, {0, 50}, {80, 40});
        panel->SetSprite(Sprite::Create(frame, {0.5f, 0.5f}, 100.0f, {10, 10, 10, 10}));
        panel->SetType(ImageType::Sliced);
        // A quarter of a radial fill from the top, clockwise, over screen x 20..80, y 50..110.
        fill = MakeImage(canvas, "Fill", kGreen, {0, -20}, {60, 60});
        fill->SetType(ImageType::Filled);
        fill->SetFillMethod(FillMethod::Radial360);
        fill->SetFillOrigin(static_cast<int>(Origin360::Top));
        fill->SetFillAmount(0.25f);
        // Three overlapping squares at y 15..45: blue on this canvas (order 0) at x 15..45, red on a later
        // canvas of order 5 at x 5..35, yellow in a nested canvas of order 10 at x 25..55.
        blue = MakeImage(canvas, "Blue", kBlue, {-20, -70}, {30, 30});
        Canvas* top = MakeCanvas("Top", 5);
        red = MakeImage(top, "Red", kRed, {-30, -70}, {30, 30});
        auto* nestedObject = MakeRect(canvas, "Nested", {0, 0}, {100, 200})->GetGameObject();
        nested = nestedObject->AddComponent<Canvas>();
        nested->SetOverrideSorting(true);
        nested->SetSortingOrder(10);
        yellow = MakeImage(nested, "Yellow", kYellow, {-10, -70}, {30, 30});
    }

    Canvas* canvas;
    Canvas* nested;
    engine::Image *panel, *fill, *blue, *red, *yellow;
};

TEST_F(UiScreenshot, PixelsAndOrder) {
    Draw();
    ASSERT_TRUE(
        Sprites::SavePng(*Image(), std::filesystem::path(GAME_TEST_OUTPUT_DIR) / "Ui.actual.png", nullptr));
    struct Probe {
        const char* what;
        int x, y;
        Color32 expected;
    };
    const Probe probes[] = {
        {"panel frame, left", 14, 150, kWhite},
        {"panel frame, top", 50, 166, kWhite},
        {"panel middle", 50, 150, kPanelMiddle},
        {"panel corner keeps its size", 18, 133, kWhite},
        {"beside the panel", 5, 150, kBackdrop},
        {"filled quarter (upper right)", 65, 95, kGreen},
        {"filled quarter near the centre", 52, 82, kGreen},
        {"upper left quarter empty", 35, 95, kBackdrop},
        {"lower right quarter empty", 65, 65, kBackdrop},
        {"lower left quarter empty", 35, 65, kBackdrop},
        {"red alone", 10, 30, kRed},
        {"later canvas of higher order over the first", 20, 30, kRed},
        {"nested canvas with its own order over both", 30, 30, kYellow},
        {"nested canvas alone", 50, 30, kYellow},
        {"nothing", 95, 5, kBackdrop},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(Near(Pixel(p.x, p.y), p.expected, 4));
    }

    std::vector<int> order;
    for (const DrawItem& item : GetEngine().Render().LastFrame().Passes().back().list.Items())
        order.push_back(item.source);
    const std::vector<int> expected = {panel->GetInstanceID(), fill->GetInstanceID(), blue->GetInstanceID(),
                                       red->GetInstanceID(), yellow->GetInstanceID()};
    EXPECT_EQ(order, expected);
}

// Without override sorting a nested canvas draws in its parent's place; switched off it hides its content.
TEST_F(UiScreenshot, NestedCanvasWithoutOverrideKeepsHierarchyOrder) {
    nested->SetOverrideSorting(false);
    Draw();
    EXPECT_TRUE(Near(Pixel(30, 30), kRed, 4));
    EXPECT_TRUE(Near(Pixel(50, 30), kYellow, 4));
    nested->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 30), kBackdrop, 4));
}

// A CanvasGroup's alpha multiplies down the tree.
TEST_F(UiScreenshot, GroupAlphaMultiplies) {
    auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Draw();
    // Half of the fill's green over the backdrop.
    EXPECT_TRUE(Near(Pixel(65, 95), {20, 148, 20, 255}, 4));
}

// An image with the grayscale material (a locked item) shows its picture in grey, tinted by its colour;
// taking the material away shows the colours again.
TEST_F(UiScreenshot, GrayscaleMaterialOnAnImage) {
    auto skin = std::make_shared<Texture2D>(20, 20);
    skin->Fill(kYellow);
    skin->Apply();
    red->SetSprite(Sprite::Create(skin, {0.5f, 0.5f}, 100.0f));
    red->SetColor(Color::white);
    red->SetMaterial(std::make_shared<Material>(Material::kGrayscaleShader));
    Draw();
    EXPECT_TRUE(Near(Pixel(10, 30), {226, 226, 226, 255}, 4));  // 0.299 + 0.587 of 255
    red->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    Draw();
    EXPECT_TRUE(Near(Pixel(10, 30), {133, 133, 133, 255}, 4));
    red->SetMaterial(nullptr);
    Draw();
    EXPECT_TRUE(Near(Pixel(10, 30), {148, 148, 20, 255}, 4));
}

// A camera canvas draws in its camera's pass among the renderers, by sorting layer.
TEST_F(UiScreenshot, CameraCanvasSortsWithSprites) {
    Camera* camera = Camera::Main();
    Canvas* world = MakeCanvas("CameraCanvas", 0, RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(camera);
    world->SetPlaneDistance(5);
    world->SetSortingLayerName("Foreground");
    MakeImage(world, "Square", kRed, {0, 0}, {20, 20});
    MakeSprite("Sprite", Solid(kBlue, 40, 40), {0, 0, 0}, "Default");
    canvas->SetEnabled(false);
    nested->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 100), kRed, 4));
    EXPECT_TRUE(Near(Pixel(50, 115), kBlue, 4));
    world->SetSortingLayerName("Background");
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 100), kBlue, 4));
}

}  // namespace

namespace {

// Rich text with an inline sprite: a red "W", then a blue square one font size tall, then white text.
TEST_F(UiScreenshot, RichTextWithInlineSprite) {
    canvas->SetEnabled(false);
    nested->SetEnabled(false);
    Canvas* textCanvas = MakeCanvas("TextCanvas", 20);
    auto* label =
        MakeRect(textCanvas, "Label", {0, 0}, {100, 60})->GetGameObject()->AddComponent<engine::Text>();
    label->SetFontSize(40);
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetSprites({Solid(kBlue, 10, 10)});
    label->SetText("<color=#FF0000>W</color><sprite=0><b>i</b>");
    Draw();
    // The label covers x 0..100, y 70..130. Count red ink, the sprite's blue, and white ink, left to right.
    int redInk = 0, blueInk = 0, whiteInk = 0, redRight = 0, blueLeft = 200, blueRight = 0, whiteLeft = 200;
    for (int y = 70; y < 130; ++y)
        for (int x = 0; x < 100; ++x) {
            Color32 c = Pixel(x, y);
            if (c.r > 200 && c.g < 60 && c.b < 60) {
                ++redInk;
                redRight = std::max(redRight, x);
            } else if (Near(c, kBlue, 4)) {
                ++blueInk;
                blueLeft = std::min(blueLeft, x);
                blueRight = std::max(blueRight, x);
            } else if (c.r > 200 && c.g > 200 && c.b > 200) {
                ++whiteInk;
                whiteLeft = std::min(whiteLeft, x);
            }
        }
    EXPECT_GT(redInk, 40);
    EXPECT_GT(whiteInk, 10);
    // The sprite is one font size (40 pixels) tall and square.
    EXPECT_GT(blueInk, 35 * 35);
    EXPECT_LT(blueInk, 42 * 42);
    EXPECT_LE(redRight, blueLeft + 1);
    EXPECT_GE(whiteLeft, blueRight - 1);
}

}  // namespace
