#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaException.h"
#include "platform/android/JavaProxy.h"
#include "platform/android/JavaRuntime.h"
#include "platform/lang/Log.h"
#include "tests/platform/lang/ExpectThrowMessage.h"

namespace {

using android::AttachEvent;
using android::JavaArgs;
using android::JavaClass;
using android::JavaRuntime;
using android::JavaValue;

constexpr const char* Sample = "com.example.Sample.Sample";
constexpr const char* NotAttached =
    "The calling thread is not attached to the Java runtime; attach it with AttachCurrentThread first.";

class JavaThreadTest : public ::testing::Test {
  protected:
    JavaThreadTest() {
        runtime.DefineClass(Sample)
            .DefineStatic("Ping", "()I", [](const JavaArgs&) { return JavaValue(1); })
            .DefineStatic("Touch", "()V", [](const JavaArgs&) { return JavaValue(); })
            .DefineStatic("Fail", "()V",
                          [](const JavaArgs&) -> JavaValue {
                              throw android::JavaException("java.lang.RuntimeException", "failed");
                          })
            // The Java side calls the listener it is given, later, on its own thread.
            .DefineStatic("Listen", "(Lcom/example/Listener;)V", [this](const JavaArgs& args) {
                runtime.PostProxyCall(args[0].AsProxy(), "OnCallback", {JavaValue("called")});
                return JavaValue();
            });
    }

    // Runs `work` on a fresh thread and waits for it.
    template <class F>
    static std::thread::id OnWorker(F work) {
        std::thread::id id;
        std::thread worker([&] {
            id = std::this_thread::get_id();
            work();
        });
        worker.join();
        return id;
    }

    JavaRuntime runtime;
};

TEST_F(JavaThreadTest, MainAndJavaThreadsAreAttachedAndStaySo) {
    EXPECT_TRUE(runtime.IsMainThread());
    EXPECT_TRUE(runtime.IsAttached());
    EXPECT_TRUE(runtime.IsAttached(runtime.Thread().Id()));
    EXPECT_NE(runtime.Thread().Id(), std::this_thread::get_id());

    // Attaching them again changes nothing and leaves no trace.
    runtime.AttachCurrentThread();
    const std::string cannotDetach =
        "The main thread and the Java thread stay attached to the Java runtime; they cannot be detached.";
    ExpectThrowMessage<lang::InvalidOperationException>([&] { runtime.DetachCurrentThread(); }, cannotDetach);
    std::string onJavaThread;
    bool attachedThere = false;
    runtime.Thread().Send([&] {
        runtime.AttachCurrentThread();
        attachedThere = runtime.IsAttached();
        try {
            runtime.DetachCurrentThread();
        } catch (const lang::InvalidOperationException& e) {
            onJavaThread = e.what();
        }
    });
    EXPECT_TRUE(attachedThere);
    EXPECT_EQ(onJavaThread, cannotDetach);
    EXPECT_TRUE(runtime.IsAttached(runtime.Thread().Id()));
    EXPECT_TRUE(runtime.AttachHistory().empty());
}

TEST_F(JavaThreadTest, AnotherThreadMustAttachForItsCallsAndIsDetachedAfterwards) {
    struct Case {
        const char* what;
        bool attach;
        const char* method;
        std::string error;  // what the call throws, empty for none
    };
    const std::vector<Case> cases = {
        {"not attached", false, "Touch", NotAttached},
        {"attached", true, "Touch", ""},
        {"attached, the Java method throws", true, "Fail", "java.lang.RuntimeException: failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runtime.ClearCalls();
        const size_t historyBefore = runtime.AttachHistory().size();
        std::string error;
        bool attachedAfter = true;
        std::thread::id worker = OnWorker([&] {
            if (c.attach) runtime.AttachCurrentThread();
            try {
                JavaClass(Sample).CallStaticWith<void>(c.method, {});
            } catch (const std::exception& e) {
                error = e.what();
            }
            if (c.attach) runtime.DetachCurrentThread();
            attachedAfter = runtime.IsAttached();
        });
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(attachedAfter);
        EXPECT_FALSE(runtime.IsAttached(worker));
        // Each use is recorded with whether the thread was attached at the time.
        auto calls = runtime.Calls();
        ASSERT_FALSE(calls.empty());
        for (const auto& call : calls) {
            EXPECT_EQ(call.thread, worker);
            EXPECT_EQ(call.attached, c.attach);
        }
        auto history = runtime.AttachHistory();
        ASSERT_EQ(history.size(), historyBefore + (c.attach ? 2 : 0));
        if (c.attach) {
            EXPECT_EQ(history[historyBefore].thread, worker);
            EXPECT_TRUE(history[historyBefore].attached);
            EXPECT_EQ(history[historyBefore + 1].thread, worker);
            EXPECT_FALSE(history[historyBefore + 1].attached);
        }
    }
}

TEST_F(JavaThreadTest, AttachingTwiceIsOneAttachmentAndDetachingAnUnattachedThreadIsAnError) {
    std::string detachError;
    bool attachedBetween = false;
    std::thread::id worker = OnWorker([&] {
        runtime.AttachCurrentThread();
        runtime.AttachCurrentThread();
        runtime.DetachCurrentThread();
        attachedBetween = runtime.IsAttached();
        try {
            runtime.DetachCurrentThread();
        } catch (const lang::InvalidOperationException& e) {
            detachError = e.what();
        }
    });
    EXPECT_FALSE(attachedBetween);
    EXPECT_EQ(detachError, "DetachCurrentThread: the calling thread is not attached to the Java runtime.");
    auto history = runtime.AttachHistory();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].thread, worker);
    EXPECT_TRUE(history[0].attached);
    EXPECT_FALSE(history[1].attached);
}

