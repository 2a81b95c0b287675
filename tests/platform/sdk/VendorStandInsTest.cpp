/*
 * Checks what the analytics and crash-report classes record for each vendor. Calls end up as JSON
 * lines in an outbox file per vendor, inside a temporary data directory, and the tests read them
 * back and compare text, order and time. The vendor classes keep static state, so the fixture
 * resets them around each test, and a manual clock makes timestamps and delays predictable.
 * AppMetrica reports wait in a buffer until sent, so those tests must send before they read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/lang/Clock.h"
#include "platform/lang/Log.h"
#include "platform/lang/TaskDelay.h"
#include "platform/sdk/appmetrica/AppMetrica.h"
#include "platform/sdk/engineanalytics/CrashReportHandler.h"
#include "platform/sdk/engineanalytics/EngineAnalytics.h"
#include "platform/sdk/firebase/FirebaseAnalytics.h"
#include "platform/sdk/firebase/FirebaseApp.h"
#include "platform/sdk/firebase/FirebaseCrashlytics.h"
#include "tests/platform/sdk/OutboxReader.h"

namespace {

using Calls = std::vector<std::string>;
using sdktest::OutboxCalls;
using sdktest::OutboxLines;

class VendorStandInTest : public ::testing::Test {
  protected:
    // The members below are built before this body runs and destroyed after the destructor's body,
    // so both resets happen under the manual clock and with the temporary directory in place.
    VendorStandInTest() { Reset(); }
    ~VendorStandInTest() override { Reset(); }
    // Without this, a switch such as disabled collection, a scripted answer or a buffered report
    // would leak from one test into the next.
    static void Reset() {
        sdk::AppMetrica::Instance().Reset();
        sdk::EngineAnalytics::Reset();
        sdk::CrashReportHandler::Reset();
        sdk::FirebaseApp::Reset();
        sdk::FirebaseAnalytics::Reset();
    }

    // The clock must be declared before the scope that refers to it: members are destroyed in
    // reverse order, so the scope ends while the clock still exists.
    lang::ManualClock clock;  // 2026-01-01T00:00:00Z
    lang::ScopedClock clockScope{clock};
    sdktest::TemporaryDataDirectory data;
};

// ---- the outbox ----

TEST_F(VendorStandInTest, OutboxLinesCarryTheClocksTimeTheCallAndItsArgumentsInOrder) {
    clock.Advance(1.25);
    // Covers each kind of value once. The float 0.1f must be written as 0.1 and not with the
    // digits of its double value, a missing text becomes null, and the object keeps b before a.
    sdk::Outbox::Append(
        "vendor", "call",
        {"text", 3, 0.1f, true, nullptr,
         sdk::OutboxValue::MakeObject({{"b", 1}, {"a", sdk::OutboxValue::Texts({"x", std::nullopt})}})});
    const auto lines = OutboxLines("vendor");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0].dump(),
        R"({"time":"2026-01-01T00:00:01.250Z","call":"call","args":["text",3,0.1,true,null,{"b":1,"a":["x",null]}]})");
    EXPECT_EQ(sdk::Outbox::PathOf("vendor"), data.Path() / "outbox" / "vendor.jsonl");
}

// Worker tasks send at once: no line may be torn or lost.
TEST_F(VendorStandInTest, OutboxLinesFromManyThreadsStayWholeAndNoneIsLost) {
    std::vector<std::thread> threads;
    // The thread number is captured by value, because the loop changes it while the threads run.
    // It also picks the filler letter, a to d, so mixed lines would be visible.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                sdk::Outbox::Append("busy", "call", {t, i, std::string(200, static_cast<char>('a' + t))});
        });
    for (auto& thread : threads) thread.join();
    const auto lines = OutboxLines("busy");  // each parses, or the test fails here
    ASSERT_EQ(lines.size(), 200u);
    std::set<std::pair<int, int>> seen;
    // Collects the thread and index of each line. A set drops duplicates, so 200 distinct pairs
    // out of 4 × 50 calls prove that none was lost or written twice.
    for (const auto& line : lines) seen.emplace(line["args"][0].get<int>(), line["args"][1].get<int>());
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(VendorStandInTest, AnOutboxThatCannotBeWrittenDropsTheLineAndSaysSoOnce) {
    std::filesystem::create_directories(data.Path());
    // A plain file with the folder's name makes the folder impossible to create. The temporary
    // stream closes at the end of the statement, before the first append.
    std::ofstream(data.Path() / "outbox") << "a file where the folder should be";
    lang::LogCapture log;
    sdk::Outbox::Append("blocked", "call", {});
    sdk::Outbox::Append("blocked", "call", {});
    EXPECT_TRUE(sdk::Outbox::ReadLines("blocked").empty());
    // Two appends failed but only one message is logged, so a lasting fault does not flood the
    // log.
    EXPECT_EQ(log.Count("Cannot write the outbox of blocked"), 1u);
}

// ---- AppMetrica ----

TEST_F(VendorStandInTest, AppMetricaReportsLeaveWhenTheBufferIsSentWithTheTimeTheyWereMade) {
    auto& metrica = sdk::AppMetrica::Instance();
    metrica.ReportEvent("level_start", {{"level_number", int64_t{3}}, {"level_type", std::string("boss")}});
    clock.Advance(2);
    metrica.ReportEvent("stage_finish", {{"progress", 0.5f}, {"ok", true}});
    // Reporting alone writes nothing; both reports are still in the buffer.
    EXPECT_TRUE(OutboxLines("appmetrica").empty());
    EXPECT_EQ(metrica.BufferedCount(), 2u);
    metrica.SendEventsBuffer();
    const auto lines = OutboxLines("appmetrica");
    ASSERT_EQ(lines.size(), 2u);
    // The clock stood two seconds later when the buffer was sent, so a time taken at sending would
    // read 02.000.
    EXPECT_EQ(lines[0]["time"], "2026-01-01T00:00:00.000Z");
    EXPECT_EQ(lines[0]["args"].dump(), R"(["level_start",{"level_number":3,"level_type":"boss"}])");
    EXPECT_EQ(lines[1]["args"].dump(), R"(["stage_finish",{"progress":0.5,"ok":true}])");
    EXPECT_EQ(metrica.BufferedCount(), 0u);
}

TEST_F(VendorStandInTest, AppMetricaKeepsItsBufferOfflineAndSendsAFullOneOnItsOwn) {
    auto& metrica = sdk::AppMetrica::Instance();
    metrica.SetOffline(true);
    // Goes one past the limit to show that the buffer grows while offline instead of dropping
    // reports; the explicit send below has no effect either.
    for (size_t i = 0; i < sdk::AppMetrica::MaxBufferedReports + 1; ++i) metrica.ReportEvent("e", {});
    metrica.SendEventsBuffer();
    EXPECT_TRUE(OutboxLines("appmetrica").empty());
    EXPECT_EQ(metrica.BufferedCount(), sdk::AppMetrica::MaxBufferedReports + 1);
    metrica.SetOffline(false);
    metrica.ReportEvent("e", {});  // a full buffer goes at the next report
    // The limit plus one report held from before, plus the one just made, all leave together.
    EXPECT_EQ(OutboxLines("appmetrica").size(), sdk::AppMetrica::MaxBufferedReports + 2);
}

// ---- the engine maker's analytics and crash metadata ----

TEST_F(VendorStandInTest, EngineCustomEventsAreSentWithTheirMapOrNullAndRefusalsSayWhy) {
    using sdk::EngineAnalytics;
    using R = sdk::EngineAnalyticsResult;
    EXPECT_EQ(EngineAnalytics::CustomEvent("plain"), R::Ok);
    EXPECT_EQ(EngineAnalytics::CustomEvent("with", sdk::EngineAnalyticsParameters{{"b", "1"}, {"a", "2"}}),
              R::Ok);
    // An empty map and no map are different: this one is written as {}, the plain event as null.
    EXPECT_EQ(EngineAnalytics::CustomEvent("empty", sdk::EngineAnalyticsParameters{}), R::Ok);
    EXPECT_EQ(EngineAnalytics::CustomEvent(""), R::InvalidData);
    // Builds eleven equal pairs; it is the number of entries that gets the event refused.
    EXPECT_EQ(EngineAnalytics::CustomEvent("many", sdk::EngineAnalyticsParameters(11, {"p", "v"})),
              R::TooManyItems);
    // Scripted results are used up one per call, in order: the next event is refused, the one
    // after it accepted.
    EngineAnalytics::ScriptResults({R::TooManyRequests, R::Ok});
    EXPECT_EQ(EngineAnalytics::CustomEvent("limited"), R::TooManyRequests);
    EXPECT_EQ(EngineAnalytics::CustomEvent("scripted ok"), R::Ok);
    EngineAnalytics::SetEnabled(false);
    EXPECT_EQ(EngineAnalytics::CustomEvent("off"), R::AnalyticsDisabled);
    sdk::CrashReportHandler::SetUserMetadata("user", "42");
    EXPECT_EQ(sdk::CrashReportHandler::GetUserMetadata("user"), "42");
    // Only accepted calls leave a line. The empty name, the oversized map, the rate-limited event
    // and the disabled one are absent.
    EXPECT_EQ(OutboxCalls("engineanalytics"),
              (Calls{R"(customEvent ["plain",null])", R"(customEvent ["with",{"b":"1","a":"2"}])",
                     R"(customEvent ["empty",{}])", R"(customEvent ["scripted ok",null])",
                     R"(crashReport.setUserMetadata ["user","42"])"}));
}

// ---- Firebase ----

TEST_F(VendorStandInTest, FirebaseSendsTypedParametersAndDropsWhatTheSdkWouldRefuse) {
    using sdk::FirebaseAnalytics;
    lang::LogCapture log;
    FirebaseAnalytics::LogEvent("purchase",
                                {{"value", 0.5}, {"count", int64_t{2}}, {"currency", std::string("USD")}});
    FirebaseAnalytics::LogEvent("bare");
    // Each name breaks one rule: empty, a leading digit, a reserved prefix, a space, and a length
    // of 41 characters where 40 are allowed.
    for (const char* name :
         {"", "1st", "firebase_x", "has space", "x123456789x123456789x123456789x123456789x"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FirebaseAnalytics::IsValidEventName(name));
        FirebaseAnalytics::LogEvent(name);
    }
    // An overlong text value is cut to 100 characters and the event still goes out, whereas the
    // 25-character property name below is one too long and its call is dropped.
    FirebaseAnalytics::LogEvent("long", {{"text", std::string(150, 'x')}});
    FirebaseAnalytics::SetUserProperty("a_property_name_too_long_", "v");
    FirebaseAnalytics::SetUserProperty("sessions_count", "3");
    const Calls calls = OutboxCalls("firebase");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], R"(analytics.logEvent ["purchase",{"value":0.5,"count":2,"currency":"USD"}])");
    EXPECT_EQ(calls[1], R"(analytics.logEvent ["bare"])");
    EXPECT_EQ(calls[2], R"(analytics.logEvent ["long",{"text":")" + std::string(100, 'x') + R"("}])");
    EXPECT_EQ(calls[3], R"(analytics.setUserProperty ["sessions_count","3"])");
    // Five event names and one property name. The direct validity checks log nothing, or the count
    // would be higher.
    EXPECT_EQ(log.Count("is invalid"), 6u);
}

TEST_F(VendorStandInTest, FirebaseWithCollectionOffSendsNoEventsOrPropertiesButTheUserId) {
    using sdk::FirebaseAnalytics;
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
    FirebaseAnalytics::LogEvent("hidden");
    FirebaseAnalytics::SetUserProperty("hidden", "1");
    FirebaseAnalytics::SetUserId("device");
    sdk::FirebaseCrashlytics::SetCustomKey("key", "value");
    sdk::FirebaseCrashlytics::LogException("ArgumentException", "bad");
    // The switch itself is recorded, and it silences only events and user properties: the user id
    // and both crash-report calls still go out.
    EXPECT_EQ(OutboxCalls("firebase"),
              (Calls{R"(analytics.setAnalyticsCollectionEnabled [false])",
                     R"(analytics.setUserId ["device"])", R"(crashlytics.setCustomKey ["key","value"])",
                     R"(crashlytics.logException ["ArgumentException","bad"])"}));
}

TEST_F(VendorStandInTest, FirebaseDependencyCheckAnswersTheScriptedStatusAfterItsDelay) {
    // With nothing scripted, the answer is there at once, without moving the clock or pumping.
    auto now = sdk::FirebaseApp::CheckAndFixDependenciesAsync();
    EXPECT_EQ(now.GetResult(), sdk::DependencyStatus::Available);

    sdk::FirebaseApp::ScriptDependencyCheck(sdk::DependencyStatus::UnavailableUpdating, 500);
    auto later = sdk::FirebaseApp::CheckAndFixDependenciesAsync();
    // Pumping before the 500 ms have passed must not finish the task; after the clock moves 0.5 s,
    // the next pump does.
    lang::TaskDelay::Pump();
    EXPECT_FALSE(later.IsCompleted());
    clock.Advance(0.5);
    lang::TaskDelay::Pump();
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_EQ(later.GetResult(), sdk::DependencyStatus::UnavailableUpdating);

    // The dependency check does not create the app. The first use of the default instance does,
    // and later uses return the same object, so a single create line is recorded.
    EXPECT_FALSE(sdk::FirebaseApp::HasDefaultInstance());
    EXPECT_EQ(&sdk::FirebaseApp::DefaultInstance(), &sdk::FirebaseApp::DefaultInstance());
    EXPECT_EQ(OutboxCalls("firebase"), Calls{R"(app.create ["[DEFAULT]"])"});
}

}  // namespace
