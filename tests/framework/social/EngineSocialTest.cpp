/*
 * Checks how the engine's static Social calls are routed: to a null platform until Activate() is
 * called, then to the framework's social object, and back to the null platform after a reset. The
 * active slot in engine::Social is the state that ties the tests together. The routing is proved
 * by making each call once directly and once through the engine, then comparing the recorded Java
 * calls and the answers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/social/GpgsManager.h"
#include "framework/util/StaticState.h"
#include "platform/engine/social/Social.h"
#include "tests/framework/social/SocialFixture.h"

namespace framework {
namespace {

using engine::Social;

// Adds a registered achievement and a textual call log to the social fixture. Activation is left
// to each test, because the state before it is tested too.
class EngineSocialTest : public testing::SocialTest {
  protected:
    EngineSocialTest() {
        MakeSocial();
        android::QroSocialGPGS::Achievement first;
        first.id = "first";
        // Registers "first" with the desktop service, so the progress reports below name an
        // achievement it knows.
        Device().SocialGPGS().SetAchievements({first});
    }

    // Asks by type rather than by pointer, as the tests hold no pointer to the null platform.
    static bool NullIsActive() {
        return dynamic_cast<engine::NullSocialPlatform*>(Social::Active().get()) != nullptr;
    }

    /// The Java calls made since the last look, as text (proxies by their interface); forgets them.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls;
        for (const android::JavaCall& call : Runtime().Calls()) {
            // The signature is part of the text, so two overloads of one method don't compare as
            // equal.
            std::string text = call.className + "." + call.name + call.signature + "(";
            for (const android::JavaValue& arg : call.args) text += arg.ToString() + ";";
            calls.push_back(text + ")");
        }
        // Clearing here makes each look cover only the calls made since the one before, which the
        // paired comparison below relies on.
        Runtime().ClearCalls();
        return calls;
    }
};

TEST_F(EngineSocialTest, BeforeActivationTheEnginesCallsFailWithoutJava) {
    // Signing in first rules out the missing sign-in as a reason for the failures: only the
    // activation is lacking.
    SignIn();
    // Drops anything the sign-in recorded, so the empty log checked below speaks for the engine
    // calls alone.
    Runtime().ClearCalls();
    testing::Reports<bool> answers;
    Social::ReportScore(10, "board", answers.Callback());
    Social::ReportProgress("first", 100.0, answers.Callback());
    Social::ShowAchievementsUI();
    Social::ShowLeaderboardUI();
    Idle();
    EXPECT_EQ(answers.Values(), (std::vector<bool>{false, false}));
    EXPECT_TRUE(Runtime().Calls().empty());
    EXPECT_TRUE(NullIsActive());
}

TEST_F(EngineSocialTest, AfterActivateTheEnginesCallsAreTheServicesOwn) {
    SignIn();
    social_->Activate();
    ASSERT_EQ(Social::Active(), social_);
    using Call = std::function<void(ISocialGpgs::BoolCallback)>;
    // One action in both forms. javaCalls gives the expected number, so two empty logs can't pass
    // as a match where a call was due; only the partial progress expects 0.
    struct Case {
        const char* what;
        Call direct;
        Call viaEngine;
        size_t javaCalls;
    };
    const std::vector<Case> cases = {
        {"score", [&](auto cb) { social_->ReportScore(400, "board", cb); },
         [](auto cb) { Social::ReportScore(400, "board", cb); }, 1},
        {"unlock", [&](auto cb) { social_->ReportProgress("first", 100.0, cb); },
         [](auto cb) { Social::ReportProgress("first", 100.0, cb); }, 1},
        {"partial progress", [&](auto cb) { social_->ReportProgress("first", 40.0, cb); },
         [](auto cb) { Social::ReportProgress("first", 40.0, cb); }, 0},
        {"achievements screen", [&](auto) { social_->ShowAchievementsUI(); },
         [](auto) { Social::ShowAchievementsUI(); }, 1},
        {"leaderboards screen", [&](auto) { social_->ShowLeaderboardUI(); },
         [](auto) { Social::ShowLeaderboardUI(); }, 1},
    };
    // The result is dropped on purpose: this only empties the log before the first case.
    TakeCalls();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::Reports<bool> direct, viaEngine;
        c.direct(direct.Callback());
        // The direct call is fully answered before its log is taken, so nothing of it spills into
        // the engine's half.
        Idle();
        const std::vector<std::string> directCalls = TakeCalls();
        ASSERT_EQ(directCalls.size(), c.javaCalls);
        c.viaEngine(viaEngine.Callback());
        Idle();
        EXPECT_EQ(TakeCalls(), directCalls);
        EXPECT_EQ(viaEngine.Values(), direct.Values());
    }
    // Two of each: one from the direct call and one through the engine.
    EXPECT_EQ(Device().SocialGPGS().SubmittedScores("board").size(), 2u);
    EXPECT_EQ(Device().SocialGPGS().AchievementsScreensShown(), 2);
    EXPECT_EQ(Device().SocialGPGS().LeaderboardScreensShown(), 2);
}

TEST_F(EngineSocialTest, OnlyTheRealServiceTakesTheSlotAndAResetGivesItBack) {
    GpgsManager::BuildFor(host::AndroidTarget::Amazon);
    // The object for this target accepts Activate() but leaves the engine's slot as it was.
    GpgsManager::SocialGpgs()->Activate();
    EXPECT_TRUE(NullIsActive());

    GpgsManager::BuildFor(host::AndroidTarget::GooglePlay);
    std::shared_ptr<ISocialGpgs> real = GpgsManager::SocialGpgs();
    real->Activate();
    EXPECT_EQ(Social::Active(), real);
    std::weak_ptr<ISocialGpgs> watch = real;
    // Gives up the test's own reference. Otherwise the weak pointer could not expire, whatever the
    // reset released.
    real.reset();
    StaticState::ResetAll();
    EXPECT_TRUE(NullIsActive());
    EXPECT_TRUE(watch.expired());  // neither kept nor left dangling once the framework is reset
}

}  // namespace
}  // namespace framework
