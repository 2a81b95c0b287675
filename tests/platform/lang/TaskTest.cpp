/*
 * Exercises tasks from the producer's side to the consumer's. Completion sources come first, since
 * later tests use them to decide when and on which thread a task ends; then come results and
 * errors, continuations, WhenAll and WhenAny, and finally Task::Run with the thread pool. Threads
 * are ordered by joins, promises and Wait rather than by sleeps. Errors are mostly compared as
 * lists of message texts, which pins both their content and their order.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/lang/Log.h"
#include "platform/lang/MainThreadContext.h"
#include "platform/lang/Task.h"
#include "platform/lang/TaskCompletionSource.h"
#include "platform/lang/ThreadPool.h"

namespace {

using lang::Task;
using lang::TaskCompletionSource;
using lang::TaskStatus;

// Shared by the checks on the throwing setters; the Try forms report the same refusal by returning
// false.
constexpr const char* AlreadyCompleted =
    "An attempt was made to transition a task to a final state when it had already completed.";

// Wraps the text in an InvalidOperationException, so tests can check by type that GetResult throws
// the original error and not an aggregate.
std::exception_ptr Error(const std::string& message) {
    return std::make_exception_ptr(lang::InvalidOperationException(message));
}

// Turns errors into texts in the same order, because two exception_ptr values compare equal only
// when they refer to the same exception object, not when their messages match.
std::vector<std::string> Messages(const std::vector<std::exception_ptr>& errors) {
    std::vector<std::string> out;
    for (const auto& e : errors) out.push_back(lang::ExceptionMessage(e));
    return out;
}

// ---- Completion sources ----------------------------------------------------------------------------------

enum class Outcome { Result, Fault, Cancel };

// Completes through the throwing setters. The value 7 and the text "first" differ from those in
// TryComplete, so a Try call that overwrote the outcome would be noticed.
void Complete(TaskCompletionSource<int>& tcs, Outcome outcome) {
    switch (outcome) {
        case Outcome::Result:
            tcs.SetResult(7);
            break;
        case Outcome::Fault:
            tcs.SetException(Error("first"));
            break;
        case Outcome::Cancel:
            tcs.SetCanceled();
            break;
    }
}

// Returns what the Try setter reports: true if this call completed the task, false if it was
// already complete.
bool TryComplete(TaskCompletionSource<int>& tcs, Outcome outcome) {
    switch (outcome) {
        case Outcome::Result:
            return tcs.TrySetResult(8);
        case Outcome::Fault:
            return tcs.TrySetException(Error("second"));
        case Outcome::Cancel:
            return tcs.TrySetCanceled();
    }
    // Reached only for a value outside the three enumerators, since each case returns.
    return false;
}

// Maps an outcome to the final status a task must show after it. Created after the switch is not a
// final status, so it cannot match a completed task.
TaskStatus StatusOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Result:
            return TaskStatus::RanToCompletion;
        case Outcome::Fault:
            return TaskStatus::Faulted;
        case Outcome::Cancel:
            return TaskStatus::Canceled;
    }
    return TaskStatus::Created;
}

// Every second completion fails, whatever the first was, and the first outcome is kept.
TEST(TaskCompletionSource, SecondCompletionIsRefusedAndFirstOutcomeKept) {
    const Outcome all[] = {Outcome::Result, Outcome::Fault, Outcome::Cancel};
    // Runs the nine ordered pairs, including a repeat of the same outcome, with a fresh source for
    // each pair.
    for (Outcome first : all) {
        for (Outcome second : all) {
            SCOPED_TRACE(testing::Message() << "first " << int(first) << " second " << int(second));
            TaskCompletionSource<int> tcs;
            auto task = tcs.Task();
            EXPECT_EQ(task.Status(), TaskStatus::Created);
            Complete(tcs, first);
            try {
                Complete(tcs, second);
                // Reached only when the second Set returns normally; without it a missing
                // exception would pass unnoticed.
                ADD_FAILURE() << "second Set did not throw";
            } catch (const lang::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), AlreadyCompleted);
            }
            EXPECT_FALSE(TryComplete(tcs, second));
            EXPECT_EQ(task.Status(), StatusOf(first));
            // The value is read only after a success, because Result() throws for a faulted or
            // canceled task.
            if (first == Outcome::Result) {
                EXPECT_EQ(task.Result(), 7);
            }
            if (first == Outcome::Fault) {
                EXPECT_EQ(Messages(task.Exception()->InnerExceptions()), std::vector<std::string>{"first"});
            }
        }
    }
}

// Bad input is refused before anything is completed, so the task can still get its real outcome.
TEST(TaskCompletionSource, BadExceptionsAreRefusedAndTaskStaysPending) {
    TaskCompletionSource<void> tcs;
    try {
        tcs.SetException(std::exception_ptr{});
        ADD_FAILURE();
    } catch (const lang::ArgumentNullException& e) {
        EXPECT_STREQ(e.what(), "Value cannot be null. (Parameter 'exception')");
    }
    try {
        tcs.TrySetException(std::vector<std::exception_ptr>{});
        ADD_FAILURE();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The exceptions collection was empty. (Parameter 'exceptions')");
    }
    try {
        // The null comes second, so checking only the first element would not be enough to refuse
        // the list.
        tcs.SetException({Error("a"), nullptr});
        ADD_FAILURE();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(
            e.what(),
            "The exceptions collection included at least one null element. (Parameter 'exceptions')");
    }
    EXPECT_FALSE(tcs.Task().IsCompleted());
    // A successful SetResult shows that none of the three refused calls used up the single
    // completion.
    tcs.SetResult();
    EXPECT_TRUE(tcs.Task().IsCompletedSuccessfully());
}

// ---- Results and errors ----------------------------------------------------------------------------------

// Result and Wait wrap in an AggregateException, as .NET does; GetResult (what co_await uses) throws the
// first error itself.
TEST(Task, ResultWrapsErrorsGetResultThrowsFirst) {
    TaskCompletionSource<int> faulted;
    // Two errors are needed to tell the two access paths apart: Result() reports both in an
    // aggregate, while GetResult() throws only "one".
    faulted.SetException({Error("one"), Error("two")});
    auto task = faulted.Task();
    EXPECT_EQ(task.Exception(), task.Exception()) << "the same aggregate on every read";
    try {
        (void)task.Result();
        ADD_FAILURE();
    } catch (const lang::AggregateException& e) {
        EXPECT_EQ(Messages(e.InnerExceptions()), (std::vector<std::string>{"one", "two"}));
        EXPECT_STREQ(e.what(), "One or more errors occurred. (one) (two)");
    }
    EXPECT_THROW(task.Wait(), lang::AggregateException);
    try {
        (void)task.GetResult();
        ADD_FAILURE();
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "one");
    }

    // A canceled task carries no Exception(), yet Wait() still throws an aggregate, holding one
    // TaskCanceledException made for the cancellation. GetResult() throws that type directly.
    auto canceled = Task<>::FromCanceled<int>();
    EXPECT_EQ(canceled.Exception(), nullptr);
    try {
        canceled.Wait();
        ADD_FAILURE();
    } catch (const lang::AggregateException& e) {
        ASSERT_EQ(e.InnerExceptions().size(), 1u);
        EXPECT_THROW(std::rethrow_exception(e.InnerExceptions()[0]), lang::TaskCanceledException);
    }
    try {
        (void)canceled.GetResult();
        ADD_FAILURE();
    } catch (const lang::TaskCanceledException& e) {
        EXPECT_STREQ(e.what(), "A task was canceled.");
    }
}

TEST(Task, FactoriesAndEmptyTask) {
    EXPECT_EQ(Task<>::FromResult(std::string("x")).Result(), "x");
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    auto faulted = Task<>::FromException(Error("bad"));
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_EQ(Messages(faulted.Exception()->InnerExceptions()), std::vector<std::string>{"bad"});
    // A null error is refused in the caller by a throw; it does not yield a faulted task.
    EXPECT_THROW(Task<>::FromException<int>(nullptr), lang::ArgumentNullException);

    // A default-constructed task has no state behind it. IsValid() may be asked, but even a plain
    // query such as IsCompleted() throws.
    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    try {
        (void)empty.IsCompleted();
        ADD_FAILURE();
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The task is empty: it was default-constructed or moved from.");
    }
}

// ---- Continuations ---------------------------------------------------------------------------------------

// Continuations run once each, in the order added, on the thread that completes the task; one added after
// completion runs at once on the adding thread.
TEST(TaskContinuation, RunOnceInOrderOnCompletingThread) {
    TaskCompletionSource<int> tcs;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
    std::vector<Task<void>> continuations;
    for (int i = 0; i < 3; ++i) {
        // The index i is captured by value because the callbacks run after the loop has ended; the
        // vectors are captured by reference and outlive the callbacks.
        continuations.push_back(tcs.Task().ContinueWith([&, i](Task<int> t) {
            calls.push_back(std::to_string(i) + ":" + std::to_string(t.Result()));
            threads.push_back(std::this_thread::get_id());
        }));
    }
    EXPECT_TRUE(calls.empty());
    std::thread::id worker;
    std::thread completer([&] {
        worker = std::this_thread::get_id();
        tcs.SetResult(5);
        // This second completion is refused, so the callbacks must neither run again nor see 6.
        tcs.TrySetResult(6);
    });
    // The join makes the worker's writes to calls, threads and worker visible here before they are
    // read without a lock.
    completer.join();
    EXPECT_EQ(calls, (std::vector<std::string>{"0:5", "1:5", "2:5"}));
    EXPECT_EQ(threads, std::vector<std::thread::id>(3, worker));
    for (auto& c : continuations) EXPECT_TRUE(c.IsCompletedSuccessfully());

    // The task is already complete, so the callback has run by the time ContinueWith returns and
    // the next line can check it without waiting.
    tcs.Task().ContinueWith([&](Task<int>) { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
    EXPECT_EQ(calls.size(), 4u);
}

// The continuation's task carries what the function returns or throws; the function sees a failed antecedent.
TEST(TaskContinuation, ContinueWithCarriesReturnAndThrow) {
    auto failed = Task<>::FromException<int>(Error("antecedent"));
    // ContinueWith hands over the finished task itself, not its value, which lets the function
    // inspect a fault. Because it returns normally, its own task succeeds although the antecedent
    // failed.
    auto seen = failed.ContinueWith(
        [](Task<int> t) { return lang::ExceptionMessage(t.Exception()->InnerExceptions()[0]); });
    EXPECT_EQ(seen.Result(), "antecedent");

    // The throw happens inside the continuation and must end up in the task that ContinueWith
    // returns instead of leaving this call.
    auto throwing = Task<>::FromResult(1).ContinueWith(
        [](Task<int>) -> int { throw lang::FormatException("in continuation"); });
    ASSERT_TRUE(throwing.IsFaulted());
    EXPECT_EQ(Messages(throwing.Exception()->InnerExceptions()), std::vector<std::string>{"in continuation"});
}

// Then maps only a success; a fault or a cancellation passes through unchanged and the function never runs.
TEST(TaskContinuation, ThenPassesFailuresThroughUntouched) {
    struct Case {
        const char* name;
        Task<int> source;
        TaskStatus expected;
        std::vector<std::string> errors;
    };
    // Two errors show that Then passes on the whole list and not just the first error.
    TaskCompletionSource<int> twoErrors;
    twoErrors.SetException({Error("x"), Error("y")});
    std::vector<Case> cases = {
        {"success", Task<>::FromResult(20), TaskStatus::RanToCompletion, {}},
        {"faulted", twoErrors.Task(), TaskStatus::Faulted, {"x", "y"}},
        {"canceled", Task<>::FromCanceled<int>(), TaskStatus::Canceled, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        // The function takes the value and not the task, so there is nothing to call it with after
        // a failure. For the success row, 20 becomes 21 and then the text "21".
        auto mapped = c.source.Then([&](const int& v) {
            ++calls;
            return std::to_string(v + 1);
        });
        EXPECT_EQ(mapped.Status(), c.expected);
        EXPECT_EQ(calls, c.expected == TaskStatus::RanToCompletion ? 1 : 0);
        if (c.expected == TaskStatus::RanToCompletion) {
            EXPECT_EQ(mapped.Result(), "21");
        }
        if (c.expected == TaskStatus::Faulted) {
            EXPECT_EQ(Messages(mapped.Exception()->InnerExceptions()), c.errors);
        }
    }
}

// A continuation given a context is posted there: it runs in Pump on the pumping thread, never before, even
// when the task completes on that very thread.
TEST(TaskContinuation, PostedToContextRunsOnlyInPump) {
    // Declared before the tasks and callbacks that refer to it, so it is destroyed after them.
    lang::MainThreadContext main;
    TaskCompletionSource<int> fromWorker;
    TaskCompletionSource<void> fromMain;
    std::vector<std::string> calls;
    // Passing main as the last argument makes the completing thread only queue the callback; a,
    // the continuation's task, stays pending until a pump has run it.
    auto a = fromWorker.Task().ContinueWith(
        [&](Task<int> t) {
            EXPECT_TRUE(main.IsMainThread());
            calls.push_back("worker " + std::to_string(t.Result()));
            return 1;
        },
        main);
    auto b = fromMain.Task().Then([&] { calls.push_back("main"); }, main);
    std::thread worker([&] { fromWorker.SetResult(3); });
    // Joining before fromMain is completed fixes the queue order, so "worker 3" must come before
    // "main".
    worker.join();
    // Completes on the thread that owns the context, where running the callback inline would be
    // possible; calls must still be empty afterwards.
    fromMain.SetResult();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(a.IsCompleted());
    // Pump returns how many callbacks it ran, here one from each source.
    EXPECT_EQ(main.Pump(), 2u);
    EXPECT_EQ(calls, (std::vector<std::string>{"worker 3", "main"}));
    EXPECT_EQ(a.Result(), 1);
    EXPECT_TRUE(b.IsCompletedSuccessfully());
}

// ---- WhenAll / WhenAny -----------------------------------------------------------------------------------

struct Inner {
    // How one source in a WhenAll row is to end. A Fault needs at least one message, because
    // SetException refuses an empty list.
    Outcome outcome;
    std::vector<std::string> errors;  // for Fault
};

// One row of the WhenAll table. completionOrder holds indices into inner and must name each
// exactly once: a missing index leaves the combined task pending, and a repeated one completes a
// source twice, which throws. expectedErrors is compared only when a fault is expected.
struct WhenAllCase {
    const char* name;
    std::vector<Inner> inner;
    std::vector<size_t> completionOrder;
    TaskStatus expected;
    std::vector<std::string> expectedErrors;
};

// Ends a source as the row says. The value is used only for Result; errors is filled in every case
// but passed on only for Fault.
void Finish(TaskCompletionSource<int>& tcs, const Inner& inner, int value) {
    std::vector<std::exception_ptr> errors;
    for (const auto& m : inner.errors) errors.push_back(Error(m));
    switch (inner.outcome) {
        case Outcome::Result:
            tcs.SetResult(value);
            break;
        case Outcome::Fault:
            tcs.SetException(errors);
            break;
        case Outcome::Cancel:
            tcs.SetCanceled();
            break;
    }
}

// The table is built on the first call and kept, so the returned reference stays valid for the
// callers.
const std::vector<WhenAllCase>& WhenAllCases() {
    // Rows complete their sources out of list order where order could matter. In the second row
    // the order 2, 1, 0 makes "C" fail before "A", yet the expected errors are "A", "C". In the
    // last row the cancellation comes first and the later fault still decides the status.
    static const std::vector<WhenAllCase> cases = {
        {"all succeed",
         {{Outcome::Result, {}}, {Outcome::Result, {}}, {Outcome::Result, {}}},
         {2, 0, 1},
         TaskStatus::RanToCompletion,
         {}},
        {"two faulted and one ok: both errors in list order",
         {{Outcome::Fault, {"A"}}, {Outcome::Result, {}}, {Outcome::Fault, {"C"}}},
         {2, 1, 0},
         TaskStatus::Faulted,
         {"A", "C"}},
        {"a task with several errors gives them all",
         {{Outcome::Fault, {"A1", "A2"}}, {Outcome::Fault, {"B"}}},
         {1, 0},
         TaskStatus::Faulted,
         {"A1", "A2", "B"}},
        {"canceled and none faulted",
         {{Outcome::Result, {}}, {Outcome::Cancel, {}}, {Outcome::Result, {}}},
         {0, 1, 2},
         TaskStatus::Canceled,
         {}},
        {"a fault wins over a cancellation",
         {{Outcome::Cancel, {}}, {Outcome::Fault, {"B"}}},
         {0, 1},
         TaskStatus::Faulted,
         {"B"}},
    };
    return cases;
}

TEST(TaskWhenAll, OutcomeFollowsListOrderNotCompletionOrder) {
    for (const auto& c : WhenAllCases()) {
        SCOPED_TRACE(c.name);
        // Sized once and not grown afterwards, so each source keeps its index, which ties it to
        // its row entry and to its task.
        std::vector<TaskCompletionSource<int>> sources(c.inner.size());
        std::vector<Task<int>> tasks;
        for (auto& s : sources) tasks.push_back(s.Task());
        auto all = Task<>::WhenAll(tasks);
        for (size_t k = 0; k < c.completionOrder.size(); ++k) {
            // Checked before each completion, so a fault or cancellation that has already happened
            // must not end the combined task early.
            EXPECT_FALSE(all.IsCompleted()) << "before the last task completed";
            size_t i = c.completionOrder[k];
            // The value comes from the list position: with the order 2, 0, 1 the sources get 20, 0
            // and 10, and the result must still read 0, 10, 20.
            Finish(sources[i], c.inner[i], static_cast<int>(i) * 10);
        }
        ASSERT_EQ(all.Status(), c.expected);
        if (c.expected == TaskStatus::RanToCompletion) {
            std::vector<int> expected;
            for (size_t i = 0; i < tasks.size(); ++i) expected.push_back(static_cast<int>(i) * 10);
            EXPECT_EQ(all.Result(), expected);
        }
        if (c.expected == TaskStatus::Faulted) {
            EXPECT_EQ(Messages(all.Exception()->InnerExceptions()), c.expectedErrors);
        }
    }
}

// The void form aggregates the same way; this is the form the event aggregator's publishing needs.
TEST(TaskWhenAll, VoidTasksFromWorkers) {
    // Mixes pool work with a task that is complete from the start, so WhenAll may meet finished
    // and unfinished tasks in the same list.
    std::vector<Task<void>> tasks;
    tasks.push_back(Task<>::Run([] {}));
    tasks.push_back(Task<>::Run([] { throw lang::IOException("disk"); }));
    tasks.push_back(Task<>::CompletedTask());
    tasks.push_back(Task<>::Run([] { throw lang::FormatException("text"); }));
    auto all = Task<>::WhenAll(tasks);
    // Wait blocks until the combined task has ended, so the error list below is final. "disk"
    // precedes "text" by list position, whichever worker finishes first.
    EXPECT_THROW(all.Wait(), lang::AggregateException);
    EXPECT_EQ(Messages(all.Exception()->InnerExceptions()), (std::vector<std::string>{"disk", "text"}));

    // An empty list has nothing to wait for: the void form is complete at once and the value form
    // gives an empty vector.
    EXPECT_TRUE(Task<>::WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(Task<>::WhenAll(std::vector<Task<int>>{}).Result().empty());
    try {
        // The default-constructed task plays the part of a null element; it is refused by a throw
        // in the call, not by a faulted result.
        Task<>::WhenAll(std::vector<Task<void>>{Task<>::CompletedTask(), Task<void>{}});
        ADD_FAILURE();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The tasks argument included a null value. (Parameter 'tasks')");
    }
}

TEST(TaskWhenAny, FirstToCompleteWins) {
    TaskCompletionSource<int> a, b;
    auto any = Task<>::WhenAny(std::vector<Task<int>>{a.Task(), b.Task()});
    EXPECT_FALSE(any.IsCompleted());
    // The first task to end is a fault, yet the WhenAny task itself succeeds: its result is the
    // finished task b, whose error stays inside it. Completing a afterwards must not change the
    // winner.
    b.SetException(Error("b"));
    a.SetResult(1);
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    EXPECT_TRUE(any.Result() == b.Task());
    try {
        Task<>::WhenAny(std::vector<Task<int>>{});
        ADD_FAILURE();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The tasks argument contains no tasks. (Parameter 'tasks')");
    }
}

// ---- Task::Run and the pool ------------------------------------------------------------------------------

// Whatever the body throws becomes the task's fault, with the exception's own type and message.
TEST(TaskRun, ThrownExceptionsBecomeFaults) {
    lang::ThreadPool pool(2);
    struct Case {
        const char* name;
        // The explicit int return type on the lambdas is needed because a body that only throws
        // would otherwise be deduced as void, which does not convert to this signature.
        std::function<int()> body;
        std::string message;
    };
    // A thrown OperationCanceledException ends a Run task as Faulted, unlike in a coroutine, where
    // the same throw cancels the task. The last row shows that a standard exception keeps its
    // message too.
    std::vector<Case> cases = {
        {"invalid operation", []() -> int { throw lang::InvalidOperationException("io"); }, "io"},
        {"cancellation without a token still faults",
         []() -> int { throw lang::OperationCanceledException(); }, "The operation was canceled."},
        {"not a lang exception", []() -> int { throw std::runtime_error("std"); }, "std"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = Task<>::Run(c.body, pool);
        // Wait also serves as the synchronisation point: the status and errors read next are final
        // only once the worker has finished.
        EXPECT_THROW(task.Wait(), lang::AggregateException);
        EXPECT_EQ(task.Status(), TaskStatus::Faulted);
        EXPECT_EQ(Messages(task.Exception()->InnerExceptions()), std::vector<std::string>{c.message});
    }
    // Asks the pool from inside the body, since only there does the answer depend on the thread
    // that ran it.
    auto ok = Task<>::Run([&] { return pool.IsWorkerThread(); }, pool);
    EXPECT_TRUE(ok.Result()) << "ran on the given pool";
}

// A Run body sees its own task as Running.
TEST(TaskRun, StatusIsRunningWhileBodyRuns) {
    // The two promises hold the body at a known point: started says it has begun, and release
    // keeps it from ending until the status has been read.
    std::promise<void> started, release;
    auto task = Task<>::Run([&] {
        started.set_value();
        release.get_future().wait();
    });
    started.get_future().wait();
    // A non-fatal EXPECT matters here. Returning early would destroy both promises while the body
    // may still be using them by reference.
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    release.set_value();
    task.Wait();
    EXPECT_EQ(task.Status(), TaskStatus::RanToCompletion);
}

// Work queued when the pool is destroyed still runs: dropping it would leave its tasks pending for ever.
TEST(ThreadPool, DestructionRunsQueuedWorkThenJoins) {
    // The counter and the task list are declared outside the block, because the workers still use
    // the counter while the pool is being destroyed and both are read afterwards.
    std::atomic<int> ran{0};
    std::promise<void> release;
    std::vector<Task<void>> tasks;
    {
        lang::ThreadPool pool(1);
        // A shared_future can be copied into the posted function, whereas a plain future can only
        // be moved.
        auto gate = release.get_future().share();
        // Occupies the only worker, so the 200 tasks below pile up in the queue instead of running
        // as they are added.
        pool.Post([gate] { gate.wait(); });
        for (int i = 0; i < 200; ++i) tasks.push_back(Task<>::Run([&] { ++ran; }, pool));
        // Released only just before the block ends, so the destructor can meet a queue that still
        // holds work. It must come before the closing brace: the destructor waits for the worker,
        // which would otherwise stay blocked on the gate.
        release.set_value();
    }
    // The count can be read without waiting because leaving the block has already run the queue to
    // its end.
    EXPECT_EQ(ran.load(), 200);
    for (auto& t : tasks) EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST(ThreadPool, EscapingExceptionIsLoggedAndWorkerGoesOn) {
    // Declared before the pool, so the capture is still there while the pool's destructor finishes
    // its work.
    lang::LogCapture capture;
    lang::ThreadPool pool(1);
    // Post returns no task that could carry the error, unlike Task::Run, so the log is where it
    // must appear.
    pool.Post([] { throw lang::IOException("lost file"); });
    std::promise<void> after;
    pool.Post([&] { after.set_value(); });
    // With a single worker, this second item can run only if the worker survived the throw, and
    // only after the first item has been dealt with, so the log line is already written when the
    // wait ends.
    after.get_future().wait();
    EXPECT_TRUE(capture.Contains("Unhandled exception in pool work: lost file"));
    // A null function is refused in the posting thread, before a worker could try to call it.
    EXPECT_THROW(pool.Post(nullptr), lang::ArgumentNullException);
}

}  // namespace
