/*
 * Checks which social, player and saved-games objects GpgsManager hands out, and when it calls the
 * service available. Two inputs matter: the Android store target picks between the Java-backed
 * classes and the dummies, while the settings asset switches availability and supplies the web
 * client id. Objects are built once and then returned again until BuildFor chooses another target.
 * The Java call log is checked as well, because asking or building must not start any work there.
 */
#include <gtest/gtest.h>

#include "framework/social/GpgsManager.h"
#include "framework/social/LocalUserGpgsDummy.h"
#include "framework/social/QroGPGSSettings.h"
#include "framework/social/SavedGamesGpgs.h"
#include "framework/social/SavedGamesGpgsDummy.h"
#include "framework/social/SocialGpgsDummy.h"
#include "tests/framework/social/SocialFixture.h"

namespace framework {
namespace {

class GpgsManagerTest : public testing::SocialTest {};

// One combination of settings asset and store target, with the availability expected for it.
struct AvailabilityCase {
    const char* asset;  ///< null: no asset
    host::AndroidTarget target;
    bool available;
};

// Each case gets a fixture of its own, so an asset written for one doesn't carry over to the next.
class GpgsAvailabilityTest : public testing::SocialTest,
                             public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(GpgsAvailabilityTest, OnlyOnGooglePlayWithTheAssetSwitchedOn) {
    const AvailabilityCase& c = GetParam();
    if (c.asset) Assets().Write("Settings/QroGPGSSettings.json", c.asset);
    lang::LogCapture log;
    EXPECT_EQ(GpgsManager::IsGpgsAvailableFor(c.target), c.available);
    EXPECT_FALSE(log.Contains("No instance of"));  // asking never makes a default asset
    // Availability is decided from the asset and the target alone, without touching Java.
    EXPECT_TRUE(Runtime().Calls().empty());
}

// Only the third case is available. The others lack the asset, have it switched off, or have it
// switched on for a different store.
INSTANTIATE_TEST_SUITE_P(
    Cases, GpgsAvailabilityTest,
    ::testing::Values(AvailabilityCase{nullptr, host::AndroidTarget::GooglePlay, false},
                      AvailabilityCase{R"({"isGpgsEnabled": false})", host::AndroidTarget::GooglePlay, false},
                      AvailabilityCase{R"({"isGpgsEnabled": true})", host::AndroidTarget::GooglePlay, true},
                      AvailabilityCase{R"({"isGpgsEnabled": true})", host::AndroidTarget::Amazon, false},
                      AvailabilityCase{R"({"isGpgsEnabled": true})", host::AndroidTarget::Huawei, false},
                      AvailabilityCase{nullptr, host::AndroidTarget::Amazon, false}));

TEST_F(GpgsManagerTest, TheSettingsSwitchNeedsAGooglePlayBuild) {
    // IsGpgsEnabled() on the settings takes no target and so goes by the build's own. On another
    // target the checks below would fail for that reason, so this is settled first.
    ASSERT_EQ(host::PlatformInfo::AndroidTarget(),
              host::AndroidTarget::GooglePlay);  // the test build's target
    QroGPGSSettings settings;
    EXPECT_FALSE(settings.IsGpgsEnabled());
    settings.isGpgsEnabled = true;
    settings.webClientId = "web-id";
    EXPECT_TRUE(settings.IsGpgsEnabled());
    EXPECT_EQ(settings.WebClientId(), "web-id");
}

TEST_F(GpgsManagerTest, GooglePlayGivesTheJavaBackedObjectsAndTheSameOnEveryCall) {
    // Written before the first getter runs, because the social object built there carries the web
    // client id from this asset.
    Assets().Write("Settings/QroGPGSSettings.json", R"({"isGpgsEnabled": true, "webClientId": "server-42"})");
    auto social = GpgsManager::SocialGpgs();
    auto user = GpgsManager::LocalUserGpgs();
    auto saved = GpgsManager::SavedGamesGpgs();
    EXPECT_TRUE(GpgsManager::IsGpgsAvailable());
    ASSERT_TRUE(std::dynamic_pointer_cast<SocialGpgs>(social));
    EXPECT_TRUE(std::dynamic_pointer_cast<LocalUserGpgs>(user));
    EXPECT_TRUE(std::dynamic_pointer_cast<SavedGamesGpgs>(saved));
    EXPECT_EQ(std::dynamic_pointer_cast<SocialGpgs>(social)->webClientId(), "server-42");
    // The player reached through the social object must be the one the manager returns, or a
    // sign-in on one would not show on the other.
    EXPECT_EQ(social->localUser(), user);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GpgsManager::SocialGpgs(), social);
        EXPECT_EQ(GpgsManager::LocalUserGpgs(), user);
        EXPECT_EQ(GpgsManager::SavedGamesGpgs(), saved);
    }
    // Building looked the player's class up and called nothing.
    for (const android::JavaCall& call : Runtime().Calls()) {
        // Looking up a class is allowed while building; calling a method on it is not.
        EXPECT_EQ(call.kind, android::JavaCallKind::FindClass) << call.className << "." << call.name;
        EXPECT_EQ(call.className, LocalUserClass);
    }
}

// Here availability and object type come apart: with no asset the service is unavailable, yet the
// target still gives the real SocialGpgs. Code that needs to know whether the service can be used
// must ask IsGpgsAvailable() and not test the type.
TEST_F(GpgsManagerTest, WithoutTheAssetTheRealObjectsComeWithNoWebClientId) {
    auto social = std::dynamic_pointer_cast<SocialGpgs>(GpgsManager::SocialGpgs());
    ASSERT_TRUE(social);
    EXPECT_FALSE(GpgsManager::IsGpgsAvailable());
    EXPECT_EQ(social->webClientId(), "");
    // With an empty web client id, no auth code is requested.
    EXPECT_FALSE(social->IsRequestedAuthCode());
}

// The asset is switched on and complete, so the target alone accounts for the dummies.
TEST_F(GpgsManagerTest, OtherStoreTargetsGetTheStandInsWhateverTheAssetSays) {
    Assets().Write("Settings/QroGPGSSettings.json", R"({"isGpgsEnabled": true, "webClientId": "server-42"})");
    for (host::AndroidTarget target : {host::AndroidTarget::Amazon, host::AndroidTarget::Huawei}) {
        SCOPED_TRACE(static_cast<int>(target));
        // Selects the target for the getters below. The second pass must replace the objects of
        // the first.
        GpgsManager::BuildFor(target);
        auto social = GpgsManager::SocialGpgs();
        EXPECT_TRUE(std::dynamic_pointer_cast<SocialGpgsDummy>(social));
        EXPECT_TRUE(std::dynamic_pointer_cast<LocalUserGpgsDummy>(GpgsManager::LocalUserGpgs()));
        EXPECT_TRUE(std::dynamic_pointer_cast<SavedGamesGpgsDummy>(GpgsManager::SavedGamesGpgs()));
        EXPECT_EQ(GpgsManager::SocialGpgs(), social);
        EXPECT_FALSE(GpgsManager::IsGpgsAvailableFor(target));
    }
    // Checked after both targets, so neither building the dummies nor asking for availability
    // reached Java.
    EXPECT_TRUE(Runtime().Calls().empty());
}

}  // namespace
}  // namespace framework
