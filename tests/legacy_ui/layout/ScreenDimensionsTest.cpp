/*
 * Runs the working screen size and the platform choice against tables of simulated devices. A test
 * sets width, height and dpi through the ScalingTest fixture, then reads ZindleSystem and
 * ScreenDimensions. The platform, "2x" or "4x", is fixed once decided, while the dimensions follow
 * the current screen. A system record has to be written before the platform is first read.
 */
#include <gtest/gtest.h>

#include "legacy_ui/layout/ScreenDimensions.h"
#include "legacy_ui/sprites/ZindleSystem.h"
#include "tests/legacy_ui/layout/ScalingTesting.h"

namespace legacy_ui {
namespace {

using testing::ScalingTest;

struct ScreenCase {
    int width;
    int height;
    float dpi;
    const char* platform;
    // Whether the long side is at least 1.9 times the short one: 1900 / 1000 counts as tall, 1920
    // / 1080 does not.
    bool tall;
    int workingWidth;
    int workingHeight;
};

class ScreenDimensionsTest : public ScalingTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenDimensionsTest, WorkingSizeFollowsTheDeviceScreenAndDensity) {
    const ScreenCase& c = GetParam();
    UseScreen(c.width, c.height, c.dpi);
    EXPECT_EQ(ZindleSystem::CurrentPlatform(), c.platform);
    EXPECT_EQ(ZindleSystem::IsRetina(), std::string(c.platform) == "4x");
    EXPECT_EQ(ScreenDimensions::IsAndroidDeviceTall(), c.tall);
    EXPECT_EQ(ScreenDimensions::Width(), c.workingWidth);
    EXPECT_EQ(ScreenDimensions::Height(), c.workingHeight);
    // Both sides come out even, for example 1136 / 1920 * 1080 = 639, which becomes 640.
    EXPECT_EQ(ScreenDimensions::Width() % 2, 0);
    EXPECT_EQ(ScreenDimensions::Height() % 2, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenDimensionsTest,
    ::testing::Values(
        ScreenCase{1080, 1920, 420.0f, "4x", false, 1278, 2272},  // 1277.99.. raised to even
        ScreenCase{1080, 1920, 200.0f, "2x", false, 640, 1136},   // 639 raised to even
        ScreenCase{1080, 2340, 420.0f, "4x", true, 1154, 2500},   // tall: 10% more
        ScreenCase{1920, 1080, 420.0f, "4x", false, 2272, 1278},  // landscape: the long side is x
        ScreenCase{1440, 2560, 560.0f, "4x", false, 1278, 2272},
        ScreenCase{720, 1280, 320.0f, "2x", false, 640, 1136},      // dense, but a side not above 1000
        ScreenCase{1000, 1900, 420.0f, "2x", true, 658, 1250},      // a side of exactly 1000, exactly tall
        ScreenCase{1080, 1920, 240.0f, "4x", false, 1278, 2272}));  // just above 239.999 dpi

// 2272 / 2340 * 1.1 is about 1.068, so the height of 2340 gives 2499.2, which ends as the 2500
// expected elsewhere.
TEST_F(ScalingTest, MultiplierUsesTheReferenceLongSideAndTheTallBonus) {
    UseScreen(1080, 2340, 420.0f);
    EXPECT_FLOAT_EQ(ScreenDimensions::AndroidScreenMultiplier(), 2272.0f / 2340.0f * 1.1f);
}

TEST_F(ScalingTest, DimensionsAreReadAfreshFromTheScreen) {
    UseRetinaPhone();
    ASSERT_EQ(ScreenDimensions::Height(), 2272);
    UseScreen(1080, 2340, 420.0f);
    EXPECT_EQ(ScreenDimensions::Height(), 2500);
}

struct RecordCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    bool autoDetect;
    const char* usePlatform;
    int width;
    int height;
    float dpi;
    bool retina;
};

class SystemRecordTest : public ScalingTest, public ::testing::WithParamInterface<RecordCase> {};

// With detection off the named platform wins whatever the screen. With detection on the name is
// ignored, so each row names the platform that its screen would not give.
TEST_P(SystemRecordTest, RecordDecidesThePlatformUnlessItAsksForDetection) {
    const RecordCase& c = GetParam();
    WriteSystemRecord(c.autoDetect, c.usePlatform);
    UseScreen(c.width, c.height, c.dpi);
    EXPECT_EQ(ZindleSystem::IsRetina(), c.retina);
}

INSTANTIATE_TEST_SUITE_P(
    Records, SystemRecordTest,
    ::testing::Values(RecordCase{"Fixed4xOnSmallScreen", false, "4x", 720, 1280, 160.0f, true},
                      RecordCase{"Fixed2xOnLargeScreen", false, "2x", 1440, 2560, 560.0f, false},
                      RecordCase{"DetectOnLargeScreen", true, "2x", 1440, 2560, 560.0f, true},
                      RecordCase{"DetectOnSmallScreen", true, "4x", 720, 1280, 320.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A fresh detection on 720 x 1280 would give "2x", so "4x" here shows that the first answer was
// kept.
TEST_F(ScalingTest, PlatformIsDecidedOnceForTheRun) {
    UseRetinaPhone();
    ASSERT_TRUE(ZindleSystem::IsRetina());
    UseScreen(720, 1280, 160.0f);
    EXPECT_TRUE(ZindleSystem::IsRetina());
    EXPECT_EQ(ZindleSystem::CurrentPlatform(), "4x");
}

}  // namespace
}  // namespace legacy_ui
