/*
 * Draws known content and checks the pixels that come back, at three levels. Hand-built frames go
 * straight to an offscreen SDL backend, scenes go through a headless engine, and the last tests
 * open a real SDL window on the dummy driver. The backend's name tells which path is in use:
 * "null", "offscreen" or "window". Image rows count upwards from the bottom, while the window's
 * own pixels are read through SDL from the top.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "../TemporaryDirectory.h"
#include "RenderFixture.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/IDrawSource.h"
#include "platform/engine/render/Sprites.h"
#include "platform/engine/sdl/SdlHostWindow.h"
#include "platform/engine/sdl/SdlRenderBackend.h"
#include "platform/lang/Log.h"

using namespace engine;
using namespace enginetest;

namespace {

// One full-screen pass over a 20 x 10 frame with a quad per entry.
struct Quad {
    Rect rect;
    // Null draws the plain colour; with a texture the colour multiplies it.
    std::shared_ptr<const Texture2D> texture;
    Color32 color;
    // In the frame's coordinates, like rect; empty means the quad is not clipped.
    std::optional<Rect> clip;
};

// Builds a new frame on each call, so nothing carries over from one Draw to the next except what
// the backend itself keeps. The pass clears to black, which is what the tests expect wherever no
// quad lands.
RenderFrame FrameOf(const std::vector<Quad>& quads, Rect viewport = {0, 0, 20, 10}) {
    RenderFrame frame;
    frame.Reset(20, 10);
    DrawPass& pass = frame.AddPass();
    pass.viewport = viewport;
    pass.clearColor = Color::black;
    for (const Quad& q : quads) {
        // Corners run round the rectangle from its minimum corner, as every AddQuad call here
        // gives them.
        const Vector2 c[4] = {{q.rect.XMin(), q.rect.YMin()},
                              {q.rect.XMax(), q.rect.YMin()},
                              {q.rect.XMax(), q.rect.YMax()},
                              {q.rect.XMin(), q.rect.YMax()}};
        pass.list.AddQuad({}, q.texture, c, {0, 0, 1, 1}, q.color, q.clip);
    }
    return frame;
}

TEST(SdlRenderBackend, ClipAndViewportLimitTheDrawing) {
    auto backend = SdlRenderBackend::Offscreen();
    // The quad fills the frame but the clip keeps x from 5 to 10, so of the three probes at x = 2,
    // 7 and 12 only the middle one is red.
    backend->Draw(FrameOf({{{0, 0, 20, 10}, nullptr, kRed, Rect(5, 0, 5, 10)}}));
    auto image = backend->ReadPixels();
    ASSERT_TRUE(image);
    EXPECT_TRUE(Near(image->GetPixel32(2, 5), kBlack));
    EXPECT_TRUE(Near(image->GetPixel32(7, 5), kRed));
    EXPECT_TRUE(Near(image->GetPixel32(12, 5), kBlack));

    backend->Draw(FrameOf({{{0, 0, 20, 10}, nullptr, kGreen, {}}}, {0, 5, 20, 5}));
    image = backend->ReadPixels();
    EXPECT_TRUE(Near(image->GetPixel32(10, 7), kGreen));
    EXPECT_TRUE(Near(image->GetPixel32(10, 2), kBlack));  // below the viewport: the frame's background
}

// Follows one texture through the backend's cache: uploaded on first use, uploaded again after a
// change, and released once nobody owns it.
TEST(SdlRenderBackend, ChangedImagesAreUploadedAgainAndDroppedOnesFreed) {
    auto backend = SdlRenderBackend::Offscreen();
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->Fill(kRed);
    backend->Draw(FrameOf({{{0, 0, 20, 10}, texture, kWhite, {}}}));
    EXPECT_TRUE(Near(backend->ReadPixels()->GetPixel32(10, 5), kRed));
    EXPECT_EQ(backend->TextureCount(), 1u);

    texture->Fill(kBlue);
    // The first draw took the filled pixels without Apply, but a texture that has already been
    // drawn is changed with Fill and then Apply, and the next draw has to show blue.
    texture->Apply();
    backend->Draw(FrameOf({{{0, 0, 20, 10}, texture, kWhite, {}}}));
    EXPECT_TRUE(Near(backend->ReadPixels()->GetPixel32(10, 5), kBlue));

    // This gives up the test's own reference. The cached copy need not go at once: the check only
    // asks that it is gone after 60 further frames.
    texture.reset();
    for (int i = 0; i < 60; ++i) backend->Draw(FrameOf({}));
    EXPECT_EQ(backend->TextureCount(), 0u);
}

TEST(SdlRenderBackend, VertexColoursTintTheTexture) {
    auto backend = SdlRenderBackend::Offscreen();
    auto white = std::make_shared<Texture2D>(1, 1);
    white->Fill(kWhite);
    backend->Draw(FrameOf(
        {{{0, 0, 10, 10}, white, {0, 255, 0, 255}, {}}, {{10, 0, 10, 10}, white, {255, 0, 0, 128}, {}}}));
    auto image = backend->ReadPixels();
    EXPECT_TRUE(Near(image->GetPixel32(5, 5), kGreen));
    // Alpha 128 over black gives 255 * 128 / 255 = 128 red, and the frame itself stays opaque.
    EXPECT_TRUE(Near(image->GetPixel32(15, 5), {128, 0, 0, 255}));  // half red over black
}

// Holds nothing itself: each test builds its own RenderFixture, because the settings have to be
// chosen before the engine is made.
class HeadlessBackends : public ::testing::Test {};

TEST_F(HeadlessBackends, WithoutOffscreenNothingIsDrawnButScreenshotsStillWork) {
    EngineSettings settings = RenderSettingsForTests();
    settings.render.offscreen = false;
    RenderFixture fixture(settings);
    fixture.MakeCamera();
    fixture.MakeSprite("S", RenderFixture::Solid(kRed), {0, 0, 0});
    fixture.Draw();
    EXPECT_STREQ(fixture.GetEngine().Render().BackendName(), "null");
    EXPECT_TRUE(Near(fixture.PixelAt(0, 0), kRed));
    EXPECT_TRUE(Near(fixture.PixelAt(4, 0), kBackdrop));
}

TEST_F(HeadlessBackends, ScreenshotFilesHoldTheFrame) {
    RenderFixture fixture;
    engine::test::TemporaryDirectory dir;
    fixture.MakeCamera();
    fixture.MakeSprite("S", RenderFixture::Solid(kBlue), {0, 0, 0});
    fixture.Draw();
    EXPECT_STREQ(fixture.GetEngine().Render().BackendName(), "offscreen");
    // The test does not create "shots" itself, so saving has to cope with a folder that is not
    // there yet.
    auto file = dir / "shots" / "frame.png";
    ASSERT_TRUE(fixture.GetEngine().Render().SaveScreenshot(file));
    auto saved = Sprites::LoadPng(file, nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), 100);
    EXPECT_EQ(saved->Height(), 200);
    EXPECT_TRUE(Near(saved->GetPixel32(50, 100), kBlue));
    EXPECT_TRUE(Near(saved->GetPixel32(5, 5), kBackdrop));

    lang::LogCapture log;
    std::filesystem::create_directories(dir / "taken.png");  // a folder where the file should go
    // A failed write is reported by the return value and one log entry, not by an exception.
    EXPECT_FALSE(fixture.GetEngine().Render().SaveScreenshot(dir / "taken.png"));
    EXPECT_EQ(log.Count("Screenshot: cannot write"), 1u);
}

// UI-like content: one source adds an item among a camera's renderers and a square over everything.
class Overlay : public IDrawSource {
  public:
    void DrawForCamera(const DrawContext& context) override {
        const Vector2 c[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // The key is layer value, order and depth, so this item competes with the sprites of the
        // same layer instead of being drawn after them.
        context.list->AddQuad({0, 5, 0.0f}, nullptr, c, {0, 0, 1, 1}, kGreen);  // Background, order 5
    }
    void DrawOverlay(DrawList& overlay) override {
        const Vector2 c[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};  // screen pixels
        overlay.AddQuad({}, nullptr, c, {0, 0, 1, 1}, kWhite);
    }
};

// The source's order 5 lies between the two orders given to Front: at 9 the red sprite covers the
// green square, at 1 it is covered. The overlay square has to show in both the layers' arrangement
// and screen pixels, so it is probed at (5, 5), inside its 10 x 10 corner.
TEST_F(HeadlessBackends, SourcesSortWithTheRenderersAndTheOverlayComesLast) {
    RenderFixture fixture;
    Overlay overlay;
    fixture.GetEngine().Render().AddSource(overlay);
    fixture.MakeCamera();
    fixture.MakeSprite("Back", RenderFixture::Solid(kBlue, 40, 40), {0, 0, 0}, "Background", 0);
    auto* front = fixture.MakeSprite("Front", RenderFixture::Solid(kRed, 40, 40), {0, 0, 0}, "Background", 9);
    fixture.Draw();
    EXPECT_TRUE(Near(fixture.PixelAt(0, 0), kRed));
    front->SetSortingOrder(1);
    fixture.Draw();
    EXPECT_TRUE(Near(fixture.PixelAt(0, 0), kGreen));  // the source's order 5 is now on top
    EXPECT_TRUE(Near(fixture.Pixel(5, 5), kWhite));
    // The overlay is declared after the fixture and so destroyed before it; the engine has to let
    // go of it first.
    fixture.GetEngine().Render().RemoveSource(overlay);
    fixture.Draw();
    EXPECT_TRUE(Near(fixture.Pixel(5, 5), kBackdrop));
}

// The desktop window on SDL's dummy video driver: the same window and renderer code as on a desktop, with
// pixels that can be read back on any machine.
class SdlWindow : public ::testing::Test {
  protected:
    // SDL reads the hint when its video part starts, so it has to be set before a test opens a
    // window.
    SdlWindow() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
};

// Counts the two requests the test looks at; focus and minimise events are ignored, so they cannot
// disturb the counts.
class RecordingListener : public IHostWindowListener {
  public:
    void OnWindowCloseRequested() override { ++closes; }
    void OnWindowFocusChanged(bool) override {}
    void OnWindowMinimisedChanged(bool) override {}
    void OnWindowScreenshotRequested() override { ++screenshots; }
    int closes = 0, screenshots = 0;
};

TEST_F(SdlWindow, F12AsksForAScreenshot) {
    SdlHostWindow window;
    ASSERT_TRUE(window.Open({}));
    RecordingListener listener;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    SDL_PushEvent(&key);
    // SDL_PushEvent copies the event, so the same struct can be changed and pushed again. The
    // first one had repeat 0 from the zero initialisation.
    key.key.repeat = 1;  // held down: not again
    SDL_PushEvent(&key);
    window.PumpEvents(listener);
    EXPECT_EQ(listener.screenshots, 1);
    EXPECT_EQ(listener.closes, 0);
}

TEST_F(SdlWindow, TheEngineDrawsThePhoneScreenIntoTheWindow) {
    EngineSettings settings = RenderSettingsForTests();
    settings.headless = false;
    settings.windowHeight = 400;
    Engine engine(settings);
    ASSERT_TRUE(engine.Open());
    EXPECT_STREQ(engine.Render().BackendName(), "window");
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->SetOrthographicSize(10);
    camera->SetBackgroundColor(Color(kBackdrop));
    auto* s = GameObject::Create("S")->AddComponent<SpriteRenderer>();
    s->SetSprite(RenderFixture::Solid(kRed));
    // A square window: the 1 x 2 phone screen fills its height, centred, with bars either side.
    auto& window = dynamic_cast<SdlHostWindow&>(engine.Window());
    // At a height of 400 the phone screen is 200 wide and spans x from 100 to 300. So x = 120 is
    // just inside it and x = 20 lies in the left bar.
    SDL_SetWindowSize(window.NativeWindow(), 400, 400);
    engine.RunFrame();
    engine.Window().Present();  // shows the frame and clears for the next with the bars' colour
    // This frame is deliberately not presented: SDL does not promise that the drawn pixels can
    // still be read after a present.
    engine.RunFrame();
    // Read the window's own pixels, not the phone screen's.
    SDL_RenderSetLogicalSize(window.NativeRenderer(), 0, 0);
    // With no logical size and the full viewport, the coordinates below are plain window pixels.
    SDL_RenderSetViewport(window.NativeRenderer(), nullptr);
    auto windowPixel = [&](int x, int y) {
        uint8_t p[4] = {0, 0, 0, 0};
        SDL_Rect r{x, y, 1, 1};
        // RGBA32 puts the bytes in the order r, g, b, a on any machine; the pitch is 4 because one
        // row is one pixel.
        EXPECT_EQ(SDL_RenderReadPixels(window.NativeRenderer(), &r, SDL_PIXELFORMAT_RGBA32, p, 4), 0)
            << SDL_GetError();
        return Color32(p[0], p[1], p[2], p[3]);
    };
    EXPECT_TRUE(Near(windowPixel(200, 200), kRed));              // the sprite in the middle
    EXPECT_TRUE(Near(windowPixel(120, 20), kBackdrop, 8));       // the camera's clear inside the phone screen
    EXPECT_TRUE(Near(windowPixel(20, 200), {30, 34, 48, 255}));  // a bar
    // The screenshot is the phone screen at its own size, not the window's.
    auto image = engine.Render().CaptureScreen();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 100);
    EXPECT_EQ(image->Height(), 200);
    EXPECT_TRUE(Near(image->GetPixel32(50, 100), kRed));
    engine.Shutdown();
    // Render() can still be asked after Shutdown, and then names the null backend.
    EXPECT_STREQ(engine.Render().BackendName(), "null");
}

}  // namespace
