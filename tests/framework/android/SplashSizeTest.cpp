/*
 * The size calculation is checked on its own, as a pure function of texture size, screen size and
 * mode, so neither a device nor an image file is needed.
 */
#include <gtest/gtest.h>

#include "framework/android/SplashHelperUtility.h"
#include "platform/lang/Exceptions.h"

namespace framework {
namespace {

using engine::Vector2;

TEST(SplashSizeTest, SizeByModeTable) {
    struct Case {
        Vector2 texture, screen;
        int32_t mode;
        Vector2 expected;
    };
    // A 1080x1920 image on a 540x960 screen has the ratio 0.5 both ways, so fitting and covering
    // agree. Mode 0 gives 540x960 there too: an image larger than the screen is reduced, and just
    // a smaller one keeps its pixels. One zero side is enough to make the whole size zero.
    const Case cases[] = {
        {{200, 100}, {1000, 2000}, 0, {200, 100}},    // kept at its pixel size
        {{200, 100}, {1000, 2000}, 1, {1000, 500}},   // fitted inside
        {{200, 100}, {1000, 2000}, 2, {4000, 2000}},  // covering
        {{1080, 1920}, {540, 960}, 0, {540, 960}},
        {{1080, 1920}, {540, 960}, 1, {540, 960}},
        {{1080, 1920}, {540, 960}, 2, {540, 960}},
        {{0, 0}, {1000, 2000}, 0, {0, 0}},  // no pixels: no image, so no size
        {{0, 0}, {1000, 2000}, 1, {0, 0}},
        {{0, 0}, {1000, 2000}, 2, {0, 0}},
        {{200, 0}, {1000, 2000}, 2, {0, 0}},
        {{0, 100}, {1000, 2000}, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.texture.x << "x" << c.texture.y << " mode " << c.mode);
        Vector2 size = SplashHelperUtility::CalculateSplashSize(c.texture, c.screen, c.mode);
        EXPECT_FLOAT_EQ(size.x, c.expected.x);
        EXPECT_FLOAT_EQ(size.y, c.expected.y);
    }
}

TEST(SplashSizeTest, UnknownModeIsNotImplemented) {
    // The try block is used in place of EXPECT_THROW because the message, with the mode number in
    // it, is checked as well.
    try {
        SplashHelperUtility::CalculateSplashSize({200, 100}, {1000, 2000}, 3);
        FAIL() << "no exception";
    } catch (const lang::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Splash type with value 3 not implemented!");
    }
}

}  // namespace
}  // namespace framework
