#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/lang/MainThreadContext.h"
#include "platform/lang/Task.h"
#include "platform/lang/TaskCompletionSource.h"

namespace {

using lang::Task;
using lang::TaskCompletionSource;
using lang::TaskStatus;

// ---- Coroutines under test -----------------------------------------------------------------------------

struct Trace {
    std::vector<std::string> steps;
    std::vector<std::thread::id> threads;
    void Step(const std::string& s) {
        steps.push_back(s);
        threads.push_back(std::this_thread::get_id());
    }
};

Task<int> AddOne(Task<int> input, Trace& trace) {
    trace.Step("before");
    int v = co_await input;
    trace.Step("after");
    co_return v + 1;
}

Task<std::string> Outer(Task<int> input, Trace& trace) {
    int v = co_await AddOne(std::move(input), trace);
    trace.Step("outer");
    co_return "got " + std::to_string(v);
}

// Three steps awaited in order, each finished by someone else, as a host runs its plugins.
Task<void> RunSteps(std::vector<Task<void>> steps, Trace& trace) {
    for (size_t i = 0; i < steps.size(); ++i) {
        co_await steps[i];
        trace.Step("step " + std::to_string(i));
    }
}

Task<int> AwaitAndCatch(Task<int> input) {
    try {
        co_return co_await input;
    } catch (const lang::InvalidOperationException& e) {
        co_return static_cast<int>(std::string(e.what()).size());
    }
}

Task<int> AwaitUncaught(Task<int> input) {
    co_return co_await input;
}

Task<void> ThrowBeforeAwait() {
    throw lang::ArgumentException("early");
    co_return;
}

Task<void> ThrowCancellation(Task<void> first) {
    co_await first;
    throw lang::OperationCanceledException();
}

struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

Task<void> HoldGuardAcrossAwait(Task<void> input, bool* destroyed, bool* resumed) {
    Guard guard{destroyed};
    co_await std::move(input);
    *resumed = true;
}

Task<void> HoldGuardAcrossTemporary(TaskCompletionSource<void>* tcs, bool* destroyed) {
    Guard guard{destroyed};
    co_await tcs->Task();
}

// ---- Tests ---------------------------------------------------------------------------------------------

// With a main-thread context current, a coroutine whose awaited task finishes on a worker resumes only in
// Pump, on the main thread; a chain of coroutines passes the value up.
TEST(TaskCoroutine, ResumesOnCapturedContext) {
    lang::MainThreadContext main;
    lang::SynchronizationContextScope scope(&main);
    TaskCompletionSource<int> tcs;
    Trace trace;
    auto result = Outer(tcs.Task(), trace);
    EXPECT_EQ(trace.steps, std::vector<std::string>{"before"}) << "the body starts at once";
    EXPECT_EQ(result.Status(), TaskStatus::Running);

    std::thread worker([&] { tcs.SetResult(41); });
    worker.join();
    EXPECT_EQ(trace.steps.size(), 1u) << "nothing resumes off the main thread";
    EXPECT_EQ(main.Pump(), 1u);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"before", "after", "outer"}));
    EXPECT_EQ(trace.threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
    EXPECT_EQ(result.Result(), "got 42");
}

// Without a context the coroutine resumes on the thread that completes the awaited task.
TEST(TaskCoroutine, ResumesInlineWithoutContext) {
    TaskCompletionSource<int> tcs;
    Trace trace;
    auto result = AddOne(tcs.Task(), trace);
    std::thread::id worker;
    std::thread t([&] {
        worker = std::this_thread::get_id();
        tcs.SetResult(1);
    });
    t.join();
    ASSERT_EQ(trace.threads.size(), 2u);
    EXPECT_EQ(trace.threads[1], worker);
    EXPECT_EQ(result.Result(), 2);
}

// Awaiting finished tasks does not suspend: a coroutine over completed steps finishes inside the call, even
// with a context current, so nothing waits for a pump.
TEST(TaskCoroutine, CompletedTasksDoNotSuspend) {
    lang::MainThreadContext main;
    lang::SynchronizationContextScope scope(&main);
    Trace trace;
    auto run = RunSteps({Task<>::CompletedTask(), Task<>::CompletedTask()}, trace);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"step 0", "step 1"}));
    EXPECT_EQ(main.PendingCount(), 0u);
}

