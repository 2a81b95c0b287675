// The image loader decodes image files into textures of the asked format, premultiplied
// for 32-bit formats, and reports every file it cannot use.

#include <filesystem>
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
    // In the 32-bit formats white is scaled by its alpha, 255 * 128 / 255 = 128. RGB24 and RGB565
    // store no alpha, so it reads back as 255 and white stays unscaled. Alpha8 keeps only alpha
    // and reads back as white. RGB565 rounds brown to 24 of 31, 25 of 63 and 6 of 31, which expand
    // to 197, 101 and 49.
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
    // The same pixel read as floats, with the second argument now true: 128 / 255 is about 0.502,
    // within the tolerance of one 8-bit step, about 0.004.
    const engine::Color premultiplied =
        TextureHelper::LoadImageToTexture(path, true, TextureFormat::RGBA32)->GetPixel(0, 0);
    for (float channel : {premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a})
        EXPECT_NEAR(channel, 0.5f, 1.0f / 255.0f);  // 128 of 255
}

TEST_F(TextureTest, FilesThatCannotBeUsedAreReportedAndGiveNothing) {
    // This file exists but does not decode, which must be told apart from a file that is not
    // there.
    WriteFile("StreamingAssets/bad.png", "not an image");
    const std::string root = assets.Path().string();
    struct Case {
        std::string path;
        const char* cause;
    };
    const Case cases[] = {
        {root + "/StreamingAssets/missing.png", "file not found"},
        {"jar:file://" + root + "/StreamingAssets/missing.png", "file not found"},
        {root + "/StreamingAssets/bad.png", "cannot read the image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each case, so the count of 1 covers this load alone. The message must
        // quote the path as it was asked for, including any URL prefix.
        lang::LogCapture log;
        EXPECT_FALSE(TextureHelper::LoadImageToTexture(c.path, false, TextureFormat::RGBA32));
        EXPECT_EQ(log.Count("File <" + c.path + "> load error :: "), 1u);
        EXPECT_TRUE(log.Contains(c.cause));
    }
}

// Regression: paths outside the resources root were refused, which nothing asks for (the paths come from
// the program's own data); the URL forms the streaming assets are named by are read too.
TEST_F(TextureTest, AnyPathOrFileUrlIsRead) {
    WritePng("picture.png", {{1, 2, 3, 255}});
    // Lies next to the resources root, not in it, and takes the root's folder name as a prefix so
    // that it goes with this run's root.
    const std::filesystem::path elsewhere =
        assets.Path().parent_path() / (assets.Path().filename().string() + "-outside.png");
    std::filesystem::copy_file(assets.Path() / "picture.png", elsewhere);
    const std::string root = assets.Path().string();
    // One picture under four names: two plain paths, inside and outside the root, and two URL
    // forms whose prefix has to come off before the file is opened.
    for (const std::string& path :
         {root + "/picture.png", elsewhere.string(), "file://" + root + "/picture.png",
          "jar:file://" + root + "/picture.png"}) {
        SCOPED_TRACE(path);
        auto texture = TextureHelper::LoadImageToTexture(path, false, TextureFormat::RGBA32);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->GetPixel32(0, 0), Color32(1, 2, 3, 255));
    }
    // The copy lies outside the assets folder, and copy_file throws when its target already
    // exists, so the copy must not stay behind.
    std::filesystem::remove(elsewhere);
}

TEST_F(TextureTest, TheLoaderCallsBackAtOnceAndLivesOnAHiddenObject) {
    const std::string path = WritePng("StreamingAssets/one.png", {{9, 9, 9, 255}}).string();
    TextureHelper* helper = TextureHelper::Instance();
    EXPECT_EQ(TextureHelper::Instance(), helper);
    EXPECT_EQ(helper->GetGameObject()->Name(), "TextureHelper");
    EXPECT_EQ(helper->GetGameObject()->GetHideFlags(), engine::HideFlags::HideAndDontSave);
    // The callback captures these locals by reference. That works because the loader calls it
    // before returning: the count is already 1 with no frame stepped.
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
    // RGBA32 and RGB24 share code 0, so the code cannot be turned back into a format.
    for (const FormatCase& c : {FormatCase{TextureFormat::Alpha8, 16}, FormatCase{TextureFormat::RGB565, 8},
                                FormatCase{TextureFormat::RGBA32, 0}, FormatCase{TextureFormat::RGB24, 0}})
        EXPECT_EQ(TextureHelper::TextureFormatToInternal(c.format), c.code) << static_cast<int>(c.format);
}

// Regression: the native loader's completion message had no handler.
TEST_F(TextureTest, NativeCompletionsWithoutARequestDoNothing) {
    TextureHelper* helper = TextureHelper::Instance();
    lang::LogCapture log;
    // No request was made under k1, so the handler has nobody to hand a texture to. The number
    // 1234 is not a real texture, and following it as a pointer would crash.
    helper->Native_AsyncLoadCallback(R"({"texturePtr": 1234, "width": 4, "height": 4, "loadKey": "k1"})");
    helper->Native_AsyncLoadCallback(R"({"texturePtr": 0, "loadKey": ""})");
    EXPECT_EQ(helper->PendingRequests(), 0u);
    EXPECT_TRUE(log.Messages().empty());
    // Text that does not parse must not throw or leave a request behind. The log was checked
    // before this call, so the test does not rule out a message here.
    helper->Native_AsyncLoadCallback("not json");
    EXPECT_EQ(helper->PendingRequests(), 0u);
}

}  // namespace
}  // namespace legacy_ui
