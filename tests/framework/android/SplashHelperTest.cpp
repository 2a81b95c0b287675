/*
 * These tests run the splash helper against a fixture that stands in for the device: PNG files
 * under the assets root, a mode number in the app's metadata and a fixed screen size. A load reads
 * the image first, then asks the Java side for the mode, and from image, screen and mode sets the
 * size that the helper reports. A test therefore writes the image and sets the mode before it
 * calls LoadSplash. The screen settings are shared by the process, so the fixture puts the
 * defaults back when it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/android/SplashHelper.h"
#include "framework/android/SplashHelperAndroid.h"
#include "framework/android/SplashHelperDummy.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/render/Sprites.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "tests/framework/android/AndroidFixture.h"

namespace framework {
namespace {

using engine::Vector2;

class SplashHelperTest : public testing::AndroidFrameworkTest {
  protected:
    // The portrait screen and the 2:1 image have different ratios, 1000/200 = 5 across and
    // 2000/100 = 20 down, so the three modes give three distinct sizes.
    SplashHelperTest() {
        engine::ScreenSettings screen;
        screen.width = 1000;
        screen.height = 2000;
        engine::Screen::Configure(screen);
    }
    ~SplashHelperTest() override { engine::Screen::Configure(engine::ScreenSettings()); }

    /// The package's splash image: a PNG of that size.
    std::filesystem::path WriteSplash(int width, int height) {
        std::filesystem::path file =
            Assets().Root() / "res" / "drawable" / std::string(SplashHelperAndroid::SplashImageFileName);
        engine::Texture2D image(width, height);
        image.Fill(engine::Color32{10, 20, 30, 255});
        std::string error;
        EXPECT_TRUE(engine::Sprites::SavePng(image, file, &error)) << error;
        return file;
    }
    void SetMode(int32_t mode) {
        Device().Utilities().SetMetaDataInt(std::string(SplashHelperAndroid::SplashModeMetaDataKey), mode);
    }
};

TEST_F(SplashHelperTest, ThePackagesImageIsLoadedAndSizedByTheManifestsMode) {
    WriteSplash(200, 100);
    EXPECT_EQ(SplashHelperAndroid::SplashImagePath(), (Assets().Root() / "res/drawable/splash.png").string());
    struct Case {
        int32_t mode;
        Vector2 expected;
    };
    // Mode 0 keeps 200x100, mode 1 scales by the smaller ratio 5 to 1000x500, and mode 2 scales by
    // the larger ratio 20 to 4000x2000.
    const Case cases[] = {{0, {200, 100}}, {1, {1000, 500}}, {2, {4000, 2000}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetMode(c.mode);
        SplashHelperAndroid helper;
        // Until a load succeeds the size is zero, so the values checked below must come from
        // LoadSplash.
        EXPECT_FLOAT_EQ(helper.SplashSize().x, 0.0f);
        auto texture = helper.LoadSplash();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), 200);
        EXPECT_EQ(texture->Height(), 100);
        EXPECT_EQ(texture->GetPixel32(0, 0), (engine::Color32{10, 20, 30, 255}));
        EXPECT_FLOAT_EQ(helper.SplashSize().x, c.expected.x);
        EXPECT_FLOAT_EQ(helper.SplashSize().y, c.expected.y);
    }
    for (const auto& call : Runtime().CallsTo(SplashHelperAndroid::GetMetaDataMethodName)) {
        EXPECT_EQ(call.className, "com.kendral.Utilities.Utilities");
        EXPECT_EQ(call.args, android::JavaArgs{android::JavaValue("engine.splash-mode")});
    }
    // Three helpers with one load apiece: the mode is asked for once per load, not again by
    // SplashSize.
    EXPECT_EQ(Runtime().CallsTo(SplashHelperAndroid::GetMetaDataMethodName).size(), 3u);
}

TEST_F(SplashHelperTest, AMissingEmptyOrBrokenImageGivesNoTextureAndKeepsTheSize) {
    std::filesystem::path file = WriteSplash(200, 100);
    SetMode(1);
    SplashHelper helper;  // the platform's helper: this device's
    // This load sets the size to 1000x500, which the failing loads below must leave alone.
    ASSERT_NE(helper.LoadSplash(), nullptr);
    const char* contents[] = {nullptr, "", "not a png"};  // none: the file is gone
    for (const char* content : contents) {
        SCOPED_TRACE(content ? content : "missing");
        // Removing the old file first makes the null entry a truly missing image; remove accepts a
        // path that is already gone, as in the second pass.
        std::filesystem::remove(file);
        if (content) Assets().Write("res/drawable/splash.png", content);
        lang::LogCapture log;
        EXPECT_EQ(helper.LoadSplash(), nullptr);
        EXPECT_TRUE(log.Contains("No splash image at"));
        EXPECT_FLOAT_EQ(helper.SplashSize().x, 1000.0f);
        EXPECT_FLOAT_EQ(helper.SplashSize().y, 500.0f);
    }
    EXPECT_EQ(Runtime().CallsTo(SplashHelperAndroid::GetMetaDataMethodName).size(), 1u)
        << "no image, no question to Java";
}

TEST_F(SplashHelperTest, AnUnknownModeFailsTheLoad) {
    WriteSplash(20, 10);
    // The image is valid here, so the load gets as far as the mode, and 7 lies outside the known 0
    // to 2.
    SetMode(7);
    SplashHelperAndroid helper;
    EXPECT_THROW(helper.LoadSplash(), lang::NotImplementedException);
}

TEST(SplashHelperDummyTest, EveryMemberIsNotImplemented) {
    SplashHelperDummy dummy;
    EXPECT_THROW(dummy.SplashSize(), lang::NotImplementedException);
    EXPECT_THROW(dummy.LoadSplash(), lang::NotImplementedException);
    EXPECT_THROW(dummy.UnloadSplash(nullptr), lang::NotImplementedException);
}

}  // namespace
}  // namespace framework
