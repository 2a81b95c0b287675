/*
 * Checks how a camera maps points between world, viewport and screen, and what it contributes to
 * the drawn picture. The screen is 100 x 200 pixels with its origin at the bottom left. The
 * orthographic size is half the visible height, so the usual size of 10 shows 20 units over 200
 * pixels, 10 pixels to a unit, and a width of 10 units. Most expected numbers below follow from
 * that.
 */
#include <gtest/gtest.h>

#include "../../lang/ExpectThrowMessage.h"
#include "RenderFixture.h"
#include "platform/lang/Exceptions.h"

using namespace engine;
using namespace enginetest;

namespace {

// Each test gets its own RenderFixture, so cameras made by one test are not seen by the next.
class CameraTest : public ::testing::Test, protected RenderFixture {};

TEST_F(CameraTest, WorldAndScreenPointsMapBothWays) {
    struct Case {
        const char* what;
        Vector3 cameraAt;
        float turnDegrees;
        float size;
        Rect viewport;
        Vector3 world;
        Vector3 screen;
    };
    // With size 5, 10 units fill 200 pixels, 20 to a unit, so (1, 1) lands at (50 + 20, 100 + 20).
    // Turned by 90 degrees, world +x points down the screen: (50, 100 - 10). The right-half
    // viewport spans x from 50 to 100, so its centre is 75.
    const Case cases[] = {
        {"origin to the screen centre", {0, 0, -10}, 0, 10, {0, 0, 1, 1}, {0, 0, 0}, {50, 100, 10}},
        {"top-right corner of the view", {0, 0, -10}, 0, 10, {0, 0, 1, 1}, {5, 10, 0}, {100, 200, 10}},
        {"z is the distance in front", {0, 0, -10}, 0, 10, {0, 0, 1, 1}, {-5, -10, 2}, {0, 0, 12}},
        {"a moved camera centres on itself", {3, 4, -10}, 0, 10, {0, 0, 1, 1}, {3, 4, 0}, {50, 100, 10}},
        {"half the size shows twice as large", {0, 0, -10}, 0, 5, {0, 0, 1, 1}, {1, 1, 0}, {70, 120, 10}},
        {"a turned camera turns the world back", {0, 0, -10}, 90, 10, {0, 0, 1, 1}, {1, 0, 0}, {50, 90, 10}},
        {"a viewport on the right half", {0, 0, -10}, 0, 10, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {75, 100, 10}},
    };
    auto* camera = MakeCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One camera serves all the cases, so each case sets all four properties; otherwise a turn
        // or viewport would leak into the next.
        camera->GetTransform()->SetPosition(c.cameraAt);
        camera->GetTransform()->SetEulerAngles({0, 0, c.turnDegrees});
        camera->SetOrthographicSize(c.size);
        camera->SetViewportRect(c.viewport);
        Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
        Vector3 back = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
        EXPECT_NEAR(back.z, c.world.z, 1e-3f);
        Vector3 v = camera->WorldToViewportPoint(c.world);
        // This only shows that the two viewport methods undo each other; the screen methods above
        // are held to fixed numbers.
        Vector3 fromViewport = camera->ViewportToWorldPoint(v);
        EXPECT_NEAR(fromViewport.x, c.world.x, 1e-3f);
        EXPECT_NEAR(fromViewport.y, c.world.y, 1e-3f);
    }
}

TEST_F(CameraTest, AspectAndPixelsFollowTheViewport) {
    auto* camera = MakeCamera();
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 10.0f);
    // Half of both sides leaves the aspect at 50 / 100, but 20 units now share 100 pixels, so a
    // unit is 5 pixels. The visible world stays 10 x 20 units.
    camera->SetViewportRect({0.0f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(camera->PixelRect(), Rect(0, 100, 50, 100));
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 5.0f);
    Rect view = camera->ViewBounds();
    EXPECT_FLOAT_EQ(view.width, 10.0f);
    EXPECT_FLOAT_EQ(view.height, 20.0f);
}

TEST_F(CameraTest, ATurnedCameraDrawsTheWorldTurned) {
    auto* camera = MakeCamera();
    camera->GetTransform()->SetEulerAngles({0, 0, 90});
    MakeSprite("Right", Solid(kRed, 10, 10), {3, 0, 0});
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 70), kRed));  // world +x appears below the centre
    // An unturned camera would show the sprite here, 30 pixels right of the centre.
    EXPECT_TRUE(Near(Pixel(80, 100), kBackdrop));
}

TEST_F(CameraTest, CullingMaskPicksTheLayersACameraDraws) {
    auto* all = MakeCamera("All");
    auto* r = MakeSprite("OnEight", Solid(kRed), {0, 0, 0});
    r->GetGameObject()->SetLayer(8);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
    // The mask has one bit per layer: this one keeps every layer but 8, the later one keeps 8
    // alone.
    all->SetCullingMask(~(1 << 8));
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kBackdrop));
    all->SetCullingMask(1 << 8);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
}

TEST_F(CameraTest, AViewportDrawsOnlyItsPartOfTheScreen) {
    auto* camera = MakeCamera();
    camera->SetViewportRect({0.0f, 0.0f, 0.5f, 1.0f});
    camera->SetBackgroundColor(Color(kGreen));
    Draw();
    EXPECT_TRUE(Near(Pixel(10, 100), kGreen));
    EXPECT_TRUE(Near(Pixel(90, 100), kBlack));  // no camera there: the screen's background
}

TEST_F(CameraTest, DeeperCamerasDrawLater) {
    auto* first = MakeCamera("First");
    first->SetBackgroundColor(Color(kBlue));
    auto* overlay = MakeCamera("Overlay");
    // Without a clear of its own, this camera leaves the blue already drawn around the marker.
    overlay->SetClearFlags(CameraClearFlags::Nothing);
    overlay->SetCullingMask(1 << 9);
    // The masks are complementary, so the marker is drawn by the overlay camera alone and its
    // colour tells which camera came last.
    first->SetCullingMask(~(1 << 9));
    MakeSprite("Marker", Solid(kRed), {0, 0, 0})->GetGameObject()->SetLayer(9);

    first->SetDepth(0);
    overlay->SetDepth(1);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(3, 0), kBlue));
    // Now the clearing camera comes last and covers what the other drew.
    overlay->SetDepth(-1);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kBlue));
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto* other = MakeCamera("Other");
    // MakeCamera tags its camera as the main one, so this one is untagged to leave a single
    // candidate.
    other->GetGameObject()->SetTag("Untagged");
    auto* main = MakeCamera("Main");
    EXPECT_EQ(Camera::Main(), main);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
    // Disabling takes the camera out of both lookups, although its tag is unchanged.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{other});
}

TEST_F(CameraTest, SizeMustBePositive) {
    auto* camera = MakeCamera();
    for (float bad : {0.0f, -1.0f}) {
        SCOPED_TRACE(bad);
        ExpectThrowMessage<lang::ArgumentOutOfRangeException>(
            [&] { camera->SetOrthographicSize(bad); },
            "Camera: the orthographic size must be above 0. (Parameter 'size')");
    }
    // The rejected values were not stored: this is still the size MakeCamera gave.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.0f);
}

}  // namespace
