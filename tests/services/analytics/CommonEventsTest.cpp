/*
 * Checks the purchase events made from ad impressions, the numbering of retention days and the
 * restart of the session clock. Impressions are read back from the Firebase outbox, while the
 * other tests move the test clock or the application state and then ask the tracker through its
 * static methods.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/android/QroApplicationStateRegister.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/DateTime.h"
#include "services/analytics/CommonEvents.h"
#include "services/analytics/CommonGameAnalyticsTracker.h"
#include "tests/services/ServicesFixture.h"

namespace services {
namespace {

using Calls = std::vector<std::string>;

class CommonEventsTest : public testing::ServicesTest {};

TEST_F(CommonEventsTest, APaidImpressionBecomesAFirebasePurchaseAndAnUnknownRevenueSendsNothing) {
    CommonEvents::SendImpressionData("MAX", R"({"network_name":"Pangle","country_code":"DE","revenue":0.0})",
                                     "unit-1", 0.0f);
    // The value comes from the last argument and not from the JSON: this text has no revenue, and
    // 1.5 is still reported.
    CommonEvents::SendImpressionData("MAX", R"({"country_code":"US"})", "unit-2", 1.5f);
    // Text that cannot be parsed costs only the network name and the country, which are sent
    // empty; the purchase itself still goes out.
    CommonEvents::SendImpressionData("MAX", "not json", "unit-3", 0.25f);
    // A negative revenue stands for unknown and sends nothing, whereas the zero of unit-1 is a
    // known amount and is reported.
    CommonEvents::SendImpressionData("MAX", R"({"network_name":"Pangle"})", "unit-4", -1.0f);
    EXPECT_EQ(
        sdktest::OutboxCalls("firebase"),
        (Calls{
            R"(analytics.logEvent ["purchase",{"adUnitIdentifier":"unit-1","currency":"USD","networkName":"Pangle","value":0.0,"location":"DE"}])",
            R"(analytics.logEvent ["purchase",{"adUnitIdentifier":"unit-2","currency":"USD","networkName":"","value":1.5,"location":"US"}])",
            R"(analytics.logEvent ["purchase",{"adUnitIdentifier":"unit-3","currency":"USD","networkName":"","value":0.25,"location":""}])",
        }));
}

TEST_F(CommonEventsTest, TheRetentionDayStartsFourHoursAfterTheFirstLaunchAndCountsDaysOneAndTwoOnly) {
    using lang::DateTime;
    using lang::DateTimeKind;
    // Takes local time and converts it for the clock, because the day boundary is judged in local
    // time and the cases would otherwise shift with the zone of the machine.
    const auto at = [&](int day, int hour, int minute) {
        Clock().SetUtcNowTicks(
            DateTime(2026, 3, day, hour, minute, 0, DateTimeKind::Local).ToUniversalTime().Ticks());
    };
    at(10, 12, 0);
    EXPECT_EQ(CommonGameAnalyticsTracker::CurrentRetentionDay(), -1);  // no first launch
    // Four hours after 23:00 on the 10th is 03:00 on the 11th. So 02:59 still gives -1, 03:00
    // gives day 1 and the 12th gives day 2, while the 13th would be day 3, which is not counted
    // and gives -1 again.
    CommonGameAnalyticsTracker::SetFirstLaunchDate(DateTime(2026, 3, 10, 23, 0, 0, DateTimeKind::Local));
    struct Case {
        int day, hour, minute;
        int64_t expected;
    };
    const Case cases[] = {
        {11, 0, 30, -1},  // a new calendar day, but within four hours of the first launch
        {11, 2, 59, -1}, {11, 3, 0, 1}, {12, 18, 0, 2}, {13, 9, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
        at(c.day, c.hour, c.minute);
        EXPECT_EQ(CommonGameAnalyticsTracker::CurrentRetentionDay(), c.expected);
    }
    EXPECT_EQ(CommonGameAnalyticsTracker::RetentionEventName(2), "retention_2");
    EXPECT_TRUE(CommonGameAnalyticsTracker::IsRetentionEventAvailable("retention_2"));
    // Asking whether the event is available does not use it up; only this call does, so each
    // retention event can be sent once.
    CommonGameAnalyticsTracker::SaveRetentionEvent("retention_2");
    EXPECT_FALSE(CommonGameAnalyticsTracker::IsRetentionEventAvailable("retention_2"));
}

TEST_F(CommonEventsTest, TheSessionClockRestartsOnEveryReturnToTheForeground) {
    CommonGameAnalyticsTracker::Initialize();
    CommonGameAnalyticsTracker::Initialize();  // listens once
    // Lets some time pass, so that a clock restarted by mistake on leaving would differ from the
    // zero expected below.
    StepFrames(3);
    framework::QroApplicationStateRegister::ApplicationChangedState(false);
    EXPECT_EQ(CommonGameAnalyticsTracker::SessionStartTimeInSeconds(), 0.0f);  // leaving changes nothing
    StepFrames(3);
    framework::QroApplicationStateRegister::ApplicationChangedState(true);
    EXPECT_FLOAT_EQ(CommonGameAnalyticsTracker::SessionStartTimeInSeconds(),
                    engine::Time::RealtimeSinceStartup());
}

}  // namespace
}  // namespace services
