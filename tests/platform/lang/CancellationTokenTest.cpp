#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/lang/CancellationTokenSource.h"
#include "platform/lang/Exceptions.h"

namespace {

TEST(CancellationToken, CallbacksRunOnceInRegistrationOrder) {
    lang::CancellationTokenSource cts;
    auto token = cts.Token();
    std::vector<std::string> calls;
    auto a = token.Register([&] { calls.push_back("a"); });
    auto removed = token.Register([&] { calls.push_back("removed"); });
    auto b = token.Register([&] { calls.push_back("b"); });
    removed.Reset();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());

    cts.Cancel();
    cts.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(cts.Token() == token);
    try {
        token.ThrowIfCancellationRequested();
        ADD_FAILURE();
    } catch (const lang::OperationCanceledException& e) {
        EXPECT_STREQ(e.what(), "The operation was canceled.");
    }

    // Registering on a cancelled token runs the callback at once, on the registering thread.
    auto late = token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
    EXPECT_FALSE(late.Active());
}

TEST(CancellationToken, NoneNeverCancels) {
    lang::CancellationToken none;
    bool called = false;
    auto sub = none.Register([&] { called = true; });
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(sub.Active());
    EXPECT_TRUE(none == lang::CancellationToken::None());
    EXPECT_FALSE(none == lang::CancellationTokenSource().Token());
    EXPECT_FALSE(called);
}

// Every callback runs even when some throw; their errors come back together, in order.
TEST(CancellationToken, ThrowingCallbacksAreCollected) {
    lang::CancellationTokenSource cts;
    bool lastRan = false;
    auto a = cts.Token().Register([] { throw lang::IOException("first"); });
    auto b = cts.Token().Register([] { throw lang::FormatException("second"); });
    auto c = cts.Token().Register([&] { lastRan = true; });
    try {
        cts.Cancel();
        ADD_FAILURE();
    } catch (const lang::AggregateException& e) {
        ASSERT_EQ(e.InnerExceptions().size(), 2u);
        EXPECT_EQ(lang::ExceptionMessage(e.InnerExceptions()[0]), "first");
        EXPECT_EQ(lang::ExceptionMessage(e.InnerExceptions()[1]), "second");
    }
    EXPECT_TRUE(lastRan);
    EXPECT_TRUE(cts.IsCancellationRequested());
}

// A callback may release its own subscription, or register another, while cancellation runs it.
TEST(CancellationToken, CallbackMayChangeRegistrationsWhileRunning) {
    lang::CancellationTokenSource cts;
    lang::Subscription self;
    std::vector<std::string> calls;
    lang::Subscription nested;
    self = cts.Token().Register([&] {
        calls.push_back("self");
        self.Reset();
        nested = cts.Token().Register([&] { calls.push_back("nested"); });
    });
    cts.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "nested"}));
}

// Releasing a subscription on another thread while its callback runs waits for the callback to return, so an
// owner may destroy what the callback uses right after releasing it.
TEST(CancellationToken, ReleaseWaitsForRunningCallback) {
    lang::CancellationTokenSource cts;
    std::promise<void> started;
    std::atomic<bool> releasing{false};
    std::atomic<bool> finished{false};
    auto sub = cts.Token().Register([&] {
        started.set_value();
        while (!releasing.load()) std::this_thread::yield();
        for (int i = 0; i < 2000; ++i) std::this_thread::yield();
        finished = true;
    });
    std::thread canceller([&] { cts.Cancel(); });
    started.get_future().wait();
    releasing = true;
    sub.Reset();
    EXPECT_TRUE(finished.load());
    canceller.join();
}

}  // namespace
