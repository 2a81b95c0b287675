/*
 * Exercises LocalUserGpgs and SocialGpgs over the test device: signing in and out, reading the
 * player's profile, permissions, the server auth code and the thread on which Java calls are made.
 * Signing in goes through the local user; its answer arrives on the Java thread, where a success
 * also fetches the profile before the callback runs. The social object is built over that user and
 * handles permissions and the code, while its own sign-in methods do nothing. Tests set the
 * device's answer first, then act, then wait with Idle.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/social/QroGPGSSettings.h"
#include "tests/framework/social/SocialFixture.h"

namespace framework {
namespace {

using android::JavaValue;

class SignInTest : public testing::SocialTest {
  protected:
    SignInTest() { MakeSocial(); }

    /// Signs in once with the answers given and returns what the callback got.
    std::vector<bool> Authenticate() {
        // The callback points at this local object, so Idle must finish before the function
        // returns.
        testing::Reports<bool> reports;
        localUser_->Authenticate(reports.Callback());
        Idle();
        return reports.Values();
    }
    // The lambda keeps its own copy of the text, because it runs later on the Java thread. A
    // second call replaces the first script, which ProfileTextsThatFillNothing depends on.
    void ProfileIs(std::string text) {
        Runtime().Script(LocalUserClass, "QroLocalUserGPGSGetCurrentPlayerJSON",
                         [text](const android::JavaArgs&) { return JavaValue(text); });
    }
};

std::shared_ptr<IGpgsSettings> SettingsWithClientId(std::string id) {
    auto settings = std::make_shared<QroGPGSSettings>();
    settings->webClientId = std::move(id);
    return settings;
}

TEST_F(SignInTest, AnEmptyWebClientIdNeverAsksJavaForACode) {
    // Missing settings and an empty id behave alike: no code is asked for, yet Activate still
    // calls Init and passes an empty text.
    for (auto settings : {std::shared_ptr<IGpgsSettings>(), SettingsWithClientId("")}) {
        MakeSocial(settings);
        Runtime().ClearCalls();
        EXPECT_FALSE(social_->IsRequestedAuthCode());
        EXPECT_EQ(social_->GetServerAuthCode(), "");
        EXPECT_EQ(CallCount("QroSocialGPGSGetServerAuthCode"), 0u);
        social_->Activate();
        auto init = Runtime().CallsTo("QroSocialGPGSInit");
        ASSERT_EQ(init.size(), 1u);
        EXPECT_EQ(init[0].className, SocialClass);
        EXPECT_EQ(init[0].args, (android::JavaArgs{JavaValue("")}));
    }
}

TEST_F(SignInTest, AWebClientIdGetsTheJavaSidesCode) {
    MakeSocial(SettingsWithClientId("server-7"));
    EXPECT_TRUE(social_->IsRequestedAuthCode());
    social_->Activate();
    EXPECT_EQ(Runtime().CallsTo("QroSocialGPGSInit").at(0).args, (android::JavaArgs{JavaValue("server-7")}));
    EXPECT_EQ(social_->GetServerAuthCode(), "");  // signed out: the device has no code to give
    SignIn();
    const std::string code = social_->GetServerAuthCode();
    EXPECT_FALSE(code.empty());
    // One call was made signed out and one signed in, so the empty first answer was not kept and
    // reused.
    EXPECT_EQ(CallCount("QroSocialGPGSGetServerAuthCode"), 2u);
}

TEST_F(SignInTest, TheDesktopPlayerIsSignedOutByDefault) {
    EXPECT_FALSE(localUser_->authenticated());
    EXPECT_EQ(Authenticate(), (std::vector<bool>{false}));
    EXPECT_FALSE(localUser_->authenticated());
    // The profile is fetched after a successful sign-in, so a refused one leaves this count at 0.
    EXPECT_EQ(CallCount("QroLocalUserGPGSGetCurrentPlayerJSON"), 0u);
}

TEST_F(SignInTest, SuccessFillsTheUserFromTheProfileOnTheJavaThread) {
    Device().LocalUserGPGS().SetSignInAnswer(true);
    std::thread::id callbackThread;
    bool reported = false;
    localUser_->Authenticate([&](bool success) {
        reported = success;
        callbackThread = std::this_thread::get_id();
    });
    // The lambda writes to locals of this test, so they are read after the Java thread has gone
    // idle.
    Idle();
    EXPECT_TRUE(reported);
    EXPECT_EQ(callbackThread, Runtime().Thread().Id());
    EXPECT_TRUE(localUser_->authenticated());
    EXPECT_EQ(localUser_->userName(), "Desktop player");
    EXPECT_EQ(localUser_->id(), "desktop-player");
    // The profile is read inside the sign-in's answer, not later on the thread that called
    // Authenticate.
    EXPECT_EQ(Runtime().CallsTo("QroLocalUserGPGSGetCurrentPlayerJSON").at(0).thread,
              Runtime().Thread().Id());
}

// Signs in as Ann, signs out, then fails to sign in. Neither step wipes the name and id, so a
// filled userName does not mean that somebody is signed in; authenticated has to be asked for
// that.
TEST_F(SignInTest, FailureKeepsTheUserAndNeverAsksForTheProfile) {
    ProfileIs(R"({"id": "p-1", "displayName": "Ann"})");
    Device().LocalUserGPGS().SetSignInAnswer(true);
    ASSERT_EQ(Authenticate(), (std::vector<bool>{true}));
    social_->SignOut();
    EXPECT_FALSE(localUser_->authenticated());
    EXPECT_EQ(localUser_->userName(), "Ann");  // signing out keeps the name and id
    Device().LocalUserGPGS().SetSignInAnswer(false);
    // The successful sign-in fetched the profile once; clearing leaves the failed attempt alone in
    // the count.
    Runtime().ClearCalls();
    EXPECT_EQ(Authenticate(), (std::vector<bool>{false}));
    EXPECT_EQ(localUser_->userName(), "Ann");
    EXPECT_EQ(localUser_->id(), "p-1");
    EXPECT_EQ(CallCount("QroLocalUserGPGSGetCurrentPlayerJSON"), 0u);
}

TEST_F(SignInTest, ProfileTextsThatFillNothing) {
    struct Case {
        const char* text;
        bool reported;
    };
    // An empty profile still signs in; one that is not a profile object reports a failed sign-in.
    for (Case c : {Case{"", true}, Case{"{not json", false}, Case{"null", false}, Case{"[1, 2]", false},
                   Case{R"({"id": 5})", false}}) {
        SCOPED_TRACE(c.text);
        // Starts each case with a new user, so Ann's name below comes from this turn's first
        // sign-in and not from an earlier case.
        MakeSocial();
        ProfileIs(R"({"id": "p-1", "displayName": "Ann"})");
        Device().LocalUserGPGS().SetSignInAnswer(true);
        ASSERT_EQ(Authenticate(), (std::vector<bool>{true}));
        ProfileIs(c.text);
        lang::LogCapture log;
        // The second sign-in meets the text under test. An empty text reports true and logs
        // nothing; {"id": 5} is an object, but its id is not a text, so it reports false and logs
        // the error. In both cases the old name and id stay.
        EXPECT_EQ(Authenticate(), (std::vector<bool>{c.reported}));
        EXPECT_EQ(localUser_->userName(), "Ann");
        EXPECT_EQ(localUser_->id(), "p-1");
        EXPECT_EQ(log.Contains("the player's profile cannot be read"), !c.reported);
    }
}

// Before the sign-in no permission is held. Signing in brings GamesLite but not DriveAppFolder,
// which has to be requested separately and is there once the request is answered.
TEST_F(SignInTest, PermissionsAskTheJavaSideByNumber) {
    EXPECT_FALSE(social_->HasPermission(GooglePermission::Profile));
    SignIn();
    EXPECT_TRUE(social_->HasPermission(GooglePermission::GamesLite));
    EXPECT_FALSE(social_->HasPermission(GooglePermission::DriveAppFolder));
    testing::Reports<bool> granted;
    social_->RequestPermission(GooglePermission::DriveAppFolder, granted.Callback());
    Idle();
    EXPECT_EQ(granted.Values(), (std::vector<bool>{true}));
    EXPECT_TRUE(social_->HasPermission(GooglePermission::DriveAppFolder));
    auto asked = Runtime().CallsTo("QroSocialGPGSHasPermission");
    // Four HasPermission calls were made: Profile, GamesLite, and DriveAppFolder before and after
    // the request. Index 2 is therefore the first question about DriveAppFolder, which crosses to
    // Java as the integer 1.
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[2].args, (android::JavaArgs{JavaValue(int32_t{1})}));
    EXPECT_EQ(Runtime().CallsTo("QroSocialGPGSRequestPermission").at(0).args.at(0), JavaValue(int32_t{1}));
}

// HasPermission attaches the worker for the length of its call and lets go again. That is why
// authenticated, called right after it on the same thread, finds the thread unattached and throws.
TEST_F(SignInTest, SocialCallsAttachAWorkerThreadWhileThePlayersClassDoesNot) {
    std::thread::id worker;
    bool userCallFailed = false;
    OnWorker([&] {
        worker = std::this_thread::get_id();
        social_->HasPermission(GooglePermission::Profile);
        try {
            (void)localUser_->authenticated();
        } catch (const lang::InvalidOperationException&) {
            userCallFailed =
                true;  // as on a phone: the player's class is called on the caller's thread as it is
        }
    });
    auto call = Runtime().CallsTo("QroSocialGPGSHasPermission").at(0);
    EXPECT_EQ(call.thread, worker);
    EXPECT_TRUE(call.attached);
    EXPECT_TRUE(userCallFailed);
    EXPECT_FALSE(Runtime().IsAttached(worker));
}

// Neither callback form is called, not even with false, so a caller waiting on these would wait
// forever. Sign in through the local user instead.
TEST_F(SignInTest, TheSocialObjectsOwnSignInsDoNothing) {
    testing::Reports<bool> reports;
    bool messaged = false;
    social_->Authenticate(localUser_, reports.Callback());
    social_->Authenticate(
        localUser_, ISocialGpgs::BoolMessageCallback([&](bool, const std::string&) { messaged = true; }));
    social_->LoadFriends(localUser_, reports.Callback());
    social_->LoadUsers({"a"}, [&](const std::optional<UserProfileList>&) { messaged = true; });
    Idle();
    EXPECT_TRUE(reports.Values().empty());
    EXPECT_FALSE(messaged);
    EXPECT_TRUE(Runtime().CallsTo("QroLocalUserGPGSAuthenticate").empty());
}

// The friends list and the sign-in with a message throw, while the plain properties answer with
// fixed values. state says Online here although nobody has signed in.
TEST_F(SignInTest, UnsupportedMembersSaySo) {
    EXPECT_THROW(localUser_->friends(), lang::NotImplementedException);
    EXPECT_THROW(localUser_->LoadFriends(nullptr), lang::NotImplementedException);
    EXPECT_THROW(localUser_->Authenticate(ILocalUserGpgs::AuthenticateMessageCallback()),
                 lang::NotImplementedException);
    EXPECT_FALSE(localUser_->isFriend());
    EXPECT_EQ(localUser_->state(), UserPresence::Online);
    EXPECT_EQ(localUser_->image(), nullptr);
}

TEST(NativeUserProfileTest, TextForm) {
    // Six different values in declaration order, so two swapped fields would show in the text.
    NativeUserProfile p{"i", "n", "d", "t", "icon", "hi"};
    EXPECT_EQ(p.ToString(),
              "[NativeUserProfile] id = i, name = n, displayName = d, title = t, iconImageUri = icon, "
              "hiResImageUri = hi.");
}

}  // namespace
}  // namespace framework
