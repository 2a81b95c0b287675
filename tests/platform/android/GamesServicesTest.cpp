/*
 * Tests the simulated Google Play games services on a device: sign-in, permissions, score boards
 * and saved games. The static Java methods are called as the framework would, and the answers
 * arrive as callbacks on the Java thread, where a recorder turns them into short texts that tests
 * read after waiting. Nearly everything hangs on the sign-in state: without it permissions are
 * missing, score queries answer null and saves fail. Saved games are written to a user data
 * directory that the fixture points at a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/android/Device.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaProxy.h"
#include "platform/engine/storage/UserDataDirectory.h"

namespace {

using android::JavaClass;
using android::JavaString;

constexpr const char* Social = "com.kendral.QroSocialGPGS.QroSocialGPGS";
constexpr const char* LocalUser = "com.kendral.QroSocialGPGS.QroLocalUserGPGS";
constexpr const char* SavedGames = "com.kendral.QroSocialGPGS.QroSavedGamesGPGS";

/// Records the boolean and text callbacks the Java side makes.
class Recorder : public android::JavaProxy {
  public:
    // Booleans are recorded bare and texts in quotes, so a null text reads null, an empty one
    // reads "" and neither can be mistaken for the other.
    Recorder() : JavaProxy(std::string(android::QroActivity::CallbackInterface)) {
        DefineMethod<bool>("OnCallback", [this](bool value) { Add(value ? "true" : "false"); });
        DefineMethod<JavaString>("OnCallback",
                                 [this](JavaString text) { Add(text ? "\"" + *text + "\"" : "null"); });
    }
    std::vector<std::string> Values() const {
        std::lock_guard lock(mutex_);
        return values_;
    }

  private:
    void Add(std::string value) {
        std::lock_guard lock(mutex_);
        values_.push_back(std::move(value));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> values_;
};

class GamesServicesTest : public ::testing::Test {
  protected:
    GamesServicesTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. What an earlier process with the same id left behind is removed first.
        directory_ =
            std::filesystem::temp_directory_path() / ("games-services-" + std::to_string(::getpid()));
        std::filesystem::remove_all(directory_);
        // The device member is already constructed when this body runs, as members are built
        // before it.
        engine::UserDataDirectory::Set(directory_);
    }
    ~GamesServicesTest() override {
        engine::UserDataDirectory::Set({});
        std::filesystem::remove_all(directory_);
    }
    std::vector<std::string> Delivered(const std::shared_ptr<Recorder>& recorder) {
        device.Runtime().Thread().WaitUntilIdle();
        return recorder->Values();
    }
    // A new device refuses to sign in, so the answer has to be scripted first. This does not wait
    // for the callback, and tests use the signed-in state right after it.
    void SignIn() {
        device.LocalUserGPGS().SetSignInAnswer(true);
        JavaClass(LocalUser).CallStatic("QroLocalUserGPGSAuthenticate", std::make_shared<Recorder>());
    }
    // Uses a new recorder for each query and returns its last text. "(none)" means that no
    // callback came, while "null" means that one came with a null text.
    std::string Scores(int32_t type, int32_t span, int32_t rows) {
        auto recorder = std::make_shared<Recorder>();
        JavaClass(Social).CallStatic("QroSocialGPGSLoadScores", "board", type, span, rows, recorder);
        auto values = Delivered(recorder);
        return values.empty() ? "(none)" : values.back();
    }

    std::filesystem::path directory_;
    android::Device device;
};

TEST_F(GamesServicesTest, ThePlayerIsSignedOutUntilASignInSucceeds) {
    JavaClass user(LocalUser);
    auto recorder = std::make_shared<Recorder>();
    user.CallStatic("QroLocalUserGPGSAuthenticate", recorder);
    EXPECT_EQ(Delivered(recorder), (std::vector<std::string>{"false"}));
    EXPECT_FALSE(user.CallStatic<bool>("QroLocalUserGPGSIsAuthenticated"));
    EXPECT_EQ(user.CallStatic<std::string>("QroLocalUserGPGSGetCurrentPlayerJSON"), "");
    device.LocalUserGPGS().SetSignInAnswer(true);
    user.CallStatic("QroLocalUserGPGSAuthenticate", recorder);
    // The recorder keeps its values, so the list shows the refused attempt followed by the
    // successful one.
    EXPECT_EQ(Delivered(recorder), (std::vector<std::string>{"false", "true"}));
    auto profile =
        nlohmann::json::parse(user.CallStatic<std::string>("QroLocalUserGPGSGetCurrentPlayerJSON"));
    EXPECT_EQ(profile["id"], "desktop-player");
    EXPECT_EQ(profile["displayName"], "Desktop player");
    // Refused attempts count as well.
    EXPECT_EQ(device.LocalUserGPGS().SignInAttempts(), 2);
}

TEST_F(GamesServicesTest, GrantsBelongToOneSignIn) {
    JavaClass social(Social);
    EXPECT_FALSE(social.CallStatic<bool>("QroSocialGPGSHasPermission", int32_t{2}));
    SignIn();
    // Signing in brings permissions 0 and 2 with it. Permission 1 has to be requested.
    EXPECT_TRUE(social.CallStatic<bool>("QroSocialGPGSHasPermission", int32_t{0}));
    EXPECT_TRUE(social.CallStatic<bool>("QroSocialGPGSHasPermission", int32_t{2}));
    EXPECT_FALSE(social.CallStatic<bool>("QroSocialGPGSHasPermission", int32_t{1}));
    auto recorder = std::make_shared<Recorder>();
    social.CallStatic("QroSocialGPGSRequestPermission", int32_t{1}, recorder);
    // Asking for 9 is answered with false rather than an exception.
    social.CallStatic("QroSocialGPGSRequestPermission", int32_t{9}, recorder);
    EXPECT_EQ(Delivered(recorder), (std::vector<std::string>{"true", "false"}));
    EXPECT_TRUE(social.CallStatic<bool>("QroSocialGPGSHasPermission", int32_t{1}));
    // Signing out drops the permission that was granted on request, and the next sign-in does not
    // bring it back.
    social.CallStatic("QroSocialGPGSSignOut");
    SignIn();
    EXPECT_FALSE(social.CallStatic<bool>("QroSocialGPGSHasPermission", int32_t{1}));  // asked for again
}

TEST_F(GamesServicesTest, BoardsRankTheBestScoreOfEachPlayer) {
    EXPECT_EQ(Scores(2, 2, -1), "null");  // signed out
    SignIn();
    EXPECT_EQ(Scores(0, 2, -1), "null");  // no score of the player yet
    device.SocialGPGS().SetBoardEntries("board", {{"a", 900, 0}, {"b", 300, 0}, {"c", 100, 0}, {"d", 50, 0}});
    auto recorder = std::make_shared<Recorder>();
    JavaClass social(Social);
    social.CallStatic("QroSocialGPGSSubmitScore", int64_t{200}, "board", recorder);
    // The lower score is accepted, with true as its answer, but does not replace the 200 already
    // there.
    social.CallStatic("QroSocialGPGSSubmitScore", int64_t{150}, "board", recorder);
    EXPECT_EQ(Delivered(recorder), (std::vector<std::string>{"true", "true"}));
    // The recorder quotes texts.
    auto parse = [](const std::string& quoted) {
        // Drops the first and last character, the quotes, to get back the plain JSON.
        return nlohmann::json::parse(quoted.substr(1, quoted.size() - 2));
    };
    auto own = parse(Scores(0, 2, -1));
    EXPECT_EQ(own["score"], 200);
    // 900 and 300 are ahead of the player's 200, which makes the rank 3.
    EXPECT_EQ(own["rank"], 3);
    auto ids = [&](const std::string& quoted) {
        std::vector<std::string> players;
        for (const auto& e : parse(quoted)) players.push_back(e["playerId"]);
        return players;
    };
    // Type 2 lists from the top of the board, and two rows give the two best.
    EXPECT_EQ(ids(Scores(2, 2, 2)), (std::vector<std::string>{"a", "b"}));
    // Type 1 centres on the player: three rows give one neighbour above, 300, and one below, 100.
    EXPECT_EQ(ids(Scores(1, 2, 3)), (std::vector<std::string>{"b", "desktop-player", "c"}));
    // Zero rows sets no limit here: the four scripted entries and the player make 5.
    EXPECT_EQ(ids(Scores(2, 2, 0)).size(), 5u);
    EXPECT_EQ(ids(Scores(2, 0, -1)),
              (std::vector<std::string>{"desktop-player"}));  // the others are from 1970
}

TEST_F(GamesServicesTest, SavedGamesNeedTheirPermissionsAndKeepAFile) {
    JavaClass saved(SavedGames);
    auto onSaved = std::make_shared<Recorder>();
    auto onLoaded = std::make_shared<Recorder>();
    saved.CallStatic("QroSavedGamesGPGSInit");
    saved.CallStatic("QroSavedGamesGPGSSetCallbacks", onSaved, onLoaded);
    // Nobody is signed in yet, so the save is answered with false and the load with null. The
    // callbacks set above serve both this attempt and the later ones.
    saved.CallStatic("QroSavedGamesGPGSSaveGameProgress", R"({"a":1})");
    saved.CallStatic("QroSavedGamesGPGSLoadGameProgress");
    EXPECT_EQ(Delivered(onSaved), (std::vector<std::string>{"false"}));
    EXPECT_EQ(Delivered(onLoaded), (std::vector<std::string>{"null"}));
    SignIn();
    JavaClass(Social).CallStatic("QroSocialGPGSRequestPermission", int32_t{1}, std::make_shared<Recorder>());
    // Readiness takes both the sign-in and permission 1, which a sign-in alone does not grant.
    EXPECT_TRUE(device.SavedGamesGPGS().IsReady());
    saved.CallStatic("QroSavedGamesGPGSLoadGameProgress");
    saved.CallStatic("QroSavedGamesGPGSSaveGameProgress", R"({"a":1})");
    saved.CallStatic("QroSavedGamesGPGSLoadGameProgress");
    // Before the first successful save a load gives an empty text, not the null of the signed-out
    // attempt. The last entry is the saved JSON inside the recorder's quotes.
    EXPECT_EQ(Delivered(onLoaded), (std::vector<std::string>{"null", "\"\"", R"("{"a":1}")"}));
    EXPECT_EQ(device.SavedGamesGPGS().SavedText(), R"({"a":1})");
    EXPECT_TRUE(std::filesystem::exists(directory_ / "gpgs-saved-game.json"));
    device.SavedGamesGPGS().SetWriteFails(true);
    saved.CallStatic("QroSavedGamesGPGSSaveGameProgress", R"({"a":2})");
    EXPECT_EQ(Delivered(onSaved), (std::vector<std::string>{"false", "true", "false"}));
    EXPECT_EQ(device.SavedGamesGPGS().SavedText(), R"({"a":1})");  // the failed write left the last save
    device.SavedGamesGPGS().SetWriteFails(false);
    saved.CallStatic("QroSavedGamesGPGSDeleteGameProgress");
    // After the deletion there is no saved text at all, which differs from an empty one.
    EXPECT_FALSE(device.SavedGamesGPGS().SavedText());
}

}  // namespace
