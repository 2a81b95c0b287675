/*
 * Runs the analytics service against the SDK's recorded outbox and checks, call by call, what
 * reached Firebase. A test builds the service from its settings, gives consent and a device id,
 * initializes it, and waits for the status report that ends the start. Consent and Initialize must
 * come in that order, because a start without consent reports Failed and sends nothing. The
 * recorded list includes the start's own calls, so a test that sends events has to count past
 * them. FirebaseManager is reached through static functions, so the tests look up the modules
 * there and not on the service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/InitializationStatus.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Log.h"
#include "platform/sdk/engineanalytics/CrashReportHandler.h"
#include "services/firebase/FirebaseAnalyticsServiceImplementor.h"
#include "services/firebase/FirebaseManager.h"
#include "services/firebase/FirebaseModules.h"
#include "tests/services/ServicesFixture.h"

namespace services {
namespace {

using framework::InitializationStatus;
using Calls = std::vector<std::string>;

// Members are destroyed in reverse order, so the subscription goes before the vector its callback
// writes to. A new member that callbacks use belongs above the subscription.
class FirebaseTest : public testing::ServicesTest {
  protected:
    /// A back-end over settings with or without game analytics, with its reports recorded.
    std::shared_ptr<FirebaseAnalyticsServiceImplementor> Make(bool sendGameAnalytics) {
        // The flag is set before the service is built, so it holds whether the constructor or the
        // start reads it.
        auto settings = std::make_shared<QroFirebaseSettings>();
        settings->shouldSendGameAnalytics = sendGameAnalytics;
        auto service = std::make_shared<FirebaseAnalyticsServiceImplementor>(settings);
        // Subscribing comes before any start, so a status raised inside Initialize itself is
        // recorded too.
        subscription = service->OnServiceInitialized().Subscribe(
            lang::Delegate<void(framework::IInitializable*, InitializationStatus)>(
                [this](framework::IInitializable*, InitializationStatus s) { reports.push_back(s); }));
        return service;
    }
    /// Consent, start, and everything the start set off.
    std::shared_ptr<FirebaseAnalyticsServiceImplementor> Started(bool sendGameAnalytics,
                                                                 bool consent = true) {
        auto service = Make(sendGameAnalytics);
        // Consent and device id both precede Initialize: the start fails without the first and
        // sends the stored second as the user id. That is why the recorded starts end with
        // setUserId "device-1".
        service->SetUserConsent(consent);
        service->SetDeviceId("device-1");
        service->Initialize();
        // The start finishes some frames later. Any status ends the wait, Failed included, so a
        // test that depends on Success has to check the reports itself.
        SettleUntil([this] { return !reports.empty(); });
        return service;
    }
    // Each entry is the call's name followed by its arguments as a JSON array, in the order the
    // calls were made.
    static Calls Sent() { return sdktest::OutboxCalls("firebase"); }
    static framework::EventParameters Params(
        std::initializer_list<std::pair<std::string, std::string>> entries) {
        framework::EventParameters p;
        for (const auto& [k, v] : entries) p[k] = v;
        return p;
    }

    std::vector<InitializationStatus> reports;
    lang::Subscription subscription;
};

TEST_F(FirebaseTest, WithTheDefaultSettingsEventsAndPropertiesAreDroppedButTheUserIdIsSet) {
    auto service = Started(false);
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Success});
    // The cast gives null when another class, or none, stands behind the interface, so this pins
    // which implementation the default settings choose.
    EXPECT_NE(std::dynamic_pointer_cast<FirebaseAnalyticsAttribution>(
                  FirebaseManager::GetModule<IFirebaseAnalytics>()),
              nullptr);
    service->SendEvent("bank_show", Params({{"placement", "menu"}}));
    service->SetUserProperty("sessions_count", "2");
    // Without this wait, an event that was merely late would look like a dropped one.
    Settle();
    EXPECT_EQ(Sent(), (Calls{R"(analytics.setAnalyticsCollectionEnabled [true])",
                             R"(app.create ["[DEFAULT]"])", R"(analytics.setUserId ["device-1"])"}));
}

TEST_F(FirebaseTest, WithGameAnalyticsEventsKeepTheirParameterOrderAndEmptyOrMissingMapsSendTheNameAlone) {
    auto service = Started(true);
    // The keys are deliberately not in alphabetical order: a map that sorted them would put
    // content_type first and fail the comparison below.
    service->SendEvent("match_start",
                       Params({{"minutes_in_game", "0.5"}, {"content_type", "pistol"}, {"lvl", "3"}}));
    // Settling after each event keeps the three in a known order in the outbox. The user property
    // below needs no such wait; it is recorded by the time its call returns.
    Settle();
    service->SendEvent("off_claim", framework::EventParameters{});
    Settle();
    service->SendEvent("bank_skip", std::nullopt);
    Settle();
    service->SetUserProperty("matches_count", "4");
    const Calls sent = Sent();
    // Three start calls (0 to 2), three events (3 to 5) and one property (6) make 7. The assertion
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(
        sent[3],
        R"(analytics.logEvent ["match_start",{"minutes_in_game":"0.5","content_type":"pistol","lvl":"3"}])");
    // An empty map gives the same call as no map: the name stands alone, with no empty object
    // after it.
    EXPECT_EQ(sent[4], R"(analytics.logEvent ["off_claim"])");
    EXPECT_EQ(sent[5], R"(analytics.logEvent ["bank_skip"])");
    EXPECT_EQ(sent[6], R"(analytics.setUserProperty ["matches_count","4"])");
}

// The player's answer reaches Firebase as given: without consent nothing is collected.
TEST_F(FirebaseTest, ConsentRefusedSwitchesCollectionOffAndStillCountsAsGiven) {
    auto service = Started(true, false);
    // A refusal is still an answer, so the consent counts as specified and the start goes on to
    // Success.
    EXPECT_TRUE(FirebaseManager::IsConsentSpecified());
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Success});
    service->SendEvent("bank_show", std::nullopt);
    Settle();
    // Refusal changes the first call to false, yet the app is still created and the user id still
    // set. The event is missing although game analytics is on.
    EXPECT_EQ(Sent(), (Calls{R"(analytics.setAnalyticsCollectionEnabled [false])",
                             R"(app.create ["[DEFAULT]"])", R"(analytics.setUserId ["device-1"])"}));
}

TEST_F(FirebaseTest, AStartWithoutAConsentCallReportsFailedInsteadOfQuitting) {
    lang::LogCapture log;
    // Make is used here because Started calls SetUserConsent whatever its argument, and this case
    // needs that call to be absent.
    auto service = Make(true);
    service->Initialize();
    Settle();
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Failed});
    EXPECT_TRUE(log.Contains(FirebaseManager::ConsentMissingMessage));
    // An empty outbox shows that the start gave up before creating the app.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(FirebaseTest, TheDependencyCheckRunsFirstAndAFailedOneIsLoggedWithoutStoppingTheStart) {
    lang::LogCapture log;
    // The scripted check answers after 2000 ms, so the start can be observed both before and after
    // the answer.
    sdk::FirebaseApp::ScriptDependencyCheck(sdk::DependencyStatus::UnavailableUpdating, 2000);
    bool managerDone = false;
    auto done =
        FirebaseManager::OnInitialize().Subscribe(lang::Delegate<void()>([&] { managerDone = true; }));
    auto service = Make(true);
    service->SetUserConsent(true);
    service->Initialize();
    Settle();
    EXPECT_FALSE(managerDone);  // the other modules wait for the check
    EXPECT_TRUE(reports.empty());
    // The cap is raised above 2 seconds so that the single long frame below counts in full and
    // reaches the scripted delay.
    engine::Time::SetMaximumDeltaTime(5.0f);
    StepFrame(2.0f);
    Settle();
    EXPECT_TRUE(managerDone);
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Success});
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableUpdating"));
    // Success is reported although no default app exists: a failed check is logged and the start
    // carries on without the app.
    EXPECT_FALSE(sdk::FirebaseApp::HasDefaultInstance());
}

TEST_F(FirebaseTest, ADeviceIdSetBeforeTheStartIsOnlyStoredAndOneSetAfterItBecomesTheUserId) {
    auto service = Make(true);
    service->SetUserConsent(true);
    service->SetDeviceId("early");
    // Consent goes out at once, before the start, while the early id leaves no call yet.
    EXPECT_EQ(Sent(), Calls{R"(analytics.setAnalyticsCollectionEnabled [true])"});
    service->Initialize();
    SettleUntil([this] { return !reports.empty(); });  // a loaded machine may take more than a few frames
    service->SetDeviceId("later");
    const Calls sent = Sent();
    // Guards the size() - 2 below, which would wrap round to a huge index on a shorter list.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2], R"(analytics.setUserId ["early"])");
    EXPECT_EQ(sent.back(), R"(analytics.setUserId ["later"])");
}

TEST_F(FirebaseTest, CrashReportsGoToTheReporterAndTheEnginesMetadataWhileTheDummyThrows) {
    auto service = Started(true);
    // One call feeds two places: the engine's crash metadata, read back below, and a Crashlytics
    // custom key.
    service->SetCrashlyticsUserMetadata("level", "7");
    service->LogException(lang::ArgumentException("bad value"));
    EXPECT_EQ(sdk::CrashReportHandler::GetUserMetadata("level"), "7");
    const Calls sent = Sent();
    EXPECT_EQ(sent[sent.size() - 2], R"(crashlytics.setCustomKey ["level","7"])");
    EXPECT_EQ(sent.back(), R"(crashlytics.logException ["ArgumentException","bad value"])");

    FirebaseCrashlyticsDummy dummy;
    try {
        dummy.LogException(lang::ArgumentException("bad value"));
        // Reached only if the dummy returns normally, so a silent dummy fails the test.
        ADD_FAILURE() << "the dummy must throw";
    } catch (const lang::Exception& e) {
        EXPECT_STREQ(e.what(), "bad value");
    }
}

TEST_F(FirebaseTest, TheDummyFeaturesAnswerNothingThroughTheirCallbacks) {
    Started(true);
    // The optionals start empty, and an empty one equals neither false nor "", so the checks below
    // also prove that each callback ran, and ran before its call returned.
    std::optional<bool> stored, signedIn;
    std::optional<std::string> data, instance;
    FirebaseAnalyticsServiceImplementor::SetUserData("{}", [&](bool ok) { stored = ok; });
    FirebaseAnalyticsServiceImplementor::GetUserData([&](const std::string& d) { data = d; });
    FirebaseAnalyticsServiceImplementor::SignIn("token", [&](bool ok) { signedIn = ok; });
    FirebaseManager::FetchInstanceId([&](const std::string& id) { instance = id; });
    EXPECT_EQ(stored, false);
    EXPECT_EQ(signedIn, false);
    EXPECT_EQ(data, "");
    EXPECT_EQ(instance, "");
    EXPECT_FALSE(FirebaseAnalyticsServiceImplementor::IsLoggedIn());
    EXPECT_EQ(FirebaseManager::GetRemoteSettingsString("any"), "");
    FirebaseAnalyticsServiceImplementor::SetUserData("{}", nullptr);  // no callback, no call
}

}  // namespace
}  // namespace services
