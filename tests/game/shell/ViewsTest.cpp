// The view helpers' geometry: safe area and banner shares, the tablet rule, the camera fit.

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/shooter/ShooterLegs.h"
#include "game/shell/screens/ScreenSizeHelper.h"
#include "game/shell/views/CameraScale.h"
#include "game/shell/views/ParallaxBack.h"
#include "game/shell/views/SafeOffset.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/game/GameFixture.h"

namespace {

using game::CameraScale;
using game::SafeOffset;

// Fixture for helpers that read the screen; a test that needs another screen than the one it
// starts with calls UseScreen first.
class ViewsTest : public game::testing::GameTest {
  protected:
    // Each call starts from fresh settings, so nothing of an earlier case carries over. Without a
    // safe rectangle the safe area is left unset.
    static void UseScreen(int width, int height, float dpi, std::optional<engine::Rect> safe = std::nullopt) {
        engine::ScreenSettings s;
        s.width = width;
        s.height = height;
        s.dpi = dpi;
        s.safeArea = safe;
        engine::Screen::Configure(s);
    }
};

// Size is the diagonal in pixels over the dpi: 1536x2048 has a diagonal of 2560, and 2560 / 324 is
// 7.9 inches. Both conditions must hold. At 200 dpi the 1080x2340 screen measures 12.9 inches and
// fails by its shape alone, while 1080x1920 has a whole-number ratio of 1 and fails by its size
// alone.
TEST_F(ViewsTest, TabletsAreLargeScreensNotTwiceAsTallAsWide) {
    struct Case {
        int width, height;
        float dpi;
        bool tablet;
    } cases[] = {
        {1080, 2340, 420.0f, false},  // a phone: 2340 / 1080 is 2 in whole numbers
        {1080, 2340, 200.0f, false},  // large, but still twice as tall as wide
        {1536, 2048, 324.0f, true},   // 7.9 inches, 4:3
        {1080, 1920, 420.0f, false},  // the default phone, 5.2 inches
        {800, 1280, 160.0f, true},    // 9.4 inches, 16:10
        {600, 900, 160.0f, true},     // 6.76 inches, just past the line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.dpi));
        UseScreen(c.width, c.height, c.dpi);
        EXPECT_EQ(SafeOffset::isTablet(), c.tablet);
        EXPECT_FLOAT_EQ(SafeOffset::GetBannerheight(), SafeOffset::isTablet() ? 100.0f : 180.0f);
    }
}

// The safe rectangle is measured from the bottom of the screen. One of height 1800 starting at 0
// leaves 120 above it, while one starting at 60 with height 1860 reaches 1920 and leaves nothing;
// the strip below does not count. This screen is no tablet, so the banner adds 180.
TEST_F(ViewsTest, TheSafeTopShareIsTheScreenAboveTheSafeAreaPlusTheBanner) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* rect = canvas->GetComponent<engine::RectTransform>();
    struct Case {
        std::optional<engine::Rect> safe;
        float top, withBanner;
    } cases[] = {
        {std::nullopt, 0.0f, 180.0f / 1920.0f},
        {engine::Rect(0.0f, 0.0f, 1080.0f, 1800.0f), 120.0f / 1920.0f, 300.0f / 1920.0f},
        {engine::Rect(0.0f, 60.0f, 1080.0f, 1860.0f), 0.0f, 180.0f / 1920.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        UseScreen(1080, 1920, 420.0f, c.safe);
        StepFrame();  // the canvas takes the screen's size
        // A canvas that has not been sized yet would make the shares below meaningless, so the
        // case stops here.
        ASSERT_GT(rect->GetRect().height, 0.0f);
        EXPECT_NEAR(SafeOffset::GetSafeTopRatio(*rect), c.top, 1e-5f);
        EXPECT_NEAR(SafeOffset::GetSafeTopWithBannerRatio(*rect), c.withBanner, 1e-5f);
    }
}

// The orthographic size is half the visible height: the half width 6.75 divided by 9/16 gives 12.
// Growing from 5 to 12 would push both edges out by 7, so the Top anchor lowers the camera by 7 to
// keep its upper edge at 5, and Bottom raises it by 7 to keep the lower edge at -5.
TEST_F(ViewsTest, TheCameraShowsTheHalfWidthAndKeepsTheEdgeItIsAnchoredTo) {
    struct Case {
        CameraScale::Anchor anchor;
        float y;
    } cases[] = {{CameraScale::Anchor::Center, 0.0f},
                 {CameraScale::Anchor::Top, 5.0f - 12.0f},
                 {CameraScale::Anchor::Bottom, 12.0f - 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        auto* rig = engine::GameObject::Create("Rig");
        rig->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* object = engine::GameObject::Create("Camera");
        // The fit is read straight after activation with no frame stepped, so width and anchor
        // have to be set while the object is still inactive.
        object->SetActive(false);
        object->GetTransform()->SetParent(rig->GetTransform(), false);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5.0f);
        auto* fit = object->AddComponent<CameraScale>();
        fit->width = 6.75f;
        fit->anchor = c.anchor;
        object->SetActive(true);
        EXPECT_NEAR(camera->OrthographicSize(), 12.0f, 1e-4f) << "6.75 over the portrait phone's 9:16";
        EXPECT_NEAR(object->GetTransform()->LocalPosition().y, c.y, 1e-4f);
        EXPECT_NEAR(object->GetTransform()->Position().z, -10.0f, 1e-4f) << "the rig keeps the depth";
        // Destroying the rig takes its child camera along, so the next case starts without it.
        engine::Object::DestroyImmediate(rig);
    }
}

}  // namespace

namespace {

// A layer's x is the shooter's offset times the layer's own factor: -1 times 0.5 gives -0.5, and
// 0.5 times 0.5 gives 0.25. Its height stays as placed.
TEST_F(ViewsTest, TheBackgroundLayersFollowTheWalkAndTheScreenSizeIsReadOnce) {
    auto* back = engine::GameObject::Create("Back");
    back->SetActive(false);
    auto* far = engine::GameObject::Create("Far")->GetTransform();
    auto* clouds = engine::GameObject::Create("Clouds")->GetTransform();
    far->SetLocalPosition({0.0f, 3.0f, 1.0f});
    auto* parallax = back->AddComponent<game::ParallaxBack>();
    parallax->layers = {{0.5f, far}, {-0.2f, clouds}};
    // ShouldShow is static and is looked at when the background becomes active, so it has to be
    // set before that.
    game::ParallaxBack::ShouldShow = false;
    back->SetActive(true);
    EXPECT_FALSE(clouds->GetGameObject()->ActiveSelf())
        << "a layer of negative offset shows only with ShouldShow";
    game::ParallaxBack::ShouldShow = true;
    game::ShooterLegs::Offset = -1.0f;  // the shooter at its left border
    StepFrame();
    EXPECT_FLOAT_EQ(far->LocalPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(far->LocalPosition().y, 3.0f);
    game::ShooterLegs::Offset = 0.5f;
    StepFrame();
    EXPECT_FLOAT_EQ(far->LocalPosition().x, 0.25f);

    // Reset drops the stored size. Height is then read on the starting screen and Width only after
    // the change, which leaves the mixed pair 800 and 1920.
    game::ScreenSizeHelper::Reset();
    EXPECT_EQ(game::ScreenSizeHelper::Height(), 1920);
    UseScreen(800, 1280, 160.0f);
    EXPECT_EQ(game::ScreenSizeHelper::Height(), 1920) << "kept from the first read";
    EXPECT_EQ(game::ScreenSizeHelper::Width(), 800) << "each value is read on its own first use";
}

}  // namespace
