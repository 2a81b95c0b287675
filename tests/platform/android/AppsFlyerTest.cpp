/*
 * Drives the AppsFlyer bridge of the simulated device through its static Java methods and checks
 * the two places where results show up: callbacks on listener proxies and lines in the SDK outbox.
 * A test scripts the answer on the device first, then makes the call, then waits for the Java
 * thread before it reads what the listeners recorded. The clock is manual and the data directory
 * temporary, so the generated attribution id has a predictable time part and can be looked up on
 * disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/Device.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaException.h"
#include "platform/android/JavaProxy.h"
#include "platform/lang/Clock.h"
#include "tests/platform/sdk/OutboxReader.h"

namespace {

using android::JavaClass;
using android::JavaString;
using android::JavaStringArray;
using Calls = std::vector<std::string>;

constexpr const char* AppsFlyer = "com.kendral.QroAppsFlyerManager.QroAppsFlyerManager";

/// Records the attribution callbacks: (int, String) for the start, (String) for the conversion data.
class Listener : public android::JavaProxy {
  public:
    // Both handlers share one method name and are told apart by their parameter types. A null text
    // is recorded as the word null, so it stays distinct from an empty one.
    Listener() : JavaProxy(std::string(android::QroActivity::CallbackInterface)) {
        DefineMethod<int32_t, JavaString>("OnCallback", [this](int32_t status, JavaString message) {
            Add(std::to_string(status) + " " + message.value_or("null"));
        });
        DefineMethod<JavaString>("OnCallback",
                                 [this](JavaString campaign) { Add(campaign.value_or("null")); });
    }
    std::vector<std::string> Values() const {
        std::lock_guard lock(mutex_);
        return values_;
    }
    // Holds the thread of the latest callback. It is public and read without the lock, so read it
    // after Init, whose wait has let the queued callbacks finish.
    std::thread::id thread;

  private:
    void Add(std::string value) {
        std::lock_guard lock(mutex_);
        values_.push_back(std::move(value));
        thread = std::this_thread::get_id();
    }
    mutable std::mutex mutex_;
    std::vector<std::string> values_;
};

class AppsFlyerTest : public ::testing::Test {
  protected:
    void Init(const std::shared_ptr<Listener>& tracking, const std::shared_ptr<Listener>& conversion) {
        JavaClass(AppsFlyer).CallStatic("QroAppsFlyerInit", "dev-key-1234", "device", true, tracking,
                                        conversion);
        // The callbacks run on the Java thread. Without this wait a test could read the recorded
        // values before they arrive.
        device.Runtime().Thread().WaitUntilIdle();
    }

    // Members are constructed in this order: the manual clock is in force and the data directory
    // exists before the device is built, and both outlive it.
    lang::ManualClock clock;
    lang::ScopedClock clockScope{clock};
    sdktest::TemporaryDataDirectory data;
    android::Device device;
};

TEST_F(AppsFlyerTest, StartReportsItsStatusThenTheCampaignOnTheJavaThreadAndASecondStartIsRefused) {
    device.AppsFlyer().ScriptCampaign("spring");
    auto tracking = std::make_shared<Listener>(), conversion = std::make_shared<Listener>();
    Init(tracking, conversion);
    // Status 1, the separating space and an empty message give "1 " with a trailing space.
    EXPECT_EQ(tracking->Values(), Calls{"1 "});
    EXPECT_EQ(conversion->Values(), Calls{"spring"});
    EXPECT_EQ(tracking->thread, device.Runtime().Thread().Id());
    EXPECT_EQ(JavaClass(AppsFlyer).CallStatic<std::string>("QroAppsFlyerGetCampaignName"), "spring");
    // The refused start makes no further tracking callback and leaves no second init line in the
    // outbox.
    Init(tracking, conversion);
    EXPECT_EQ(tracking->Values().size(), 1u);
    // The developer key leaves the device, but not in the clear into a file.
    EXPECT_EQ(sdktest::OutboxCalls("appsflyer"), Calls{R"(init ["****1234","device",true])"});
}

TEST_F(AppsFlyerTest, AFailedStartReportsItsMessageAndNoConversionData) {
    device.AppsFlyer().ScriptStart(2, "no network");
    auto tracking = std::make_shared<Listener>(), conversion = std::make_shared<Listener>();
    Init(tracking, conversion);
    EXPECT_EQ(tracking->Values(), Calls{"2 no network"});
    EXPECT_TRUE(conversion->Values().empty());
}

TEST_F(AppsFlyerTest, EventsPurchasesAndConsentGoToTheOutboxWithoutSecretsAndBadCountsThrow) {
    JavaClass cls(AppsFlyer);
    cls.CallStatic("QroAppsFlyerSetUserConsent", true);
    cls.CallStatic("QroAppsFlyerLogRichEvent", "af_purchase", 2, JavaStringArray{"af_revenue", "af_currency"},
                   JavaStringArray{"0.99", "USD"});
    // A count of 0 goes with absent arrays, which the outbox shows as null.
    cls.CallStatic("QroAppsFlyerLogRichEvent", "bare", 0, std::optional<JavaStringArray>(),
                   std::optional<JavaStringArray>());
    // The count of 2 exceeds the one-element arrays. The call throws before anything is recorded,
    // so "bad" is missing from the outbox list below.
    EXPECT_THROW(
        cls.CallStatic("QroAppsFlyerLogRichEvent", "bad", 2, JavaStringArray{"a"}, JavaStringArray{"b"}),
        android::JavaException);
    cls.CallStatic("QroAppsFlyerLogPurchase", "public-key-abcd", "signature-wxyz", "{\"orderId\":\"1\"}",
                   "EUR", "1.99");
    cls.CallStatic("QroAppsFlyerSetCustomerUserId", "customer");
    EXPECT_EQ(device.AppsFlyer().Consent(), true);
    // Keys and signatures keep just their last four characters, and the purchase JSON is replaced
    // by its length: {"orderId":"1"} has 15 characters.
    EXPECT_EQ(sdktest::OutboxCalls("appsflyer"),
              (Calls{R"(setUserConsent [true])",
                     R"(logRichEvent ["af_purchase",2,["af_revenue","af_currency"],["0.99","USD"]])",
                     R"(logRichEvent ["bare",0,null,null])",
                     R"(logPurchase ["****abcd","****wxyz","<15 characters>","EUR","1.99"])",
                     R"(setCustomerUserId ["customer"])"}));
}

TEST_F(AppsFlyerTest, TheAttributionIdIsMadeOncePerInstallFromTheClockAndKept) {
    const std::string id = JavaClass(AppsFlyer).CallStatic<std::string>("QroAppsFlyerGetUserID");
    // 13 digits of milliseconds, a dash and 19 more characters, 33 in all.
    EXPECT_EQ(id.size(), 13u + 1u + 19u) << id;
    EXPECT_EQ(id.substr(0, 14), "1767225600000-");  // 2026-01-01T00:00:00Z
    // An id made anew would now start with a later time, so equality shows that the first one was
    // kept.
    clock.Advance(60);
    EXPECT_EQ(JavaClass(AppsFlyer).CallStatic<std::string>("QroAppsFlyerGetUserID"), id);
    std::ifstream kept(data.Path() / "appsflyer-uid");
    std::string stored;
    std::getline(kept, stored);
    EXPECT_EQ(stored, id);
}

}  // namespace
