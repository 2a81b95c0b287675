/*
 * Checks how network status travels from the device to the handler and its subscribers, and how a
 * polling back-end does the same without Java. The handler reads the status once when it is made
 * and registers a listener proxy, which then receives later values on the Java thread. The polling
 * back-end instead compares the engine's value on each tick of the test clock. Both pass on
 * changes only.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "framework/android/ReachabilityAndroid.h"
#include "framework/android/ReachabilityEditor.h"
#include "framework/android/ReachabilityHandler.h"
#include "platform/engine/device/Application.h"
#include "platform/lang/TaskDelay.h"
#include "tests/framework/android/AndroidFixture.h"

namespace framework {
namespace {

using android::JavaValue;

class ReachabilityTest : public testing::AndroidFrameworkTest {
  protected:
    /// The listener the handler registered, as the Java side holds it.
    android::JavaProxyRef Listener() {
        // Making the handler records one init call whose first argument is the listener, so a test
        // must create the handler before it reports anything. Without that call a null proxy is
        // returned instead of indexing an empty list.
        auto calls = Runtime().CallsTo(ReachabilityAndroid::MethodInit);
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? nullptr : calls[0].args.at(0).AsProxy();
    }
    void Report(int32_t status) {
        Runtime().PostProxyCall(Listener(), "OnCallback", {JavaValue(status)});
        // Waiting here makes the reports arrive one at a time, so each is compared with the status
        // left by the one before.
        Runtime().Thread().WaitUntilIdle();
    }
};

TEST_F(ReachabilityTest, FirstReadingIsTakenWhenTheHandlerIsMade) {
    // Set before Instance() is first called, because that call makes the handler and takes the
    // reading.
    Device().NetworkReachability().SetStatusOverride(1);
    EXPECT_EQ(ReachabilityHandler::Instance().GetNetworkStatus(), NetworkStatus::ReachableViaWwan);
    EXPECT_EQ(Runtime().CallsTo(ReachabilityAndroid::MethodInit).at(0).className,
              "com.kendral.QroNetworkReachability.QroNetworkReachability");
}

TEST_F(ReachabilityTest, OnlyAChangedStatusIsRaisedOnTheJavaThread) {
    Device().NetworkReachability().SetStatusOverride(0);
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    // The subscriber runs on the Java thread while the results are read on the test's thread, so
    // both take the lock.
    std::mutex m;
    std::vector<int32_t> raised;
    std::vector<std::thread::id> threads;
    handler.NetworkReachabilityStatusChanged().Add([&](NetworkStatus s) {
        std::lock_guard lock(m);
        raised.push_back(static_cast<int32_t>(s));
        threads.push_back(std::this_thread::get_id());
    });
    // Starting from 0, the first 0 is no change, 2 is raised and its repeat dropped, 1 is raised
    // and its repeat dropped, then 7 and 0 are raised. That leaves 2, 1, 7, 0.
    for (int32_t status : {0, 2, 2, 1, 1, 7, 0})
        Report(status);  // 7: outside the enumeration, kept as it comes
    std::lock_guard lock(m);
    EXPECT_EQ(raised, (std::vector<int32_t>{2, 1, 7, 0}));
    for (auto id : threads) EXPECT_EQ(id, Runtime().Thread().Id());
    EXPECT_EQ(handler.GetNetworkStatus(), NetworkStatus::NotReachable);
}

TEST_F(ReachabilityTest, DeviceChangesReachTheHandler) {
    Device().NetworkReachability().SetStatusOverride(0);
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    // Nothing is reported by hand here: the device itself must pass the change to the listener.
    Device().NetworkReachability().SetStatusOverride(2);
    Runtime().Thread().WaitUntilIdle();
    EXPECT_EQ(handler.GetNetworkStatus(), NetworkStatus::ReachableViaWiFi);
}

// Regression: the back-end for running without the Java library was missing.
TEST_F(ReachabilityTest, ThePollingBackEndReportsEachChangeOfTheEnginesValueOnce) {
    engine::NetworkReachability engineValue = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    // The source reads the local variable by reference, so assigning to it later is enough to
    // change what the engine reports.
    engine::Application::SetInternetReachabilitySource([&] { return engineValue; });
    std::vector<NetworkStatus> reported;
    {
        ReachabilityEditor backEnd([&](NetworkStatus status) { reported.push_back(status); });
        EXPECT_EQ(backEnd.GetNetworkStatus(), NetworkStatus::ReachableViaWiFi);
        // Moving the clock only makes the poll due; Pump is what runs it.
        auto second = [&] {
            Clock().Advance(1.0);
            lang::TaskDelay::Pump();
        };
        second();
        EXPECT_TRUE(reported.empty()) << "the value it started with is no change";
        engineValue = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
        // Half a second after the last look the poll is not due yet, so the new value goes unseen
        // until the next full step.
        Clock().Advance(0.5);
        lang::TaskDelay::Pump();
        EXPECT_TRUE(reported.empty()) << "looked at once a second";
        second();
        // The second step polls the same value again and must not add another report.
        second();
        EXPECT_EQ(reported, std::vector<NetworkStatus>{NetworkStatus::ReachableViaWwan});
        engineValue = engine::NetworkReachability::NotReachable;
        second();
        EXPECT_EQ(reported.back(), NetworkStatus::NotReachable);
        EXPECT_EQ(backEnd.Handler().ApplicationNetworkReachability(),
                  engine::NetworkReachability::NotReachable);
    }
    // Gone with its back-end: the poll reports nothing more.
    const size_t before = reported.size();
    engineValue = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    // Two seconds would be time for further polls, and the value has changed, so a poll outliving
    // its back-end would show up as an extra report.
    Clock().Advance(2.0);
    lang::TaskDelay::Pump();
    EXPECT_EQ(reported.size(), before);
    // The source refers to a local of this test, so it is removed before that variable goes out of
    // scope.
    engine::Application::SetInternetReachabilitySource(nullptr);
}

}  // namespace
}  // namespace framework
