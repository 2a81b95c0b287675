/*
 * Checks how the texture manager drives a pluggable loader, then how the Android loader, the
 * memory warnings and the swipe handler behave. A loader is registered first and initialised
 * later; from then on it reports loads through the callbacks it was given and is told to release
 * what the manager unloads. The manager keeps a table of native pointers filled by those reports.
 * Its state is static, so the order of registering, initialising and unloading decides each
 * result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/android/QroMemoryWarningManager.h"
#include "framework/android/QroSwipeHandlerManager.h"
#include "framework/android/QroTextureManager.h"
#include "framework/android/TextureManager.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework {
namespace {

/// A native loader that records what the manager asks of it.
class RecordingLoader final : public ITextureLoader {
  public:
    // Keeps both callbacks so that a test can play the native side and report loads and failures
    // itself. The parameters hide the members of the same name, hence this->.
    void Init(TextureCallback load, TextureCallback fail) override {
        journal.push_back("Init");
        this->load = std::move(load);
        this->fail = std::move(fail);
    }
    // This and the two load methods return empty results, so the manager learns of a texture only
    // through the callbacks.
    TextureInfo GetInfo(const std::string&) override { return {}; }
    NativeTexturePtr LoadTexture(const std::string&, bool) override { return 0; }
    NativeTexturePtr LoadTextureAsync(const std::string&, bool) override { return 0; }
    void ReleaseTexture(NativeTexturePtr pointer) override {
        journal.push_back("Release " + std::to_string(pointer));
    }
    void Deinit() override { journal.push_back("Deinit"); }

    // Holds the requests in the order they came, so a test can check their sequence as well as
    // their number.
    std::vector<std::string> journal;
    TextureCallback load, fail;
};

using TextureManagerTest = testing::FrameworkTest;

TEST_F(TextureManagerTest, WithoutALoaderUnloadingOnlyTouchesTheTable) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    // Initialising works without a loader: the flag is set, while the question about an external
    // loader still gets a no.
    TextureManager::Initialize();
    EXPECT_TRUE(TextureManager::IsInitialized());
    EXPECT_FALSE(TextureManager::IsExistExternalLoader());
    TextureManager::UnloadTexture(texture);  // never loaded through the manager: nothing happens
    TextureManager::UnloadTexture(nullptr);
    EXPECT_FALSE(TextureManager::IsLoading(TextureManager::NativePointer(*texture)));
}

TEST_F(TextureManagerTest, AnActiveLoaderHearsLoadsAndReleasesUnderTheTable) {
    auto loader = std::make_shared<RecordingLoader>();
    TextureManager::RegisterLoader(loader);
    EXPECT_FALSE(TextureManager::IsInitialized());
    TextureManager::Initialize();
    TextureManager::Initialize();  // once until the next registration
    // One entry after two calls: the second Initialize must not hand the loader its callbacks
    // again.
    EXPECT_EQ(loader->journal, std::vector<std::string>{"Init"});
    ASSERT_TRUE(loader->load);

    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    const NativeTexturePtr pointer = TextureManager::NativePointer(*texture);
    ASSERT_NE(pointer, 0);
    // The first argument is an id and the second the native pointer. The table is looked up by
    // pointer, so 17 plays no part in the checks that follow.
    loader->load(17, pointer);
    EXPECT_TRUE(TextureManager::IsLoading(pointer));
    // A pointer that was never loaded: reporting its failure must not put it into the table.
    loader->fail(18, pointer + 1);
    EXPECT_FALSE(TextureManager::IsLoading(pointer + 1));

    // Unloading finds the entry by the texture's native pointer, removes it and passes that same
    // pointer to the loader for release.
    TextureManager::UnloadTexture(texture);
    EXPECT_FALSE(TextureManager::IsLoading(pointer));
    EXPECT_EQ(loader->journal.back(), "Release " + std::to_string(pointer));
}

// Replacing `first` before Initialize leaves its journal empty, while replacing `second` after it
// adds "Deinit". Each registration of a real loader also puts the manager back to uninitialised; a
// null one changes nothing.
TEST_F(TextureManagerTest, ASecondLoaderDeinitialisesTheFirstOnlyWhenItWasInitialised) {
    auto first = std::make_shared<RecordingLoader>();
    auto second = std::make_shared<RecordingLoader>();
    auto third = std::make_shared<RecordingLoader>();
    TextureManager::RegisterLoader(first);
    TextureManager::RegisterLoader(second);
    EXPECT_TRUE(first->journal.empty()) << "never initialised";
    TextureManager::Initialize();
    TextureManager::RegisterLoader(nullptr);  // nothing
    EXPECT_TRUE(TextureManager::IsInitialized());
    TextureManager::RegisterLoader(third);
    EXPECT_EQ(second->journal, (std::vector<std::string>{"Init", "Deinit"}));
    // `third` is registered at this point, but a loader counts as present only once it has been
    // initialised.
    EXPECT_FALSE(TextureManager::IsExistExternalLoader());
    TextureManager::UnloadTexture(std::make_shared<engine::Texture2D>(2, 2));
    EXPECT_EQ(second->journal.size(), 2u) << "a de-initialised loader releases nothing";
    EXPECT_TRUE(third->journal.empty());
    TextureManager::RegisterLoader(first);
    EXPECT_TRUE(third->journal.empty()) << "registered but never initialised";
}

// Native reports arrive through static functions, while the callbacks are set through an instance,
// so both must share static state. The reports before Init and after Deinit are dropped, leaving
// just "load 3 4" and "fail 5 6".
TEST_F(TextureManagerTest, TheAndroidLoaderLoadsNothingAndPassesNativeReportsToItsCallbacks) {
    using Loader = QroTextureManager::QroTextureLoader;
    Loader loader;
    EXPECT_EQ(loader.GetInfo("Textures/a.png"), TextureInfo{});
    EXPECT_EQ(loader.LoadTexture("Textures/a.png", true), 0);
    EXPECT_EQ(loader.LoadTextureAsync("Textures/a.png", false), 0);
    Loader::OnTextureLoad(1, 2);  // no callbacks yet: nothing
    std::vector<std::string> heard;
    loader.Init(
        [&](NativeTexturePtr id, NativeTexturePtr p) {
            heard.push_back("load " + std::to_string(id) + " " + std::to_string(p));
        },
        [&](NativeTexturePtr id, NativeTexturePtr p) {
            heard.push_back("fail " + std::to_string(id) + " " + std::to_string(p));
        });
    Loader::OnTextureLoad(3, 4);
    Loader::OnTextureFail(5, 6);
    // The callbacks refer to the local `heard`, so they have to be let go before the test returns.
    loader.Deinit();
    Loader::OnTextureLoad(7, 8);
    EXPECT_EQ(heard, (std::vector<std::string>{"load 3 4", "fail 5 6"}));
}

TEST_F(TextureManagerTest, MemoryWarningsReachTheRegisteredCallbacksAndSwipesHaveNoHistory) {
    int warnings = 0;
    // The callback object is kept in a variable because unregistering needs the same one that was
    // registered.
    auto onWarning = QroMemoryWarningManager::Callback([&warnings] { ++warnings; });
    QroMemoryWarningManager::MemoryWarningCallback();  // nobody listens
    EXPECT_FALSE(QroMemoryWarningManager::IsInitialized());
    QroMemoryWarningManager::RegisterMemoryWarning(onWarning);
    EXPECT_TRUE(QroMemoryWarningManager::IsInitialized());
    QroMemoryWarningManager::MemoryWarningCallback();
    QroMemoryWarningManager::UnregisterMemoryWarning(onWarning);
    QroMemoryWarningManager::MemoryWarningCallback();
    // Three warnings were sent, before, during and after the registration; only the middle one is
    // counted.
    EXPECT_EQ(warnings, 1);
    QroSwipeHandlerManager::Update();
    EXPECT_EQ(QroSwipeHandlerManager::PopHistory(), "");
}

}  // namespace
}  // namespace framework
