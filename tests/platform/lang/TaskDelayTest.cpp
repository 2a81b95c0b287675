/*
 * Drives lang::Delay with a hand-moved clock, so no test sleeps. Moving the clock completes
 * nothing by itself: a pending delay ends when TaskDelay::Pump finds it due or when its token is
 * cancelled. Pending delays are counted across tests, so each test has to finish the ones it
 * makes. The last test follows an awaiting coroutine to the thread on which it resumes.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ExpectThrowMessage.h"
#include "platform/lang/CancellationTokenSource.h"
#include "platform/lang/Clock.h"
#include "platform/lang/MainThreadContext.h"
#include "platform/lang/TaskDelay.h"

namespace {

using lang::Task;
using lang::TaskDelay;
using lang::TaskStatus;

class TaskDelayTest : public ::testing::Test {
  protected:
    // The count is shared by the whole process; a leftover delay would distort the Pump counts
    // that the tests compare.
    void SetUp() override { ASSERT_EQ(TaskDelay::PendingCount(), 0u) << "a delay leaked from another test"; }
    void TearDown() override { EXPECT_EQ(TaskDelay::PendingCount(), 0u); }

    // The order of these two members matters: clock is built before scoped receives it and is
    // destroyed after scoped.
    lang::ManualClock clock;
    lang::ScopedClock scoped{clock};
};

// A delay is due exactly when the clock has moved by its length, not a tick before, whatever the clock read
// when it was made.
TEST_F(TaskDelayTest, CompletesAtTheFirstPumpOnceDue) {
    struct Case {
        double startSeconds;
        int32_t milliseconds;
    };
    // The clock is not reset between cases, so the starts add up: the second case begins at 0.001
    // + 0.1 = 0.101 seconds. Such fractions are inexact in binary, which puts the due-time
    // comparison to the test.
    for (const Case& c : {Case{0, 1}, Case{0.1, 1000}, Case{3.7, 1500}, Case{12.345, 100}}) {
        SCOPED_TRACE(c.milliseconds);
        clock.Advance(c.startSeconds);
        auto delay = lang::Delay(c.milliseconds);
        EXPECT_EQ(TaskDelay::Pump(), 0u);
        // Stops 0.1 ms short of the due time: for 1000 ms the clock moves 0.9999 s here and the
        // last 0.0001 s below.
        clock.Advance(c.milliseconds / 1000.0 - 0.0001);
        EXPECT_EQ(TaskDelay::Pump(), 0u);
        EXPECT_EQ(delay.Status(), TaskStatus::Created);
        clock.Advance(0.0001);
        EXPECT_FALSE(delay.IsCompleted()) << "time alone completes nothing";
        EXPECT_EQ(TaskDelay::Pump(), 1u);
        EXPECT_TRUE(delay.IsCompletedSuccessfully());
    }
}

TEST_F(TaskDelayTest, CompletesEarliestFirstThenInCreationOrder) {
    std::vector<std::string> order;
    std::vector<Task<void>> tasks;
    // Each continuation records its name when its delay completes, so order shows the sequence
    // inside one Pump call.
    auto make = [&](int32_t ms, std::string name) {
        tasks.push_back(lang::Delay(ms).Then([&order, name] { order.push_back(name); }));
    };
    make(300, "c");
    make(100, "a");
    make(200, "b1");
    make(200, "b2");
    make(900, "late");
    // At 0.5 s the delays of 100, 200, 200 and 300 ms are due; the 900 ms one needs the further
    // 0.4 s.
    clock.Advance(0.5);
    EXPECT_EQ(TaskDelay::Pump(), 4u);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b1", "b2", "c"}));
    EXPECT_EQ(TaskDelay::PendingCount(), 1u);
    clock.Advance(0.4);
    EXPECT_EQ(TaskDelay::Pump(), 1u);
    EXPECT_EQ(order.back(), "late");
}

TEST_F(TaskDelayTest, CancellationEndsTheDelayAtOnce) {
    lang::CancellationTokenSource cts;
    auto delay = lang::Delay(1000, cts.Token());
    auto other = lang::Delay(1000);
    cts.Cancel();
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_EQ(TaskDelay::PendingCount(), 1u) << "only the cancelled delay leaves the queue";
    clock.Advance(1);
    // The count of 1 covers only the other delay, so the cancelled one is not completed a second
    // time.
    EXPECT_EQ(TaskDelay::Pump(), 1u);
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_TRUE(other.IsCompletedSuccessfully());

    EXPECT_TRUE(lang::Delay(1000, cts.Token()).IsCanceled()) << "an already cancelled token";
    EXPECT_TRUE(lang::Delay(0).IsCompletedSuccessfully());
    ExpectThrowMessage<lang::ArgumentOutOfRangeException>(
        [] { (void)lang::Delay(-1); },
        "The delay must be 0 or a positive number of milliseconds. (Parameter 'millisecondsDelay')");
}

// The pointer is written after the await, so its target must outlive the suspended coroutine.
Task<void> WaitThenRecord(std::thread::id* resumedOn) {
    co_await lang::Delay(100);
    *resumedOn = std::this_thread::get_id();
}

// Pumped from another thread, an awaiting coroutine still resumes on the main thread's context it
// suspended on; without a context it resumes on the pumping thread.
TEST_F(TaskDelayTest, AwaitResumesOnTheCapturedContext) {
    std::thread::id resumedOn;
    {
        lang::MainThreadContext main;
        lang::SynchronizationContextScope scope(&main);
        auto run = WaitThenRecord(&resumedOn);
        clock.Advance(0.1);
        // This Pump completes the delay on the other thread, but the coroutine's resumption is
        // queued on main until main.Pump runs it.
        std::thread pumper([] { TaskDelay::Pump(); });
        pumper.join();
        EXPECT_FALSE(run.IsCompleted());
        EXPECT_EQ(main.Pump(), 1u);
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(resumedOn, std::this_thread::get_id());
    }
    // The scope has ended, so this coroutine suspends with no context from the test.
    auto run = WaitThenRecord(&resumedOn);
    clock.Advance(0.1);
    std::thread::id pumperId;
    std::thread pumper([&] {
        pumperId = std::this_thread::get_id();
        TaskDelay::Pump();
    });
    pumper.join();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(resumedOn, pumperId);
}

}  // namespace