TEST_F(JavaThreadTest, CallbacksRunOnTheJavaThreadInOrderAndItsCallsNeedNoAttachment) {
    struct Seen {
        std::string text;
        std::thread::id thread;
        bool attached;
        int ping;
    };
    std::mutex mutex;
    std::vector<Seen> seen;
    auto listener = std::make_shared<android::JavaProxy>("com.example.Listener");
    listener->DefineMethod<std::string>("OnCallback", [&](std::string text) {
        // A call into Java from the callback, as handlers do.
        int ping = JavaClass(Sample).CallStatic<int32_t>("Ping");
        std::lock_guard lock(mutex);
        seen.push_back({text, std::this_thread::get_id(), runtime.IsAttached(), ping});
    });
    JavaClass sample(Sample);
    sample.CallStatic("Listen", listener);
    runtime.PostProxyCall(listener, "OnCallback", {JavaValue("second")});
    runtime.PostProxyCall(nullptr, "OnCallback", {});  // a null listener is nothing to call
    runtime.Thread().WaitUntilIdle();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "called");
    EXPECT_EQ(seen[1].text, "second");
    for (const auto& s : seen) {
        EXPECT_EQ(s.thread, runtime.Thread().Id());
        EXPECT_NE(s.thread, std::this_thread::get_id());
        EXPECT_TRUE(s.attached);
        EXPECT_EQ(s.ping, 1);
    }
    EXPECT_TRUE(runtime.AttachHistory().empty());
}

TEST_F(JavaThreadTest, AFailingCallbackIsLoggedAsUncaughtAndTheNextStillRuns) {
    lang::LogCapture log;
    auto listener = std::make_shared<android::JavaProxy>("com.example.Listener");
    std::atomic<int> ran{0};
    listener->DefineMethod<int32_t>("OnCallback", [&](int32_t) { ++ran; });
    runtime.PostProxyCall(listener, "OnCallback", {JavaValue("wrong type")});
    runtime.Thread().Post([] { throw lang::FormatException("bad"); });
    runtime.PostProxyCall(listener, "OnCallback", {JavaValue(1)});
    runtime.Thread().WaitUntilIdle();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_EQ(log.Count("Uncaught exception on the Java thread: java.lang.NoSuchMethodError: no proxy method "
                        "\"Lcom/example/Listener;.OnCallback(Ljava/lang/String;)V\""),
              1u);
    EXPECT_EQ(log.Count("Uncaught exception on the Java thread: bad"), 1u);
}

TEST_F(JavaThreadTest, SendParksTheCallerUntilTheWorkHasRun) {
    std::vector<std::string> order;
    std::mutex mutex;
    auto note = [&](std::string what) {
        std::lock_guard lock(mutex);
        order.push_back(std::move(what));
    };
    std::thread::id ranOn;
    runtime.Thread().Post([&] { note("posted before"); });
    runtime.Thread().Send([&] {
        ranOn = std::this_thread::get_id();
        // Send from the Java thread itself runs inline instead of waiting for itself.
        runtime.Thread().Send([&] { note("nested"); });
        note("sent");
    });
    note("returned");
    EXPECT_EQ(ranOn, runtime.Thread().Id());
    EXPECT_EQ(order, (std::vector<std::string>{"posted before", "nested", "sent", "returned"}));

    std::string error;
    runtime.Thread().Send([&] {
        try {
            runtime.Thread().WaitUntilIdle();
        } catch (const lang::InvalidOperationException& e) {
            error = e.what();
        }
    });
    EXPECT_EQ(error, "WaitUntilIdle cannot be called on the Java thread; it would wait for itself.");
}

TEST(JavaThread, StopDropsQueuedWorkAndReleasesItsSenders) {
    android::JavaThread thread;
    std::atomic<bool> busy{false};
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    // Hold the thread busy (spinning on a flag) so what is posted next stays queued.
    thread.Post([&] {
        busy = true;
        while (!release) std::this_thread::yield();
        ran += 1;
    });
    while (!busy) std::this_thread::yield();
    thread.Post([&] { ran += 10; });
    std::thread sender([&] { thread.Send([&] { ran += 100; }); });
    std::thread stopper([&] { thread.Stop(); });
    thread.WaitUntilIdle();  // returns once Stop has begun, while the busy item still runs
    release = true;
    stopper.join();
    sender.join();  // its work was dropped, and it was not left waiting
    EXPECT_EQ(ran.load(), 1);
    thread.Post([&] { ran += 1000; });
    thread.WaitUntilIdle();
    EXPECT_EQ(ran.load(), 1);
}

}  // namespace
