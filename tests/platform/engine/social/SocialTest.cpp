/*
 * Exercises the static Social front, which passes each call to whatever platform is in its
 * process-wide slot. A recording platform answers true and the null platform answers false, so the
 * answers alone show who took a call. The cases cover routing, how long the slot keeps a platform
 * alive, a platform that removes itself in the middle of a call, and swapping while other threads
 * are calling.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/social/Social.h"

namespace {

using engine::ISocialPlatform;
using engine::Social;

/// Writes down each call as text and answers true.
class RecordingPlatform : public ISocialPlatform {
  public:
    void ReportProgress(const std::string& achievementID, double progress, BoolCallback callback) override {
        // The cast drops the fraction, so 100.0 is recorded as "progress ach 100".
        Note("progress " + achievementID + " " + std::to_string(static_cast<int>(progress)));
        if (callback) callback(true);
    }
    void ReportScore(int64_t score, const std::string& board, BoolCallback callback) override {
        // Runs first so that the rest of the method, including the access to calls_, happens after
        // the hook has changed the slot.
        if (onScore) onScore();
        Note("score " + std::to_string(score) + " " + board);  // after onScore, which may uninstall this
        if (callback) callback(true);
    }
    void ShowAchievementsUI() override { Note("achievements"); }
    void ShowLeaderboardUI() override { Note("leaderboards"); }

    // Returns a copy made under the lock, so the caller can read it while other threads are still
    // adding calls.
    std::vector<std::string> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // Not covered by the mutex, so set it before the platform is installed.
    std::function<void()> onScore;

  private:
    void Note(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

/// The slot is process-wide: every case starts and ends with the null platform.
class SocialTest : public ::testing::Test {
  protected:
    SocialTest() { Social::SetActive(nullptr); }
    ~SocialTest() override { Social::SetActive(nullptr); }

    static bool NullIsActive() {
        // The handle returned by Active() lives until the end of the whole expression, which keeps
        // the platform alive during the cast.
        return dynamic_cast<engine::NullSocialPlatform*>(Social::Active().get()) != nullptr;
    }

    /// What the front's calls answered, in order.
    static std::vector<bool> ReportBoth() {
        // The callbacks capture this local by reference. That works because both kinds of platform
        // answer before the report call returns; a platform that answered later would write to a
        // vector that is gone.
        std::vector<bool> answers;
        Social::ReportScore(120, "board", [&](bool ok) { answers.push_back(ok); });
        Social::ReportProgress("ach", 100.0, [&](bool ok) { answers.push_back(ok); });
        Social::ShowAchievementsUI();
        Social::ShowLeaderboardUI();
        return answers;
    }
};

TEST_F(SocialTest, TheFrontRoutesToTheInstalledPlatformAndFailsWithoutOne) {
    ASSERT_TRUE(NullIsActive());
    EXPECT_EQ(ReportBoth(), (std::vector<bool>{false, false}));  // at once, before returning
    Social::ReportScore(1, "board", nullptr);                    // an empty callback is fine
    Social::ReportProgress("ach", 50.0, nullptr);

    auto platform = std::make_shared<RecordingPlatform>();
    Social::SetActive(platform);
    EXPECT_EQ(Social::Active(), platform);
    EXPECT_EQ(ReportBoth(), (std::vector<bool>{true, true}));
    EXPECT_EQ(platform->Calls(), (std::vector<std::string>{"score 120 board", "progress ach 100",
                                                           "achievements", "leaderboards"}));

    Social::SetActive(nullptr);
    EXPECT_TRUE(NullIsActive());
    EXPECT_EQ(ReportBoth(), (std::vector<bool>{false, false}));
    // Still the four calls from before: nothing sent after the removal reached the old platform.
    EXPECT_EQ(platform->Calls().size(), 4u);
}

TEST_F(SocialTest, TheSlotKeepsItsPlatformUntilReplaced) {
    auto platform = std::make_shared<RecordingPlatform>();
    std::weak_ptr<RecordingPlatform> watch = platform;
    // Moving the pointer leaves the slot as the only owner, so the weak pointer tells exactly when
    // the slot lets go.
    Social::SetActive(std::move(platform));
    EXPECT_FALSE(watch.expired());
    Social::ShowAchievementsUI();
    EXPECT_EQ(watch.lock()->Calls(), (std::vector<std::string>{"achievements"}));
    Social::SetActive(std::make_shared<RecordingPlatform>());
    EXPECT_TRUE(watch.expired());
}

TEST_F(SocialTest, APlatformThatUninstallsItselfDuringACallLivesToTheEndOfIt) {
    auto platform = std::make_shared<RecordingPlatform>();
    std::weak_ptr<RecordingPlatform> watch = platform;
    // Captures nothing, in particular not the platform, which would otherwise own itself and never
    // expire.
    platform->onScore = [] { Social::SetActive(nullptr); };
    Social::SetActive(std::move(platform));
    std::vector<bool> answers;
    Social::ReportScore(3, "board", [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{true}));  // answered by the platform after it was uninstalled
    // Whatever kept the platform alive during the call has been released by the time ReportScore
    // returns.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(NullIsActive());
}

TEST_F(SocialTest, CallsFromOtherThreadsMeetPlatformsBeingSwapped) {
    constexpr int kThreads = 3;
    constexpr int kCalls = 400;
    std::atomic<int> answered{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> callers;
    for (int t = 0; t < kThreads; ++t)
        callers.emplace_back([&] {
            for (int i = 0; i < kCalls; ++i) Social::ReportScore(i, "board", [&](bool) { ++answered; });
        });
    std::thread swapper([&] {
        // Keeps swapping until every caller has been joined, because done is set only after that.
        // The calls therefore meet both kinds of platform, some of them removed while still in
        // use.
        while (!done) {
            Social::SetActive(std::make_shared<RecordingPlatform>());
            Social::SetActive(nullptr);
        }
    });
    for (auto& caller : callers) caller.join();
    done = true;
    swapper.join();
    EXPECT_EQ(answered.load(), kThreads * kCalls);  // each call reached some platform, exactly once
}

}  // namespace
