/*
 * Checks how a change of the window's visibility reaches game handlers, and on which thread. Going
 * to the background is reported on the Java thread while the main thread waits inside the window
 * change; coming back is held until the next frame and reported on the main thread. Handlers
 * therefore run on two threads, and what they record is guarded by a mutex.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/android/QroActivity.h"
#include "framework/android/QroApplicationStateRegister.h"
#include "framework/android/WindowVisibility.h"
#include "tests/framework/android/AndroidFixture.h"

namespace framework {
namespace {

// Public because a TEST_F body is a derived class, which could not form
// &ApplicationStateTest::OnState from a protected member.
class ApplicationStateTest : public testing::AndroidFrameworkTest {
  public:
    struct Report {
        bool enteredBackground;
        std::thread::id thread;
        bool mainParked;  ///< the main thread was inside the window change meanwhile
    };

    void OnState(bool enteredBackground) {
        std::lock_guard lock(mutex_);
        reports_.push_back({enteredBackground, std::this_thread::get_id(), mainParked_});
    }
    std::vector<Report> Reports() {
        std::lock_guard lock(mutex_);
        return reports_;
    }
    /// A window change as the engine reports it between frames.
    void Minimised(bool minimised) {
        // A handler can see this flag set only while the main thread is inside
        // SetApplicationPause, which is how a report proves that the main thread was waiting.
        mainParked_ = true;
        GetEngine().SetApplicationPause(minimised);
        mainParked_ = false;
    }

    std::mutex mutex_;
    std::vector<Report> reports_;
    std::atomic<bool> mainParked_{false};
};

TEST_F(ApplicationStateTest, MinimiseRaisesBackgroundOnJavaWhileMainWaitsAndRestoreOnMainNextUpdate) {
    lang::SubscriptionSet link = WindowVisibility::Connect(GetEngine(), Device());
    QroApplicationStateRegister::AddOnApplicationEnteredBackground(
        QroApplicationStateRegister::Handler(this, &ApplicationStateTest::OnState));

    Minimised(true);
    // No wait is needed here: the pause call returns only after the Java thread has run the
    // handler.
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_TRUE(Reports()[0].enteredBackground);
    EXPECT_EQ(Reports()[0].thread, Runtime().Thread().Id());
    EXPECT_TRUE(Reports()[0].mainParked);

    Minimised(false);
    // With the Java thread idle, a count still at 1 means the return was held back, not that it
    // was merely late.
    Runtime().Thread().WaitUntilIdle();
    EXPECT_EQ(Reports().size(), 1u);  // the return waits for the scheduler
    StepFrame();
    ASSERT_EQ(Reports().size(), 2u);
    EXPECT_FALSE(Reports()[1].enteredBackground);
    EXPECT_EQ(Reports()[1].thread, std::this_thread::get_id());
    StepFrame();
    EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(ApplicationStateTest, ListenerIsRegisteredOnceWhateverHandlersComeAndGo) {
    auto handler = QroApplicationStateRegister::Handler(this, &ApplicationStateTest::OnState);
    std::vector<std::thread> adders;
    // Four threads compete to be the first to add a handler; with the two adds below that makes
    // six, yet Java must see a single registration.
    for (int i = 0; i < 4; ++i)
        adders.emplace_back(
            [] { QroApplicationStateRegister::AddOnApplicationEnteredBackground([](bool) {}); });
    for (auto& t : adders) t.join();
    QroApplicationStateRegister::AddOnApplicationEnteredBackground(handler);
    QroApplicationStateRegister::RemoveOnApplicationEnteredBackground(handler);
    QroApplicationStateRegister::AddOnApplicationEnteredBackground(handler);
    EXPECT_EQ(Runtime().CallsTo(QroActivity::METHOD_CALLBACK_CHANGE_VISIBLE_STATE).size(), 1u);
    Device().SetVisible(false);
    EXPECT_EQ(Reports().size(), 1u);  // the handler was added back once
}

TEST_F(ApplicationStateTest, ActivityHandlersSeeFalseAtOnceAndTrueOneUpdateLater) {
    std::vector<bool> seen;
    std::mutex m;
    QroActivity::AddOnChangeVisibleState([&](bool v) {
        std::lock_guard lock(m);
        seen.push_back(v);
    });
    Device().SetVisible(false);
    Device().SetVisible(true);
    Runtime().Thread().WaitUntilIdle();
    {
        // The lock ends with this block. The handler takes the same mutex during StepFrame, so
        // holding it across that call would deadlock.
        std::lock_guard lock(m);
        EXPECT_EQ(seen, std::vector<bool>{false});
    }
    StepFrame();
    std::lock_guard lock(m);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace framework
