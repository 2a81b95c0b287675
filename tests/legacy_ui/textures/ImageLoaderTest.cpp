// The image loader decodes files inside the resources root into textures of the asked format, premultiplied
// for 32-bit formats, and reports every file it cannot use.

#include <string>

#include "legacy_ui/textures/TextureHelper.h"
#include "platform/engine/core/GameObject.h"
#include "platform/lang/Log.h"
#include "tests/legacy_ui/textures/TextureTesting.h"

namespace legacy_ui {
namespace {

using engine::Color32;
using testing::TextureTest;

TEST_F(TextureTest, ImagesLoadInTheAskedFormat) {
    // A half-transparent white pixel and an opaque brown one.
    const std::string path =
        WritePng("StreamingAssets/pixels.png", {{255, 255, 255, 128}, {200, 100, 50, 255}}).string();
    struct Case {
        TextureFormat format;
        Color32 halfWhite, brown;
    };
    const Case cases[] = {
        {TextureFormat::RGBA32, {128, 128, 128, 128}, {200, 100, 50, 255}},
        {TextureFormat::ARGB32, {128, 128, 128, 128}, {200, 100, 50, 255}},
        {TextureFormat::RGB24, {255, 255, 255, 255}, {200, 100, 50, 255}},
        {TextureFormat::Alpha8, {255, 255, 255, 128}, {255, 255, 255, 255}},
        {TextureFormat::RGB565, {255, 255, 255, 255}, {197, 101, 49, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        auto texture = TextureHelper::LoadImageToTexture(path, false, c.format);
        ASSERT_TRUE(texture);
        ASSERT_EQ(texture->Width(), 2);
        EXPECT_EQ(texture->GetPixel32(0, 0), c.halfWhite);
        EXPECT_EQ(texture->GetPixel32(1, 0), c.brown);
    }
    const engine::Color premultiplied =
        TextureHelper::LoadImageToTexture(path, true, TextureFormat::RGBA32)->GetPixel(0, 0);
    for (float channel : {premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a})
        EXPECT_NEAR(channel, 0.5f, 1.0f / 255.0f);  // 128 of 255
}

TEST_F(TextureTest, FilesThatCannotBeUsedAreReportedAndGiveNothing) {
    WriteFile("StreamingAssets/bad.png", "not an image");
    WritePng("picture.png", {{1, 2, 3, 4}});
    const std::string root = assets.Path().string();
    struct Case {
        std::string path;
        const char* cause;
    };
    const Case cases[] = {
        {root + "/StreamingAssets/missing.png", "no such file"},
        {root + "/StreamingAssets/bad.png", "cannot read the image"},
        {root + "/../outside.png", "outside the resources"},
        {"/etc/hostname", "outside the resources"},
        {root + "/StreamingAssets/../../picture.png", "outside the resources"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        lang::LogCapture log;
        EXPECT_FALSE(TextureHelper::LoadImageToTexture(c.path, false, TextureFormat::RGBA32));
        EXPECT_EQ(log.Count("File <" + c.path + "> load error :: "), 1u);
        EXPECT_TRUE(log.Contains(c.cause));
    }
    // Inside the root but outside the streaming assets is allowed.
    EXPECT_TRUE(TextureHelper::LoadImageToTexture(root + "/picture.png", false, TextureFormat::RGBA32));
}

TEST_F(TextureTest, TheLoaderCallsBackAtOnceAndLivesOnAHiddenObject) {
    const std::string path = WritePng("StreamingAssets/one.png", {{9, 9, 9, 255}}).string();
    TextureHelper* helper = TextureHelper::Instance();
    EXPECT_EQ(TextureHelper::Instance(), helper);
    EXPECT_EQ(helper->GetGameObject()->Name(), "TextureHelper");
    EXPECT_EQ(helper->GetGameObject()->GetHideFlags(), engine::HideFlags::HideAndDontSave);
    int calls = 0;
    std::shared_ptr<engine::Texture2D> received;
    const std::string key = helper->LoadImageToTextureAsync(
        path, TextureHelper::TextureCallback([&](const std::shared_ptr<engine::Texture2D>& texture) {
            ++calls;
            received = texture;
        }),
        false, TextureFormat::RGBA32);
    EXPECT_EQ(key, "");
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->GetPixel32(0, 0), Color32(9, 9, 9, 255));

    struct FormatCase {
        TextureFormat format;
        int32_t code;
    };
    for (const FormatCase& c : {FormatCase{TextureFormat::Alpha8, 16}, FormatCase{TextureFormat::RGB565, 8},
                                FormatCase{TextureFormat::RGBA32, 0}, FormatCase{TextureFormat::RGB24, 0}})
        EXPECT_EQ(TextureHelper::TextureFormatToInternal(c.format), c.code) << static_cast<int>(c.format);
}

}  // namespace
}  // namespace legacy_ui
