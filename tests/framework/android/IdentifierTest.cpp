/*
 * Checks the hash helpers, the device identifier built on them and the advertising identifier
 * service that supplies its raw value. An identifier request is answered on the simulated Java
 * thread, so the tests wait for that thread to go idle before they read the locals their callbacks
 * write. The results then live in shared state: the "deviceIdKey" preference, the registered
 * service and its cached answer. The fixture opens the preferences and registers the service
 * before each test body runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>

#include "framework/android/AdvertisingIdentifierService.h"
#include "framework/android/DeviceInfo.h"
#include "framework/android/HashUtilities.h"
#include "framework/services/Services.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/TaskDelay.h"
#include "tests/framework/android/AndroidFixture.h"

namespace framework {
namespace {

// The three SHA-1 rows hash the same bytes, because the second argument is appended to the first:
// "ab" with "c" gives the digest of "abc". The HMAC takes the message first and the key second,
// and returns Base64 (44 characters for 32 bytes), where the other two return lower-case hex.
TEST(HashUtilitiesTest, KnownVectors) {
    struct Case {
        std::string got, expected;
    };
    const Case cases[] = {
        {HashUtilities::Sha1Hash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {HashUtilities::Sha1Hash("abc", ""), "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {HashUtilities::Sha1Hash("ab", "c"), "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {HashUtilities::Md5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {HashUtilities::SHA256HMAC("what do ya want for nothing?", "Jefe"),
         "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM="},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].got, cases[i].expected);
    }
}

class DeviceIdTest : public testing::AndroidFrameworkTest {
  protected:
    // Member initialisers run before this body, so service_ already holds an object when it is
    // registered here.
    DeviceIdTest() {
        engine::PlayerPrefs::Open(Assets().Root() / "prefs");
        Services::CreateServiceSingleton<IAdvertisingIdentifier, AdvertisingIdentifierService>(service_);
    }
    ~DeviceIdTest() override { engine::PlayerPrefs::Close(); }

    /// The identifier as the callback gets it, after the Java thread answered.
    std::string Request() {
        // The callback writes to this local by reference, so the wait has to come before the
        // return. An answer arriving later would write into a frame that is gone.
        std::string got;
        DeviceInfo::RequestDeviceId([&](const std::string& id) { got = id; });
        Runtime().Thread().WaitUntilIdle();
        return got;
    }

    std::shared_ptr<AdvertisingIdentifierService> service_ = std::make_shared<AdvertisingIdentifierService>();
};

// The same salt goes into each row. The third row has "abc" as its identifier too, yet expects
// another digest than the first, which shows that a refused request never sees the real value.
TEST_F(DeviceIdTest, AdvertisingIdentifierWithSaltGivesTheStoredDeviceId) {
    struct Case {
        std::optional<std::string> advertisingId;
        bool accepted;
        const char* expected;  // SHA-1 of the identifier followed by the salt
    };
    const Case cases[] = {
        {"abc", true, "aacd6338b360c9f76129fc96aef4c154826a6bb6"},
        {"", true, "bfeb0f4ad2e0e1ada5e437f310fb37c8d73c4d1c"},      // the salt alone
        {"abc", false, "7866ddaa0799ab2475c1ebe36de865be5c8f4da6"},  // refused: the shared all-zero default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each row has to start like a first launch. A stored id would be returned without asking,
        // and a cached identifier would answer in place of the one the row sets.
        StaticState::ResetAll();
        engine::PlayerPrefs::DeleteAll();
        service_ = std::make_shared<AdvertisingIdentifierService>();
        Services::CreateServiceSingleton<IAdvertisingIdentifier, AdvertisingIdentifierService>(service_);
        Device().AdvertisingIdSource().SetId(c.advertisingId);
        Device().AdvertisingIdSource().SetRequestsAccepted(c.accepted);
        EXPECT_EQ(Request(), c.expected);
        // The request also stores its result, and what it stores is the salted digest, not the raw
        // identifier.
        EXPECT_EQ(engine::PlayerPrefs::GetString("deviceIdKey"), c.expected);
    }
}

// The stored text comes back exactly as it was written: "kept-id" is neither hashed nor checked
// for the form of a digest.
TEST_F(DeviceIdTest, StoredIdIsUsedWithoutAskingForTheAdvertisingIdentifier) {
    engine::PlayerPrefs::SetString("deviceIdKey", "kept-id");
    Device().AdvertisingIdSource().SetRequestsAccepted(false);
    Device().AdvertisingIdSource().SetId("abc");
    EXPECT_EQ(Request(), "kept-id");
    std::string advertising;
    // There is no wait after this call, so the refused request has to be answered before the call
    // returns.
    service_->GetAdvertisingIdentifier([&](const std::string& id) { advertising = id; });
    // Nothing was cached by the device-id request: this is the first ask, answered by the refused fallback.
    EXPECT_EQ(advertising, AdvertisingIdentifierService::DefaultAdvertisingId);
}

TEST_F(DeviceIdTest, CachedAdvertisingIdentifierStaysUntilReset) {
    Device().AdvertisingIdSource().SetId("first");
    std::string got;
    service_->GetAdvertisingIdentifier([&](const std::string& id) { got = id; });
    Runtime().Thread().WaitUntilIdle();
    EXPECT_EQ(got, "first");
    Device().AdvertisingIdSource().SetId("second");
    // The source now says "second", but without a wait only the cached "first" can arrive in time
    // for the check.
    service_->GetAdvertisingIdentifier([&](const std::string& id) { got = id; });
    EXPECT_EQ(got, "first");  // at once, from the cache
    // The true argument passes over the cache and asks the platform again, so the wait for the
    // Java thread is needed once more.
    service_->GetAdvertisingIdentifier([&](const std::string& id) { got = id; }, true);
    Runtime().Thread().WaitUntilIdle();
    EXPECT_EQ(got, "second");
}

// Regression: the platform's answer called back into the service it captured, after that had died.
TEST_F(DeviceIdTest, AnAnswerAfterTheServiceIsGoneReachesOnlyTheCaller) {
    // The Java thread is held until the service is gone. This fixes the order: ask, destroy,
    // answer. Without the hold the answer could come while the service still lives, and the test
    // would prove nothing.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    Runtime().Thread().Post([released] { released.wait(); });  // holds the Java thread
    Device().AdvertisingIdSource().SetId("late");
    std::string got;
    // A service of the test's own is used because service_ is also handed to the registry, so
    // resetting that member need not end the object.
    auto service = std::make_shared<AdvertisingIdentifierService>();
    service->GetAdvertisingIdentifier([&](const std::string& id) { got = id; });
    service.reset();
    // The release must come before the wait: the thread cannot go idle while its posted job is
    // still blocked.
    release.set_value();
    Runtime().Thread().WaitUntilIdle();
    EXPECT_EQ(got, "late");
}

TEST_F(DeviceIdTest, TheAsynchronousFormsWaitForTheAnswer) {
    Device().AdvertisingIdSource().SetId("abc");
    lang::Task<std::string> advertising = service_->GetAdvertisingIdentifierAsync(10);
    lang::Task<std::string> device = DeviceInfo::RequestDeviceIdAsync(10);
    Runtime().Thread().WaitUntilIdle();
    // The tasks complete only as the test clock moves and the delays are pumped. The loop stops
    // after five steps, 0.05 seconds of test time, so a task that never completes fails the
    // assertions below instead of hanging.
    for (int i = 0; i < 5 && !(advertising.IsCompleted() && device.IsCompleted()); ++i) {
        Clock().Advance(0.01);
        lang::TaskDelay::Pump();
    }
    ASSERT_TRUE(advertising.IsCompletedSuccessfully());
    ASSERT_TRUE(device.IsCompletedSuccessfully());
    EXPECT_EQ(advertising.GetResult(), "abc");
    EXPECT_EQ(device.GetResult(), "aacd6338b360c9f76129fc96aef4c154826a6bb6");
    // Known now: at once.
    lang::Task<std::string> again = DeviceInfo::RequestDeviceIdAsync();
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(again.GetResult(), "aacd6338b360c9f76129fc96aef4c154826a6bb6");
}

TEST_F(DeviceIdTest, TheDeviceUniqueIdentifierIsKeptForTheInstall) {
    const std::string id = DeviceInfo::UUID();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceInfo::UUID(), id);
    // The file is read directly because the second UUID() call could also be satisfied by a value
    // held in memory. Only the file shows that the id outlasts the process.
    std::ifstream kept(std::filesystem::path(engine::Application::PersistentDataPath()) / "device-id");
    std::string stored;
    std::getline(kept, stored);
    EXPECT_EQ(stored, id);
    AdvertisingIdentifierService::RuntimeInitialize();  // the load-time hook does nothing
}

}  // namespace
}  // namespace framework
