/*
 * Checks both directions of the Java bridge: native code calling static Java methods through a
 * per-type singleton, and Java calling back through proxies. The simulated runtime records each
 * call with its class, thread and attachment, and the tests read those records. A singleton opens
 * its class handle on first use and then keeps it, so tests that depend on the first use have a
 * bridge type to themselves. A callback runs either inside the Java call or on the main thread at
 * the next frame, depending on its delay.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "framework/android/QroAndroidJavaCallback.h"
#include "framework/android/QroAndroidJavaSingletone.h"
#include "platform/android/JavaException.h"
#include "tests/framework/android/AndroidFixture.h"

namespace probe {
// Bridge types named like the makers' classes, each used by one case so its first use is that case's.
namespace inner {
// The extra namespace gives this type a name with two dots, so the test can tell whether just the
// last part is used.
struct Utilities {};
// Stands in the same namespace as its type, where argument-dependent lookup can find it through
// the template argument of TypeBuilder.
void DescribeType(lang::TypeBuilder<Utilities>& t) {
    t.Named("Probe.Inner.Utilities");
}
}  // namespace inner
struct ReachabilityAndroid {};
void DescribeType(lang::TypeBuilder<ReachabilityAndroid>& t) {
    t.Named("Probe.ReachabilityAndroid");
}
struct QroActivity {};
void DescribeType(lang::TypeBuilder<QroActivity>& t) {
    t.Named("Probe.QroActivity");
}
struct QroNetworkReachability {};
void DescribeType(lang::TypeBuilder<QroNetworkReachability>& t) {
    t.Named("Probe.QroNetworkReachability");
}
// The runtime knows no Java class for this type until its test defines one.
struct Missing {};
void DescribeType(lang::TypeBuilder<Missing>& t) {
    t.Named("Probe.Missing");
}
}  // namespace probe

namespace framework {
namespace {

using android::AttachEvent;
using android::JavaCallKind;
using android::JavaException;
using android::JavaString;
using android::JavaValue;

class JavaBridgeTest : public testing::AndroidFrameworkTest {
  protected:
    /// The thread's attach events from `from` on (thread ids of joined threads are reused).
    std::vector<AttachEvent> HistoryOf(std::thread::id thread, size_t from) {
        std::vector<AttachEvent> all = Runtime().AttachHistory(), events;
        // The caller takes `from` before it starts its worker. If two events are already recorded,
        // the search begins at index 2, so an earlier worker's pair is not counted again even when
        // the new thread has the same id.
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].thread == thread) events.push_back(all[i]);
        return events;
    }
};

// "Probe.Inner.Utilities" is cut to "Utilities", and that part is then used both as the last
// package segment and as the class name.
TEST_F(JavaBridgeTest, ClassNameIsTheTypesShortNameTwice) {
    EXPECT_EQ(QroAndroidJavaSingletone<probe::inner::Utilities>::Instance().Name(),
              "com.kendral.Utilities.Utilities");
    EXPECT_EQ(QroAndroidJavaSingletone<probe::inner::Utilities>::ClassName(), "Utilities");
}

TEST_F(JavaBridgeTest, RegisteredNameRedirectsEveryCallUntilTheHandleIsOpen) {
    using Bridge = QroAndroidJavaSingletone<probe::ReachabilityAndroid>;
    // This has to come before the first use of the bridge. Otherwise the handle would open under
    // the type's own short name, ReachabilityAndroid.
    Bridge::RegisterClassName("QroNetworkReachability");
    // The script is tied to the redirected class, so the value 2 comes back only if the call
    // really went there.
    Runtime().Script("com.kendral.QroNetworkReachability.QroNetworkReachability",
                     "QroNetworkReachabilityNetworkStatus",
                     [](const android::JavaArgs&) { return JavaValue(2); });
    EXPECT_EQ(Bridge::CallStatic<int32_t>("QroNetworkReachabilityNetworkStatus"), 2);
    Bridge::RegisterClassName("Other");  // too late: the handle is open
    EXPECT_EQ(Bridge::Instance().Name(), "com.kendral.QroNetworkReachability.QroNetworkReachability");
    for (const auto& call : Runtime().CallsTo("QroNetworkReachabilityNetworkStatus"))
        EXPECT_EQ(call.className, "com.kendral.QroNetworkReachability.QroNetworkReachability");
}

TEST_F(JavaBridgeTest, MissingClassFailsUnchangedAndIsTriedAgain) {
    using Bridge = QroAndroidJavaSingletone<probe::Missing>;
    // Both ways in, a call and a plain Instance(), must pass the runtime's own exception to the
    // caller. Neither failure may leave a half-opened handle behind, or the last check would fail.
    EXPECT_THROW(Bridge::CallStatic("MissingRun"), JavaException);
    EXPECT_THROW(Bridge::Instance(), JavaException);
    Runtime().DefineClass(
        "com.kendral.Missing.Missing");  // a failed open is not kept: the next call opens it
    EXPECT_EQ(Bridge::Instance().Name(), "com.kendral.Missing.Missing");
}

TEST_F(JavaBridgeTest, WorkerIsAttachedForItsCallAndDetachedAfterEvenWhenJavaThrows) {
    using Bridge = QroAndroidJavaSingletone<probe::QroActivity>;
    // The plain round runs first and opens the handle, so the throwing round finds it open. Both
    // rounds still expect exactly one attach and one detach.
    for (bool javaThrows : {false, true}) {
        SCOPED_TRACE(javaThrows ? "throwing call" : "plain call");
        // Drops the calls of the round before, which came from another worker and would fail the
        // thread check at the end.
        Runtime().ClearCalls();
        if (javaThrows)
            Runtime().Script("com.kendral.QroActivity.QroActivity", "QroActivityShowToast",
                             [](const android::JavaArgs&) -> JavaValue {
                                 throw JavaException("java.lang.IllegalStateException", "no window");
                             });
        size_t historyBefore = Runtime().AttachHistory().size();
        std::thread::id worker;
        bool threw = false;
        OnWorker([&] {
            worker = std::this_thread::get_id();
            // The exception is caught on the worker itself, so the attachment can be checked there
            // after the stack has unwound. An exception of another Java class leaves `threw` false
            // and fails the comparison below.
            try {
                Bridge::CallStatic("QroActivityShowToast", "hello");
            } catch (const JavaException& e) {
                threw = e.JavaClassName() == "java.lang.IllegalStateException";
            }
            // Attachment belongs to the thread, so this must be asked on the worker and not after
            // it has ended.
            EXPECT_FALSE(Runtime().IsAttached());
        });
        EXPECT_EQ(threw, javaThrows);
        std::vector<AttachEvent> events = HistoryOf(worker, historyBefore);
        // An assertion rather than an expectation, because the next lines index both events. Four
        // events here would mean that opening the handle and making the call each attached
        // separately.
        ASSERT_EQ(events.size(), 2u);  // the first use opens the handle under the same attachment
        EXPECT_TRUE(events[0].attached);
        EXPECT_FALSE(events[1].attached);
        for (const auto& call : Runtime().Calls()) {
            EXPECT_EQ(call.thread, worker);
            EXPECT_TRUE(call.attached);
        }
    }
}

// Both threads are attached before the bridge is used, so a call from them must add nothing to the
// history. Detaching either one would break whatever Java work it does next.
TEST_F(JavaBridgeTest, MainAndJavaThreadsKeepTheirAttachment) {
    using Bridge = QroAndroidJavaSingletone<probe::QroNetworkReachability>;
    Bridge::CallStatic<int32_t>("QroNetworkReachabilityNetworkStatus");
    OnJavaThread([] { Bridge::CallStatic<int32_t>("QroNetworkReachabilityNetworkStatus"); });
    EXPECT_TRUE(Runtime().AttachHistory().empty());
    ASSERT_EQ(Runtime().CallsTo("QroNetworkReachabilityNetworkStatus").size(), 2u);
    // Index 1 is the second call, the one made from the Java thread; the assertion above makes
    // sure it exists.
    EXPECT_EQ(Runtime().CallsTo("QroNetworkReachabilityNetworkStatus")[1].thread, Runtime().Thread().Id());
}

TEST_F(JavaBridgeTest, EveryProxyOffersTheNineteenCallbackOverloads) {
    auto proxy = QroAndroidJavaCallback::ProxyCallback([] {});
    const std::string S = "Ljava/lang/String;";
    const std::vector<std::string> expected = {"()V",
                                               "(" + S + ")V",
                                               "(" + S + "Z)V",
                                               "(" + S + "I)V",
                                               "(" + S + S + ")V",
                                               "(" + S + S + "ZZ)V",
                                               "(Z)V",
                                               "(I)V",
                                               "(" + S + S + S + "I)V",
                                               "(" + S + S + "I)V",
                                               "(" + S + S + "II)V",
                                               "(IZ)V",
                                               "([" + S + ")V",
                                               "(I" + S + S + ")V",
                                               "(I" + S + ")V",
                                               "(II" + S + ")V",
                                               "(II" + S + S + ")V",
                                               "(III" + S + ")V",
                                               "(III" + S + S + ")V"};
    EXPECT_EQ(proxy->MethodDescriptors("OnCallback"), expected);
    EXPECT_EQ(proxy->InterfaceName(), "com.kendral.QroActivity.IKendralCallback");
}

TEST_F(JavaBridgeTest, OverloadDeliversItsArgumentsInOrderNullTextsIncluded) {
    std::vector<std::string> seen;
    // The template arguments select the overload with three strings and an int. JavaString can be
    // empty, so a Java null arrives as a missing value and not as an empty text.
    auto proxy = QroAndroidJavaCallback::ProxyCallback<JavaString, JavaString, JavaString, int32_t>(
        [&](JavaString a, JavaString b, JavaString c, int32_t d) {
            seen = {a.value_or("<null>"), b.value_or("<null>"), c.value_or("<null>"), std::to_string(d)};
        });
    Runtime().PostProxyCall(proxy, "OnCallback",
                            {JavaValue("a"), JavaValue(nullptr), JavaValue("c"), JavaValue(-7)});
    // No frame is stepped here: with the default delay the callback has already run by the time
    // the Java thread is idle.
    Runtime().Thread().WaitUntilIdle();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "<null>", "c", "-7"}));
}

// With -1 the action runs on the Java thread before Invoke returns. With 0 it is held until the
// main thread's next frame, so code that touches engine objects can rely on being on the main
// thread.
TEST_F(JavaBridgeTest, DelayMinusOneRunsInsideTheJavaCallAndZeroAtTheNextUpdateOnMain) {
    struct Case {
        float time;
        bool ranInsideCall;
    };
    for (Case c : {Case{-1.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.time);
        // The counter is atomic because, depending on the row, it is raised on the Java thread or
        // on the main thread.
        std::atomic<int> runs{0};
        std::thread::id ranOn;
        auto proxy = QroAndroidJavaCallback::ProxyCallback<bool>(
            [&](bool value) {
                EXPECT_TRUE(value);
                ranOn = std::this_thread::get_id();
                ++runs;
            },
            c.time);
        bool ranBeforeReturn = false;
        OnJavaThread([&] {
            proxy->Invoke("OnCallback", {JavaValue(true)});
            // Read on the Java thread right after Invoke and before any frame is stepped, so it
            // separates the two rows.
            ranBeforeReturn = runs == 1;
        });
        EXPECT_EQ(ranBeforeReturn, c.ranInsideCall);
        StepFrame();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(ranOn, c.ranInsideCall ? Runtime().Thread().Id() : std::this_thread::get_id());
        // A second frame shows that the action is not left in the queue to run again.
        StepFrame();
        EXPECT_EQ(runs, 1);
    }
}

// Two proxies are made before the owner is destroyed. Had each made its own owner, the search
// after the destruction would still find the other one.
TEST_F(JavaBridgeTest, ProxyMakesTheCallbackOwnerOnceAndAgainAfterItWent) {
    QroAndroidJavaCallback::ProxyCallback([] {});
    QroAndroidJavaCallback::ProxyCallback([] {});
    engine::GameObject* dummy = engine::GameObject::Find("AndroidCallbacksDummy");
    ASSERT_NE(dummy, nullptr);
    engine::Object::Destroy(dummy);
    // The destruction is given a frame to take effect before the name is looked up again.
    StepFrame();
    ASSERT_EQ(engine::GameObject::Find("AndroidCallbacksDummy"), nullptr);
    QroAndroidJavaCallback::ProxyCallback([] {});
    EXPECT_NE(engine::GameObject::Find("AndroidCallbacksDummy"), nullptr);
}

// Calling an empty std::function throws std::bad_function_call, so the proxy has to check for an
// action before it runs one.
TEST_F(JavaBridgeTest, ProxyWithoutActionIgnoresCalls) {
    auto proxy = QroAndroidJavaCallback::ProxyCallback<int32_t>(std::function<void(int32_t)>());
    EXPECT_NO_THROW(OnJavaThread([&] { proxy->Invoke("OnCallback", {JavaValue(3)}); }));
    EXPECT_FALSE(proxy->Callback()->HasCallback());
}

}  // namespace
}  // namespace framework
