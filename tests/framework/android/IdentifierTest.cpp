#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/android/AdvertisingIdentifierService.h"
#include "framework/android/DeviceInfo.h"
#include "framework/android/HashUtilities.h"
#include "framework/services/Services.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "tests/framework/android/AndroidFixture.h"

namespace framework {
namespace {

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
    DeviceIdTest() {
        engine::PlayerPrefs::Open(Assets().Root() / "prefs");
        Services::CreateServiceSingleton<IAdvertisingIdentifier, AdvertisingIdentifierService>(service_);
    }
    ~DeviceIdTest() override { engine::PlayerPrefs::Close(); }

    /// The identifier as the callback gets it, after the Java thread answered.
    std::string Request() {
        std::string got;
        DeviceInfo::RequestDeviceId([&](const std::string& id) { got = id; });
        Runtime().Thread().WaitUntilIdle();
        return got;
    }

    std::shared_ptr<AdvertisingIdentifierService> service_ = std::make_shared<AdvertisingIdentifierService>();
};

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
        StaticState::ResetAll();
        engine::PlayerPrefs::DeleteAll();
        service_ = std::make_shared<AdvertisingIdentifierService>();
        Services::CreateServiceSingleton<IAdvertisingIdentifier, AdvertisingIdentifierService>(service_);
        Device().AdvertisingIdSource().SetId(c.advertisingId);
        Device().AdvertisingIdSource().SetRequestsAccepted(c.accepted);
        EXPECT_EQ(Request(), c.expected);
        EXPECT_EQ(engine::PlayerPrefs::GetString("deviceIdKey"), c.expected);
    }
}

TEST_F(DeviceIdTest, StoredIdIsUsedWithoutAskingForTheAdvertisingIdentifier) {
    engine::PlayerPrefs::SetString("deviceIdKey", "kept-id");
    Device().AdvertisingIdSource().SetRequestsAccepted(false);
    Device().AdvertisingIdSource().SetId("abc");
    EXPECT_EQ(Request(), "kept-id");
    std::string advertising;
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
    service_->GetAdvertisingIdentifier([&](const std::string& id) { got = id; });
    EXPECT_EQ(got, "first");  // at once, from the cache
    service_->GetAdvertisingIdentifier([&](const std::string& id) { got = id; }, true);
    Runtime().Thread().WaitUntilIdle();
    EXPECT_EQ(got, "second");
}

}  // namespace
}  // namespace framework
