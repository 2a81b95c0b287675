// The application identifier splits into company and application parts at its second dot; the prefixes
// always carry the whole identifier.

#include <gtest/gtest.h>

#include "legacy_ui/util/BundlePrefix.h"
#include "platform/engine/device/Application.h"

namespace legacy_ui {
namespace {

struct IdCase {
    const char* id;
    const char* company;
    const char* app;
};

TEST(BundlePrefixTest, IdentifiersSplitAtTheSecondDot) {
    const IdCase cases[] = {
        {"com.maker.game", "com.maker", "game"},
        {"com.maker.game.lite", "com.maker", "game.lite"},
        {"maker.game", "", ""},
        {".maker.game", "", ""},
        {"makergame.", "", ""},
        {"", "", ""},
    };
    for (const IdCase& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Application::SetIdentifier(c.id);
        EXPECT_EQ(BundlePrefix::BundleID(), c.id);
        EXPECT_EQ(BundlePrefix::BundleCompanyID(), c.company);
        EXPECT_EQ(BundlePrefix::BundleAppID(), c.app);
        EXPECT_EQ(BundlePrefix::PrefixBundleID(), std::string(c.id) + ".");
        EXPECT_EQ(BundlePrefix::PrefixLeaderboardID(), std::string(c.id) + ".gc.lb.");
        EXPECT_EQ(BundlePrefix::PrefixAchievementID(), std::string(c.id) + ".gc.ach.");
        EXPECT_EQ(BundlePrefix::PrefixInAppPurchaseID(), std::string(c.id) + ".iap.");
    }
    engine::Application::SetIdentifier("");
}

// The only test in this program that reads the cached forms: they keep their first answer for the process.
TEST(BundlePrefixTest, CachedFormsKeepTheirFirstAnswer) {
    engine::Application::SetIdentifier("com.maker.game");
    EXPECT_EQ(BundlePrefix::CachedBundleCompanyID(), "com.maker");
    EXPECT_EQ(BundlePrefix::CachedPrefixInAppPurchaseID(), "com.maker.game.iap.");
    engine::Application::SetIdentifier("org.other.app");
    EXPECT_EQ(BundlePrefix::CachedBundleCompanyID(), "com.maker");
    EXPECT_EQ(BundlePrefix::CachedPrefixInAppPurchaseID(), "com.maker.game.iap.");
    EXPECT_EQ(BundlePrefix::CachedBundleAppID(), "app");  // first asked now
    engine::Application::SetIdentifier("");
}

}  // namespace
}  // namespace legacy_ui
