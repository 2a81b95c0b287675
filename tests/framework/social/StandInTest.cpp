/*
 * Checks the three dummy classes that take the place of the Java-backed saved games, social object
 * and local user. They accept the same calls but store next to nothing, and where they answer a
 * callback they do so with failure or an empty list, before the call returns. For that reason no
 * test here waits with Idle, and each ends by checking that the Java runtime recorded no call.
 */
#include <gtest/gtest.h>

#include "framework/social/LocalUserGpgsDummy.h"
#include "framework/social/SavedGamesGpgsDummy.h"
#include "framework/social/SocialGpgsDummy.h"
#include "tests/framework/social/SocialFixture.h"

namespace framework {
namespace {

// The stand-ins run without any Java side; the device is here only to show that none is called.
class StandInTest : public testing::SocialTest {};

TEST_F(StandInTest, TheSavedGameStoresNothingAndIgnoresDefaults) {
    SavedGamesGpgsDummy saved;
    int raised = 0;
    saved.AddOnProgressLoad(ISavedGamesGpgs::ProgressHandler([&](bool) { ++raised; }));
    saved.SetInt("k", 5);
    saved.SetString("s", "x", true);
    saved.Initialize();
    saved.Save();
    saved.LoadGameProgress();
    EXPECT_EQ(saved.GetInt("k"), 0);
    // The given default is ignored: asking with 7 still gives 0, unlike SavedGamesGpgs, which
    // returns the default for a missing key. Code that relies on its defaults gets zero values
    // here.
    EXPECT_EQ(saved.GetInt("k", 7), 0);
    EXPECT_EQ(saved.GetBool("k", true), false);
    EXPECT_EQ(saved.GetFloat("k", 2.0f), 0.0f);
    EXPECT_EQ(saved.GetDouble("k", 2.0), 0.0);
    EXPECT_EQ(saved.GetDateTime("k", lang::DateTime(2020, 1, 1)), lang::DateTime());
    // Text comes back as no value at all, neither the default nor an empty string.
    EXPECT_EQ(saved.GetString("s", "default"), std::nullopt);
    EXPECT_FALSE(saved.HasKey("k"));
    EXPECT_FALSE(saved.IsAuthenticated());
    EXPECT_FALSE(saved.IsLoaded());
    // LoadGameProgress raises no handler, so a caller must not wait for one.
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Runtime().Calls().empty());
}

TEST_F(StandInTest, TheSocialObjectAnswersAtOnce) {
    SocialGpgsDummy social;
    std::vector<std::string> answers;
    // Builds a callback that notes its name and outcome, so "auth-" means that the auth callback
    // was called with false. The shared list also shows the order of the answers.
    auto boolean = [&](const char* name) {
        return ISocialGpgs::BoolCallback(
            [&answers, name](bool ok) { answers.push_back(name + std::string(ok ? "+" : "-")); });
    };
    social.Authenticate(nullptr, boolean("auth"));
    EXPECT_EQ(answers, (std::vector<std::string>{"auth-"}));  // before returning
    social.ReportProgress("a", 100.0, boolean("progress"));
    social.ReportScore(5, "b", boolean("score"));
    social.RequestPermission(GooglePermission::Profile, boolean("permission"));
    social.LoadScores(std::shared_ptr<ILeaderboardGpgs>(), boolean("board"));
    social.LoadFriends(nullptr, boolean("friends"));
    social.Authenticate(nullptr, ISocialGpgs::BoolMessageCallback([&](bool ok, const std::string& message) {
                            answers.push_back("message" + std::string(ok ? "+" : "-") + message);
                        }));
    // The order matches the order of the calls. The last entry ends at the dash because the
    // message that comes with the failure is empty.
    EXPECT_EQ(answers, (std::vector<std::string>{"auth-", "progress-", "score-", "permission-", "board-",
                                                 "friends-", "message-"}));
    // Each callback adds 1 when it is handed no list, as opposed to an empty one. Five loads
    // therefore give 5, and a load that stayed silent would leave the sum short.
    int noList = 0;
    social.LoadScores("b", [&](const std::optional<ScoreList>& s) { noList += !s; });
    social.LoadScores("b", LeaderboardType::Top, ScoreTimeScope::Week, 5,
                      [&](const std::optional<ScoreList>& s) { noList += !s; });
    social.LoadAchievements([&](const std::optional<AchievementList>& a) { noList += !a; });
    social.LoadAchievementDescriptions([&](const std::optional<AchievementList>& a) { noList += !a; });
    social.LoadUsers({"u"}, [&](const std::optional<UserProfileList>& u) { noList += !u; });
    EXPECT_EQ(noList, 5);
    EXPECT_EQ(social.CreateLeaderboard(), nullptr);
    EXPECT_EQ(social.CreateAchievement(), nullptr);
    EXPECT_EQ(social.localUser(), nullptr);
    EXPECT_EQ(social.GetServerAuthCode(), "");
    EXPECT_FALSE(social.IsRequestedAuthCode());
    // The leaderboard configuration is the exception: it is kept and can be read back.
    social.SetLeaderboardConfiguration({LeaderboardType::Centered, ScoreTimeScope::Week, 4});
    EXPECT_EQ(social.GetLeaderboardConfiguration().rowCount, 4);
    social.Activate();
    social.ShowAchievementsUI();
    social.ShowLeaderboardUI();
    EXPECT_TRUE(Runtime().Calls().empty());
}

// Both sign-in forms and LoadFriends answer false at once, the message being empty. The state is
// Offline, where LocalUserGpgs says Online, and friends gives no list instead of throwing.
TEST_F(StandInTest, TheLocalUserIsNeverSignedIn) {
    LocalUserGpgsDummy user;
    std::vector<std::string> answers;
    user.Authenticate(
        ILocalUserGpgs::AuthenticateCallback([&](bool ok) { answers.push_back(ok ? "+" : "-"); }));
    user.Authenticate(ILocalUserGpgs::AuthenticateMessageCallback(
        [&](bool ok, const std::string& message) { answers.push_back((ok ? "+" : "-") + message); }));
    user.LoadFriends([&](bool ok) { answers.push_back(ok ? "friends+" : "friends-"); });
    EXPECT_EQ(answers, (std::vector<std::string>{"-", "-", "friends-"}));
    EXPECT_FALSE(user.authenticated());
    EXPECT_EQ(user.state(), UserPresence::Offline);
    EXPECT_EQ(user.userName(), "");
    EXPECT_FALSE(user.friends());
    EXPECT_TRUE(Runtime().Calls().empty());
}

}  // namespace
}  // namespace framework