// Steps finished on workers, one per frame: every step after an await runs on the main thread, in order.
TEST(TaskCoroutine, StepsFinishedOnWorkersContinueOnMainThread) {
    lang::MainThreadContext main;
    lang::SynchronizationContextScope scope(&main);
    std::vector<TaskCompletionSource<void>> sources(3);
    std::vector<Task<void>> steps;
    for (auto& s : sources) steps.push_back(s.Task());
    Trace trace;
    auto run = RunSteps(steps, trace);
    for (size_t i = 0; i < sources.size(); ++i) {
        SCOPED_TRACE(i);
        std::thread worker([&] { sources[i].SetResult(); });
        worker.join();
        EXPECT_EQ(trace.steps.size(), i);
        main.Pump();
        EXPECT_EQ(trace.steps.size(), i + 1);
    }
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(trace.threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

// How errors and cancellations leave a coroutine.
TEST(TaskCoroutine, ErrorsAndCancellation) {
    struct Case {
        const char* name;
        Task<void> task;
        TaskStatus expected;
        std::string error;
    };
    TaskCompletionSource<void> pending;
    std::vector<Case> cases;
    cases.push_back({"awaited fault is rethrown and uncaught",
                     AwaitUncaught(Task<>::FromException<int>(
                                       std::make_exception_ptr(lang::InvalidOperationException("inner"))))
                         .Then([](int) {}),
                     TaskStatus::Faulted, "inner"});
    cases.push_back({"throw before the first await faults the task, not the caller", ThrowBeforeAwait(),
                     TaskStatus::Faulted, "early"});
    cases.push_back({"awaiting a canceled task cancels",
                     AwaitUncaught(Task<>::FromCanceled<int>()).Then([](int) {}), TaskStatus::Canceled, ""});
    cases.push_back(
        {"a thrown cancellation cancels", ThrowCancellation(pending.Task()), TaskStatus::Created, ""});
    pending.SetResult();
    cases.back().expected = TaskStatus::Canceled;
    cases.push_back({"awaiting an empty task faults", AwaitUncaught(Task<int>{}).Then([](int) {}),
                     TaskStatus::Faulted, "The task is empty: it was default-constructed or moved from."});
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.task.Status(), c.expected);
        if (c.expected == TaskStatus::Faulted) {
            ASSERT_NE(c.task.Exception(), nullptr);
            EXPECT_EQ(lang::ExceptionMessage(c.task.Exception()->InnerExceptions()[0]), c.error);
        }
    }

    // An awaited fault can be caught inside the coroutine like a thrown one.
    auto caught = AwaitAndCatch(
        Task<>::FromException<int>(std::make_exception_ptr(lang::InvalidOperationException("12345"))));
    EXPECT_EQ(caught.Result(), 5);
}

// A coroutine whose resumption can never happen is destroyed, locals and all, instead of leaking: its
// context went away with the resumption queued, or the awaited task was dropped unfinished. Its own task
// stays pending.
TEST(TaskCoroutine, UnresumableFrameIsDestroyed) {
    {
        SCOPED_TRACE("context destroyed with the resumption queued");
        bool destroyed = false, resumed = false;
        TaskCompletionSource<void> tcs;
        Task<void> run;
        {
            lang::MainThreadContext main;
            lang::SynchronizationContextScope scope(&main);
            run = HoldGuardAcrossAwait(tcs.Task(), &destroyed, &resumed);
            std::thread worker([&] { tcs.SetResult(); });
            worker.join();
            EXPECT_EQ(main.PendingCount(), 1u);
            EXPECT_FALSE(destroyed);
        }
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(resumed);
        EXPECT_FALSE(run.IsCompleted());
    }
    {
        SCOPED_TRACE("awaited source dropped unfinished");
        bool destroyed = false;
        auto tcs = std::make_unique<TaskCompletionSource<void>>();
        auto run = HoldGuardAcrossTemporary(tcs.get(), &destroyed);
        EXPECT_FALSE(destroyed);
        tcs.reset();
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(run.IsCompleted());
    }
}

}  // namespace
