/*
 * Exercises a work queue that other threads fill through Post and that its creating thread alone
 * empties through Pump, together with the current context kept for each thread. Pump takes what
 * was queued when it began and returns that count, including items that threw. Scope objects make
 * a context current and put the previous one back when they end, so they have to nest.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/MainThreadContext.h"

namespace {

// Eight threads post at once: nothing runs before Pump, then everything runs on the pumping thread,
// each thread's items in the order that thread posted them.
TEST(MainThreadContext, PostsFromManyThreadsRunOnPumpingThreadInOrder) {
    constexpr int Threads = 8;
    constexpr int PerThread = 200;
    lang::MainThreadContext main;
    std::vector<std::pair<int, int>> ran;  // (thread, sequence); touched only by the pumping thread
    std::vector<std::thread::id> where;
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                // t and i are copied because the loop and its thread have ended by the time Pump
                // runs the item; the containers are captured by reference and outlive the queue's
                // use of them.
                main.Post([&, t, i] {
                    ran.emplace_back(t, i);
                    where.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    // Joining before Pump makes the pending count exact and leaves no poster running while the
    // items fill the vectors without a lock.
    for (auto& p : posters) p.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(main.PendingCount(), size_t(Threads * PerThread));

    EXPECT_EQ(main.Pump(), size_t(Threads * PerThread));
    ASSERT_EQ(ran.size(), size_t(Threads * PerThread));
    EXPECT_EQ(where, std::vector<std::thread::id>(ran.size(), std::this_thread::get_id()));
    std::map<int, int> next;
    // next starts each thread at 0, and only the order within a thread counts: (2,0), (5,0), (2,1)
    // would pass, (2,1) before (2,0) would not.
    for (auto [t, i] : ran) {
        EXPECT_EQ(i, next[t]) << "thread " << t;
        next[t] = i + 1;
    }
    EXPECT_EQ(main.PendingCount(), 0u);
}

// Work posted while pumping waits for the next pump, so a callback that re-posts itself runs once a frame.
TEST(MainThreadContext, WorkPostedDuringPumpRunsNextPump) {
    lang::MainThreadContext main;
    std::vector<int> frames;
    int frame = 0;
    std::function<void()> again = [&] {
        frames.push_back(frame);
        if (frames.size() < 3) main.Post(again);
    };
    main.Post(again);
    // The item runs in frames 0, 1 and 2, then stops posting, so the last two pumps find nothing.
    // A Pump that ran until the queue was empty would record 0, 0, 0.
    for (frame = 0; frame < 5; ++frame) main.Pump();
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
}

TEST(MainThreadContext, ThrowingItemIsLoggedAndTheRestRun) {
    lang::LogCapture capture;
    lang::MainThreadContext main;
    std::vector<int> ran;
    main.Post([&] { ran.push_back(1); });
    main.Post([] { throw lang::FormatException("bad number"); });
    main.Post([&] { ran.push_back(3); });
    EXPECT_EQ(main.Pump(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(capture.Count("Unhandled exception in posted work: bad number"), 1u);
}

TEST(MainThreadContext, MisuseIsRefused) {
    lang::MainThreadContext main;
    EXPECT_THROW(main.Post(nullptr), lang::ArgumentNullException);

    std::string offThread;
    // Starts as true, so the check below fails unless the other thread really stored false.
    bool offMain = true;
    std::thread other([&] {
        offMain = main.IsMainThread();
        try {
            main.Pump();
        } catch (const lang::InvalidOperationException& e) {
            // The exception has to be caught on this thread, since one leaving a std::thread
            // function ends the process; only its text is carried out.
            offThread = e.what();
        }
    });
    other.join();
    EXPECT_FALSE(offMain);
    EXPECT_TRUE(main.IsMainThread());
    EXPECT_EQ(offThread, "MainThreadContext.Pump must be called on the thread that created the context.");

    std::string nested;
    main.Post([&] {
        try {
            main.Pump();
        } catch (const lang::InvalidOperationException& e) {
            nested = e.what();
        }
    });
    main.Pump();
    EXPECT_EQ(nested, "MainThreadContext.Pump cannot be called from work it is running.");
    // The refused inner call must not leave the context marked as pumping, or this later Pump
    // would be refused too.
    main.Post([&] { nested = "pumps again after the refused nesting"; });
    EXPECT_EQ(main.Pump(), 1u);
    EXPECT_EQ(nested, "pumps again after the refused nesting");
}

// Queued work is dropped with the context: it does not run, and what it captured is released.
TEST(MainThreadContext, DestroyingDropsQueuedWork) {
    auto captured = std::make_shared<int>(0);
    bool ran = false;
    {
        lang::MainThreadContext main;
        main.Post([captured, &ran] { ran = true; });
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(SynchronizationContext, CurrentIsPerThreadAndScoped) {
    lang::MainThreadContext outer, inner;
    EXPECT_EQ(lang::SynchronizationContext::Current(), nullptr);
    try {
        lang::SynchronizationContext::RequireCurrent();
        ADD_FAILURE();
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The current SynchronizationContext may not be used as a TaskScheduler.");
    }
    {
        lang::SynchronizationContextScope a(&outer);
        {
            lang::SynchronizationContextScope b(&inner);
            EXPECT_EQ(&lang::SynchronizationContext::RequireCurrent(), &inner);
        }
        EXPECT_EQ(lang::SynchronizationContext::Current(), &outer);
        // Starts non-null, so a null afterwards shows both that the worker ran and that it did not
        // inherit this thread's context.
        lang::SynchronizationContext* seenByWorker = &outer;
        std::thread worker([&] { seenByWorker = lang::SynchronizationContext::Current(); });
        worker.join();
        EXPECT_EQ(seenByWorker, nullptr);
    }
    EXPECT_EQ(lang::SynchronizationContext::Current(), nullptr);
}

}  // namespace
