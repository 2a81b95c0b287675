/*
 * An AssetLink holds an identifier, finds the asset's project path for it in a map file, and then
 * loads the asset as a resource or as a streaming file, depending on the folder in that path. The
 * tests write the asset files, write the map from them, and then make links from the identifiers;
 * that order matters because a link without a map entry has no path. Synchronous loads answer
 * within the call, while asynchronous ones need frames to be stepped unless the asset is loaded
 * already or there is nothing to load. The failure cases check that a link stays usable, without
 * an asset, and that the cause is logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/assets/AssetLink.h"
#include "framework/assets/GUIDMapper.h"
#include "framework/assets/StreamingFile.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/GuidMap.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/lang/Log.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using framework::AssetLink;
using framework::GUIDMapper;

// The search resumes one character after a match, so overlapping matches count: "aa" occurs twice
// in "aaa". The tests use it to show that a prefix was not added twice.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(AssetLinkPathTest, PathsFollowTheFoldersOfTheProjectPath) {
    struct Case {
        std::string fullPath, resourcePath, name;
        bool isResource, isStreaming;
    };
    // The resource path is what follows the "Resources/" folder, less the extension, and it stays
    // empty for a streaming asset. Just the dot in the last part of the path starts an extension,
    // so "v1.2/table" remains whole.
    const Case cases[] = {
        {"Assets/Game/Resources/Levels/level1.asset", "Levels/level1", "level1", true, false},
        {"Resources/Localisation/en-US.csv", "Localisation/en-US", "en-US", true, false},
        {"StreamingAssets/Levels/1.csv", "", "1", false, true},
        // Both folders: the resource reading comes first.
        {"Resources/StreamingAssets/a.txt", "StreamingAssets/a", "a", true, false},
        {"Resources/v1.2/table", "v1.2/table", "table", true, false},
        {"Other/file.txt", "", "file", false, false},
        {"", "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullPath);
        AssetLink link = AssetLink::WithPath(c.fullPath);
        EXPECT_EQ(link.ResourcePath(), c.resourcePath);
        EXPECT_EQ(link.Name(), c.name);
        EXPECT_EQ(link.IsResource(), c.isResource);
        EXPECT_EQ(link.IsStreamingAsset(), c.isStreaming);
        // Existence here means that the link has a path: "Other/file.txt" counts although it is
        // neither a resource nor a streaming asset and no such file was written.
        EXPECT_EQ(link.IsAssetExists(), !c.fullPath.empty());
    }
}

class AssetLinkTest : public framework::testing::EngineFrameworkTest {
  protected:
    /// Writes the file under the assets root and returns its identifier in the map written with WriteMap.
    std::string AddFile(const std::string& relative, const std::string& text) {
        Assets().Write(relative, text);
        // The identifier is derived from the project path and not from the text, so it is known
        // before the map is written. For "Texts/hello.txt" the project path is
        // "Resources/Texts/hello.txt".
        return engine::GuidMap::IdentifierOf(engine::GuidMap::ProjectPathOf(relative));
    }
    // Call this after the AddFile calls and before the first link is used. A failed ASSERT_EQ
    // leaves just this helper, and the calling test runs on.
    void WriteMap() {
        std::string error;
        ASSERT_EQ(engine::GuidMap::Write(Assets().Root(), error), engine::GuidMap::WriteResult::Written)
            << error;
    }
};

TEST_F(AssetLinkTest, AResourceLoadsSynchronouslyThroughTheMap) {
    const std::string guid = AddFile("Texts/hello.txt", "Hello");
    WriteMap();
    AssetLink link{guid};
    EXPECT_EQ(link.FullPath(), "Resources/Texts/hello.txt");
    EXPECT_FALSE(link.IsLoaded());

    auto text = std::dynamic_pointer_cast<engine::TextAsset>(link.GetAsset());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "Hello");
    EXPECT_TRUE(link.IsLoaded());
    // Unload tells whether it released something: true for the loaded text, then false once
    // nothing is held.
    EXPECT_TRUE(link.Unload());
    EXPECT_FALSE(link.IsLoaded());
    EXPECT_FALSE(link.Unload());
}

// Regression: the link could not be made from an asset, nor be told one.
TEST_F(AssetLinkTest, ALinkMadeFromAnAssetIsNamedOnlyWhenAuthored) {
    const std::string guid = AddFile("Texts/hello.txt", "Hello");
    WriteMap();
    auto text = AssetLink{guid}.GetAsset();
    ASSERT_NE(text, nullptr);
    AssetLink made(text);
    EXPECT_EQ(made.assetGUID, "") << "identifiers are given when the data is written, not at run time";
    EXPECT_FALSE(made.IsAssetExists());
    AssetLink named{guid};
    // Setting a null asset leaves the identifier in place, so the link can still find its path.
    named.SetAsset(nullptr);
    EXPECT_EQ(named.assetGUID, guid);
    // Copy hands back the link itself, so a change made through the "copy" shows in the original.
    EXPECT_EQ(named.Copy(), &named);
}

TEST_F(AssetLinkTest, AResourceLoadsAsynchronouslyOnALaterFrame) {
    const std::string guid = AddFile("Texts/hello.txt", "Hello");
    WriteMap();
    AssetLink link{guid};
    std::shared_ptr<engine::Asset> delivered;
    int calls = 0;
    // The callback writes to locals by reference, so they have to live until the frames below have
    // run.
    link.GetAssetAsync([&](std::shared_ptr<engine::Asset> asset) {
        delivered = std::move(asset);
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    // Three frames are more than enough room for the answer; the count must still be exactly one,
    // as a second delivery would be an error.
    StepFrames(3);
    ASSERT_EQ(calls, 1);
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(delivered);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "Hello");

    // Loaded already: the answer comes within the call.
    int again = 0;
    link.GetAssetAsync([&](std::shared_ptr<engine::Asset> asset) {
        EXPECT_EQ(asset, delivered);
        ++again;
    });
    EXPECT_EQ(again, 1);
}

TEST_F(AssetLinkTest, AStreamingAssetIsReadSynchronouslyAndAsynchronously) {
    const std::string guid = AddFile("StreamingAssets/Levels/1.csv", "a,b\n");
    WriteMap();
    AssetLink link{guid};
    ASSERT_TRUE(link.IsStreamingAsset());
    // The URL must carry each scheme once; building it from a path that already has the prefix
    // would double it.
    const std::string& url = link.CachedWWWStreamingAssetPath();
    EXPECT_EQ(Occurrences(url, "jar:"), 1u);
    EXPECT_EQ(Occurrences(url, "file://"), 1u);

    auto file = link.GetWWW();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Text(), "a,b\n");
    // Letting go of the file first makes the asynchronous request start from an unloaded link.
    // Otherwise the answer could come within the call and the check that it has not come yet would
    // fail.
    EXPECT_TRUE(link.Unload());

    std::shared_ptr<framework::StreamingFile> later;
    bool called = false;
    link.GetWWWAsync([&](std::shared_ptr<framework::StreamingFile> f) {
        later = std::move(f);
        called = true;
    });
    EXPECT_FALSE(called);
    StepFrames(3);
    ASSERT_TRUE(called);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Text(), "a,b\n");
}

TEST_F(AssetLinkTest, AMissingStreamingFileLogsAndLeavesTheLinkUnloaded) {
    const std::string guid = AddFile("StreamingAssets/gone.txt", "x");
    WriteMap();
    // The file goes after the map was written, so the identifier still resolves and the failure
    // happens in reading, not in the lookup.
    std::filesystem::remove(Assets().Root() / "StreamingAssets/gone.txt");
    AssetLink link{guid};
    lang::LogCapture log;
    EXPECT_EQ(link.GetWWW(), nullptr);
    EXPECT_FALSE(link.IsLoaded());
    EXPECT_TRUE(log.Contains("AssetLink Error WWW :: "));
}

TEST_F(AssetLinkTest, ALoadedTemplateStaysWithTheResourcesButTheLinkLetsGo) {
    const std::string guid = AddFile("Game/Coin.json", R"({"$type": "Engine.GameObject", "name": "Coin"})");
    WriteMap();
    AssetLink link{guid};
    // GetInstance loads the template and returns a clone of it, hence the "(Clone)" suffix on the
    // name.
    engine::GameObject* coin = link.GetInstance();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Name(), "Coin(Clone)");
    // Unlike the text asset above, a template yields false from Unload, yet the link drops its
    // reference and no longer counts as loaded.
    EXPECT_FALSE(link.Unload());
    EXPECT_FALSE(link.IsLoaded());
}

TEST_F(AssetLinkTest, AMapThatIsNotAnObjectGivesAnEmptyMapAndAnError) {
    const std::string guid = AddFile("Texts/hello.txt", "Hello");
    // The three texts are an array, an object whose value is not a path string, and text that is
    // not JSON; they share one error message.
    for (const char* text : {"[\"Resources/Texts/hello.txt\"]", "{\"x\": 3}", "not json"}) {
        SCOPED_TRACE(text);
        // The map is kept in static state, so it is cleared before each pass to have the file just
        // written read afresh.
        framework::StaticState::ResetAll();
        Assets().Write(engine::GuidMap::kMapFile, text);
        lang::LogCapture log;
        EXPECT_TRUE(GUIDMapper::Map().empty());
        EXPECT_TRUE(log.Contains("not a JSON object of asset paths"));
        AssetLink link{guid};
        EXPECT_FALSE(link.IsAssetExists());
        EXPECT_EQ(link.GetAsset(), nullptr);
    }
}

TEST_F(AssetLinkTest, AMissingMapOrIdentifierLeavesTheLinkWithoutAPath) {
    lang::LogCapture log;
    // No map was written in this test, so even a well-formed identifier has nothing to match.
    AssetLink link{"0123456789abcdef0123456789abcdef"};
    EXPECT_FALSE(link.IsAssetExists());
    EXPECT_TRUE(log.Contains("GUIDMapper.Error can't find file : "));
    bool called = false;
    link.LoadAsync([&] { called = true; });
    EXPECT_TRUE(called);  // nothing to load: at once
}

}  // namespace
