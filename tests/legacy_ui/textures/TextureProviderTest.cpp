// A texture provider loads its texture once and hands it to every caller; stopping, unloading and missing
// sources leave it unloaded and ready to try again, and late completions change nothing.

#include <memory>
#include <string>
#include <vector>

#include "legacy_ui/textures/TextureProviderResources.h"
#include "legacy_ui/textures/TextureProviderStream.h"
#include "legacy_ui/textures/TextureProviderWWW.h"
#include "platform/lang/Log.h"
#include "tests/legacy_ui/textures/TextureTesting.h"

namespace legacy_ui {
namespace {

using engine::Texture2D;
using testing::TextureTest;
using Callback = TextureProvider::TextureCallback;

/// A callback that records what it was given under a name.
struct Heard {
    // The two lists run in parallel: names[i] was given textures[i]. A null texture is recorded as
    // well, so being told of a failure differs from not being called.
    std::vector<std::string> names;
    std::vector<std::shared_ptr<Texture2D>> textures;
    Callback As(const std::string& name) {
        // The name is copied, since the callback may run frames later, but this object is captured
        // by pointer and must stay in place until pending loads are done.
        return Callback([this, name](const std::shared_ptr<Texture2D>& texture) {
            names.push_back(name);
            textures.push_back(texture);
        });
    }
};

class ProviderTest : public TextureTest {
  protected:
    // resources_ is built before this body writes the picture. That order works because a provider
    // opens its file only when a load is asked for.
    ProviderTest() { WritePng("Art/Pic.png", {{10, 20, 30, 255}}); }
    TextureProviderResources resources_{"Art/Pic"};
};

TEST_F(ProviderTest, CallersWaitingForOneLoadHearInTheOrderTheyAsked) {
    Heard heard;
    resources_.LoadAsync("Art/Pic", TextureFormat::RGBA32, false, heard.As("first"));
    // Joins the load already under way and does not start a second one: both callers receive the
    // same texture in one frame.
    resources_.LoadAsync("Art/Pic", TextureFormat::RGBA32, false, heard.As("second"));
    EXPECT_TRUE(resources_.InProgress());
    EXPECT_TRUE(heard.names.empty());
    StepFrame();
    EXPECT_EQ(heard.names, (std::vector<std::string>{"first", "second"}));
    ASSERT_TRUE(heard.textures[0]);
    EXPECT_EQ(heard.textures[0], heard.textures[1]);
    EXPECT_TRUE(resources_.IsLoaded());
    EXPECT_EQ(resources_.Texture(), heard.textures[0]);

    resources_.LoadAsync("Art/Pic", TextureFormat::RGBA32, false, heard.As("loaded"));  // at once
    EXPECT_EQ(heard.names.back(), "loaded");
    EXPECT_EQ(heard.textures.back(), heard.textures[0]);
    EXPECT_EQ(resources_.Load("Art/Pic", TextureFormat::RGBA32, false), heard.textures[0]);  // loaded once
    // The total of 3 after two more frames shows that nobody is called twice for one request.
    StepFrames(2);
    EXPECT_EQ(heard.names.size(), 3u);
}

TEST_F(ProviderTest, StoppingOrUnloadingAPendingLoadCallsNobody) {
    enum class Interrupt { Stop, Unload, LoadAtOnce };
    for (Interrupt interrupt : {Interrupt::Stop, Interrupt::Unload, Interrupt::LoadAtOnce}) {
        SCOPED_TRACE(static_cast<int>(interrupt));
        // A new provider each round, so no state or texture carries over from the interruption
        // before.
        TextureProviderResources provider("Art/Pic");
        Heard heard;
        provider.LoadAsync("Art/Pic", TextureFormat::RGBA32, false, heard.As("waiting"));
        std::shared_ptr<Texture2D> atOnce;
        switch (interrupt) {
            case Interrupt::Stop:
                provider.StopLoading();
                break;
            case Interrupt::Unload:
                provider.UnloadTexture();
                break;
            case Interrupt::LoadAtOnce:
                // Loading at once overtakes the pending load: this call returns the texture, the
                // waiting callback is dropped, and the later completion must not replace the
                // texture.
                atOnce = provider.Load("Art/Pic", TextureFormat::RGBA32, false);
                break;
        }
        StepFrames(3);  // the stopped load would have completed by now
        EXPECT_TRUE(heard.names.empty());
        if (interrupt == Interrupt::LoadAtOnce) {
            ASSERT_TRUE(atOnce);
            EXPECT_TRUE(provider.IsLoaded());
            EXPECT_EQ(provider.Texture(), atOnce);
        } else {
            // After stopping or unloading, the provider is back in its first state and not stuck
            // in progress, which would block later loads.
            EXPECT_EQ(provider.State(), TextureState::NotLoaded);
            EXPECT_FALSE(provider.Texture());
        }
    }
}

TEST_F(ProviderTest, AMissingResourceLeavesTheProviderReadyToTryAgain) {
    // No such picture exists yet; it is written halfway through the test.
    TextureProviderResources provider("Art/Later");
    EXPECT_FALSE(provider.Load("Art/Later", TextureFormat::RGBA32, false));
    EXPECT_EQ(provider.State(), TextureState::NotLoaded);

    Heard heard;
    provider.LoadAsync("Art/Later", TextureFormat::RGBA32, false, heard.As("early"));
    StepFrame();
    // A load that fails does call back, with null, unlike one that was stopped. A caller can
    // therefore count on an answer unless the load is interrupted.
    ASSERT_EQ(heard.names, (std::vector<std::string>{"early"}));
    EXPECT_FALSE(heard.textures[0]);  // told there is nothing
    EXPECT_EQ(provider.State(), TextureState::NotLoaded);

    // The failures above must not be remembered: the same provider now finds the file and ends up
    // loaded.
    WritePng("Art/Later.png", {{1, 1, 1, 255}});
    EXPECT_TRUE(provider.Load("Art/Later", TextureFormat::RGBA32, false));
    EXPECT_TRUE(provider.IsLoaded());

    // A parent step, a leading slash, a backslash and an empty path each give nothing, although
    // the fixture has written Art/Pic.png.
    for (const char* bad : {"../Art/Pic", "/Art/Pic", "Art\\Pic", ""})
        EXPECT_FALSE(TextureProviderResources::LoadFromResources(bad)) << bad;
}

TEST_F(ProviderTest, ALoadNobodyWaitsForAnyMoreEndsUnloaded) {
    // An empty callback starts the load but leaves nobody waiting, so the result is thrown away
    // when it completes and the state returns to NotLoaded.
    resources_.LoadAsync("Art/Pic", TextureFormat::RGBA32, false, Callback());
    EXPECT_TRUE(resources_.InProgress());
    StepFrame();
    EXPECT_EQ(resources_.State(), TextureState::NotLoaded);
    EXPECT_FALSE(resources_.Texture());
}

TEST_F(TextureTest, StreamProvidersDecodeAtOnce) {
    const std::string path = WritePng("StreamingAssets/tm/glow.png", {{255, 255, 255, 128}}).string();
    TextureProviderStream provider(path);
    Heard heard;
    // No frame is stepped before the checks: this provider decodes inside the call, so the
    // callback has already run when it returns.
    provider.LoadAsync(path, TextureFormat::RGBA32, false, heard.As("now"));
    ASSERT_EQ(heard.names, (std::vector<std::string>{"now"}));
    ASSERT_TRUE(heard.textures[0]);
    // Stream loading premultiplies: white at alpha 128 is stored as 255 * 128 / 255 = 128 in each
    // channel.
    EXPECT_EQ(heard.textures[0]->GetPixel32(0, 0), engine::Color32(128, 128, 128, 128));
    EXPECT_TRUE(provider.IsLoaded());
    EXPECT_EQ(provider.Load(path, TextureFormat::RGBA32, false), heard.textures[0]);
    provider.UnloadTexture();
    EXPECT_EQ(provider.State(), TextureState::NotLoaded);
    EXPECT_FALSE(provider.Texture());

    lang::LogCapture log;
    TextureProviderStream missing(path + ".gone");
    // A missing file calls back at once with null, and the second attempt through Load fails in
    // the same way and leaves the state at NotLoaded.
    missing.LoadAsync(path + ".gone", TextureFormat::RGBA32, false, heard.As("gone"));
    EXPECT_EQ(heard.names.back(), "gone");
    EXPECT_FALSE(heard.textures.back());
    EXPECT_FALSE(missing.Load(path + ".gone", TextureFormat::RGBA32, false));
    EXPECT_EQ(missing.State(), TextureState::NotLoaded);
}

TEST_F(TextureTest, TheCacheKeepsOneProviderPerPath) {
    TextureProvider* resources = TextureCache::GetTextureProvider("Art/Pic", TextureDataSource::Resources);
    ASSERT_NE(resources, nullptr);
    // dynamic_cast on a pointer gives null for another type, so this checks which provider class
    // the source selected.
    EXPECT_NE(dynamic_cast<TextureProviderResources*>(resources), nullptr);
    // The path alone is the key: asking for StreamingAssets still returns the Resources provider
    // made first. The source counts only when a path is new to the cache.
    EXPECT_EQ(TextureCache::GetTextureProvider("Art/Pic", TextureDataSource::StreamingAssets), resources);
    EXPECT_EQ(resources->Url(), "Art/Pic");
    TextureProvider* stream = TextureCache::GetTextureProvider("x/y.png", TextureDataSource::StreamingAssets);
    EXPECT_NE(dynamic_cast<TextureProviderStream*>(stream), nullptr);
    TextureProvider* url = TextureCache::GetTextureProvider("file:///x/y.png", TextureDataSource::WWW);
    EXPECT_NE(dynamic_cast<TextureProviderWWW*>(url), nullptr);
}

// Regression: there was no URL-reader provider (the cache refused the source).
TEST_F(TextureTest, UrlProvidersReadTheImageAsItIsStored) {
    const std::string path = WritePng("StreamingAssets/tm/glow.png", {{255, 255, 255, 128}}).string();
    const std::string url = "jar:file://" + path;
    TextureProviderWWW provider(url);
    Heard heard;
    provider.LoadAsync(url, TextureFormat::RGBA32, false, heard.As("now"));
    ASSERT_EQ(heard.names, (std::vector<std::string>{"now"}));
    ASSERT_TRUE(heard.textures[0]);
    // The stream provider turns this same pixel into 128 in every channel; here the colour stays
    // 255 and only alpha is 128, so the two are not interchangeable for blending.
    EXPECT_EQ(heard.textures[0]->GetPixel32(0, 0), engine::Color32(255, 255, 255, 128))
        << "not premultiplied";
    EXPECT_EQ(provider.Load(url, TextureFormat::RGBA32, false), heard.textures[0]);
    provider.LoadAsync(url, TextureFormat::RGBA32, false, heard.As("again"));
    EXPECT_EQ(heard.textures.back(), heard.textures[0]) << "loaded: at once, the same texture";
    provider.UnloadTexture();
    EXPECT_EQ(provider.State(), TextureState::NotLoaded);

    lang::LogCapture log;
    TextureProviderWWW missing("file://" + path + ".gone");
    // Loading at once fails with a null result and a log entry, and the provider stays NotLoaded,
    // as the other kinds do.
    EXPECT_FALSE(missing.Load(missing.Url(), TextureFormat::RGBA32, false));
    EXPECT_EQ(missing.State(), TextureState::NotLoaded);
    EXPECT_TRUE(log.Contains("file not found"));
}

}  // namespace
}  // namespace legacy_ui
