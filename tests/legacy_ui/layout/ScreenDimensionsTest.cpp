// The working screen size from the device's pixels and density.

#include "legacy_ui/layout/ScreenDimensions.h"
#include "platform/engine/Screen.h"
#include "tests/legacy_ui/layout/LayoutTesting.h"

namespace legacy_ui {
namespace {

using testing::LayoutTest;

TEST_F(LayoutTest, WorkingSizeFollowsTheReferenceLongSideAndStaysEven) {
    struct Case {
        int width, height;
        bool retina;
        bool tall;
        int workingWidth, workingHeight;
    };
    const Case cases[] = {
        {1080, 1920, true, false, 1278, 2272},
        {1080, 1920, false, false, 640, 1136},  // 639 raised to even
        {1080, 2340, true, true, 1154, 2500},
        {1920, 1080, true, false, 2272, 1278},  // landscape: the long side is the width
        {2272, 1280, false, false, 1136, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.retina ? " retina" : ""));
        engine::ScreenSettings screen;
        screen.width = c.width;
        screen.height = c.height;
        engine::Screen::Configure(screen);
        ToolkitDisplay::SetRetinaSource([retina = c.retina] { return retina; });
        EXPECT_EQ(ScreenDimensions::IsAndroidDeviceTall(), c.tall);
        EXPECT_EQ(ScreenDimensions::Width(), c.workingWidth);
        EXPECT_EQ(ScreenDimensions::Height(), c.workingHeight);
    }
}

}  // namespace
}  // namespace legacy_ui
