/*
 * Runs the AppsFlyer back-end, the static manager beneath it and the cross-promotion tracker
 * against a scripted device, and compares the calls that arrive in the appsflyer outbox. Started
 * follows the order a good start needs: consent, device identifier, Initialize, and then a wait
 * for the reported status, which a subscription in the fixture collects. Events are sent from
 * worker tasks, so the tests let them settle before they read the outbox. Keys and signatures
 * appear there with only their last four characters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/Services.h"
#include "platform/android/JavaException.h"
#include "platform/lang/Log.h"
#include "services/analytics/AnalyticsManagerSettings.h"
#include "services/analytics/AnalyticsProcessor.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/attribution/AppsFlyerAnalyticsServiceImplementor.h"
#include "services/attribution/AppsFlyerCrossPromoTracker.h"
#include "services/attribution/QroAppsFlyerManager.h"
#include "services/firebase/FirebaseAnalyticsServiceImplementor.h"
#include "tests/services/ServicesFixture.h"

namespace services {
namespace {

using framework::InitializationStatus;
using Calls = std::vector<std::string>;

/// One promoted application's campaign, as a cross-promotion feed would give it.
class Campaign final : public framework::ICrossPromoAdData {
  public:
    std::string AppId() const override { return "com.example.other"; }
    std::string AppName() const override { return "Other"; }
    std::string StoreId() const override { return "com.example.other"; }
    std::string StoreUrl() const override { return "https://play.example.com/other"; }
    std::string DeepLink() const override { return {}; }
    std::string VideoPortraitUrl() const override { return {}; }
    std::string VideoLandscapeUrl() const override { return {}; }
    std::string CampaignName() const override { return "spring"; }
    // Reaches both results of the tracker as af_c_id: the tracking parameters and the report of a
    // show.
    std::string CampainId() const override { return "c-7"; }
    std::string ClickLookbackPeriod() const override { return "7d"; }
    std::string ViewthroughLookbackPeriod() const override { return "1d"; }
    std::string MediaSource() const override { return "xpromo"; }
    std::string PortraitContentName() const override { return "portrait_a"; }
    std::string PromotionId() const override { return "p-1"; }
    std::string PromotionName() const override { return "Spring"; }
    std::string LandscapeContentName() const override { return "landscape_a"; }
    // The application that shows the promotion, sent as af_siteid; AppId and StoreId above name
    // the one being promoted.
    std::string CurrentAppId() const override { return "com.example"; }
};

class AttributionTest : public testing::ServicesTest {
  protected:
    AttributionTest() { RegisterAnalyticsTypes(); }
    // The default key ends in 1234, which is the part that the expected init calls show as
    // "****1234".
    std::shared_ptr<AppsFlyerAnalyticsServiceImplementor> Make(std::string key = "dev-key-1234") {
        auto service = std::make_shared<AppsFlyerAnalyticsServiceImplementor>(
            AppsFlyerSettings("com.example", key, false));
        // Subscribed before the service is handed out, so that a status raised from inside
        // Initialize is recorded too. The subscription is kept in the fixture so that it lasts
        // beyond this method.
        subscription = service->OnServiceInitialized().Subscribe(
            lang::Delegate<void(framework::IInitializable*, InitializationStatus)>(
                [this](framework::IInitializable*, InitializationStatus s) { reports.push_back(s); }));
        return service;
    }
    // Consent has to be given before Initialize, since a start without it reports Failed.
    std::shared_ptr<AppsFlyerAnalyticsServiceImplementor> Started() {
        auto service = Make();
        service->SetUserConsent(true);
        service->SetDeviceId("device-1");
        service->Initialize();
        // Any status ends the wait, so this also serves tests that script a warning. The list has
        // to be empty beforehand, or the wait would end at once on an old report.
        SettleUntil([this] { return !reports.empty(); });
        return service;
    }
    static Calls Sent() { return sdktest::OutboxCalls("appsflyer"); }

    std::vector<InitializationStatus> reports;
    lang::Subscription subscription;
};

TEST_F(AttributionTest, EventsWithEmptyAndMissingMapsSendTheCountZeroWithEmptyOrNoArrays) {
    auto service = Started();
    framework::EventParameters params;
    // The names and the values travel as two parallel arrays in the order of insertion, so
    // af_revenue stays ahead of af_currency in both.
    params["af_revenue"] = "0.99";
    params["af_currency"] = "USD";
    service->SendEvent("af_purchase", params);
    // Each send runs on a worker task of its own. Settling after each one fixes the order in which
    // the calls reach the outbox.
    Settle();
    service->SendEvent("empty", framework::EventParameters{});
    Settle();
    service->SendEvent("none", std::nullopt);
    Settle();
    // A lone value is sent under the name af_param_1 with a count of 1, and it stays text, so the
    // leading zero of 080 is kept.
    QroAppsFlyerManager::LogEvent("TEST", "080");
    // An empty map and a missing one both send the count 0, but the first comes with two empty
    // arrays and the second with two nulls.
    EXPECT_EQ(Sent(), (Calls{R"(setUserConsent [true])", R"(init ["****1234","device-1",false])",
                             R"(logRichEvent ["af_purchase",2,["af_revenue","af_currency"],["0.99","USD"]])",
                             R"(logRichEvent ["empty",0,[],[]])", R"(logRichEvent ["none",0,null,null])",
                             R"(logRichEvent ["TEST",1,["af_param_1"],["080"]])"}));
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Success});
}

// A send runs on a worker task that nobody waits for: what it throws must still be seen.
TEST_F(AttributionTest, ASendThatFailsOnItsWorkerIsLogged) {
    auto service = Started();
    // Scripted only after the start has gone through, so the exception strikes the send alone.
    Runtime().Script("com.kendral.QroAppsFlyerManager.QroAppsFlyerManager", "QroAppsFlyerLogRichEvent",
                     [](const android::JavaArgs&) -> android::JavaValue {
                         throw android::JavaException("java.lang.IllegalStateException", "tracking stopped");
                     });
    lang::LogCapture log;
    // The call itself returns normally. The exception is thrown on the worker, where it is turned
    // into a log line with the event name and the Java class and message.
    service->SendEvent("lost", std::nullopt);
    Settle();
    EXPECT_TRUE(
        log.Contains("Sending the event lost failed: java.lang.IllegalStateException: tracking stopped"));
}

// The player's answer reaches the service as given.
TEST_F(AttributionTest, ARefusedConsentReachesJavaAsFalseAndStillCountsAsGiven) {
    QroAppsFlyerManager::SetUserConsent(false);
    // Tells whether the player has answered, not what the answer was; the refusal itself is
    // checked on the Java side below.
    EXPECT_TRUE(QroAppsFlyerManager::IsConsentSpecified());
    EXPECT_EQ(Device().AppsFlyer().Consent(), false);
}

TEST_F(AttributionTest, AStartWithoutConsentReportsFailedAndASecondStartIsIgnored) {
    lang::LogCapture log;
    auto refused = Make();
    // No consent has been given at this point, so the start ends in the service: it reports Failed
    // and logs the reason.
    refused->Initialize();
    Settle();
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Failed});
    EXPECT_TRUE(log.Contains(QroAppsFlyerManager::ConsentMissingMessage));
    // The refused attempt must not count as a start, or the proper one below would be ignored as a
    // second.
    EXPECT_FALSE(QroAppsFlyerManager::IsInitializationStarted());

    // Emptied because Started waits for the list to be filled; with the old Failed in it, the wait
    // would end at once.
    reports.clear();
    Started();
    // Uses another key, debug flag and device, so a second init would stand out in the outbox.
    // Neither a further init nor a further report may come of it.
    QroAppsFlyerManager::Initialize(AppsFlyerSettings("other", "other-key-9999", true), "device-2");
    Settle();
    Calls inits;
    // Keeps only the init calls, as the outbox also holds the consent.
    for (const std::string& call : Sent())
        if (call.rfind("init ", 0) == 0) inits.push_back(call);
    EXPECT_EQ(inits, Calls{R"(init ["****1234","device-1",false])"});
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Success});
}

TEST_F(AttributionTest, TheJavaStatusBecomesTheBackEndsStatus) {
    using Bridge = QroAppsFlyerManager::InitializationStatus;
    struct Case {
        int32_t java;
        InitializationStatus expected;
    };
    // Both 0 and 2 are failures for the framework. The value 7 lies outside the known ones and
    // becomes None instead of being taken for a success or a failure.
    const Case cases[] = {{0, InitializationStatus::Failed},
                          {1, InitializationStatus::Success},
                          {2, InitializationStatus::Failed},
                          {3, InitializationStatus::Warning},
                          {7, InitializationStatus::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.java);
        EXPECT_EQ(AppsFlyerAnalyticsServiceImplementor::ToFrameworkStatus(static_cast<Bridge>(c.java)),
                  c.expected);
    }
    // The whole way once: Java's warning, with its message logged, is the back-end's warning.
    lang::LogCapture log;
    // Has to be scripted before Started, because the device gives this answer during the start.
    Device().AppsFlyer().ScriptStart(3, "slow network");
    Started();
    EXPECT_EQ(reports, std::vector<InitializationStatus>{InitializationStatus::Warning});
    EXPECT_TRUE(log.Contains("AppsFlyer initialization warning slow network"));
}

TEST_F(AttributionTest, AnEmptyCampaignIsTheDefaultCampaignName) {
    std::vector<std::string> received;
    // Subscribed before the start so that the campaign is caught whenever it comes, and held in a
    // local so that the subscription lasts until the end of the test.
    auto conversion = QroAppsFlyerManager::OnConversionDataReceived().Subscribe(
        lang::Delegate<void(const std::string&)>([&](const std::string& c) { received.push_back(c); }));
    Device().AppsFlyer().ScriptCampaign("");
    Started();
    // The conversion data comes on its own hop after the start's report.
    SettleUntil([&] { return !received.empty(); });
    EXPECT_EQ(received, std::vector<std::string>{"CommonxPromo"});
    // The getter has to give the same replaced name that the listeners received.
    EXPECT_EQ(QroAppsFlyerManager::GetCampaignName(), "CommonxPromo");
}

TEST_F(AttributionTest, AGooglePlayPurchaseGoesThroughJavaWithoutProductOrTransaction) {
    // The product coins_1 and the transaction tx-1 are accepted but do not appear in the call.
    // Java gets the key first, then the signature, the purchase data, the currency and the price.
    // The outbox shows the data only by its length: {"orderId":"1"} has 15 characters.
    AppsFlyerAnalyticsServiceImplementor::LogPurchase("coins_1", "EUR", "1.99", "tx-1", "{\"orderId\":\"1\"}",
                                                      "signature-wxyz", "public-key-abcd");
    EXPECT_EQ(Sent(), Calls{R"(logPurchase ["****abcd","****wxyz","<15 characters>","EUR","1.99"])"});
}

TEST_F(AttributionTest, CrossPromotionBuildsTheTrackingParametersAndReportsShowsAsARichEvent) {
    // No back-end is started in this test, so the outbox holds the single rich event and no init.
    AppsFlyerCrossPromoTracker tracker;
    Campaign campaign;
    framework::EventParameters expected;
    for (auto [k, v] :
         std::initializer_list<std::pair<const char*, const char*>>{{"pid", "xpromo"},
                                                                    {"c", "spring"},
                                                                    {"af_siteid", "com.example"},
                                                                    {"af_c_id", "c-7"},
                                                                    {"af_sub1", "menu"},
                                                                    {"af_sub2", "1.2"},
                                                                    {"af_sub5", "p-1"},
                                                                    {"af_ad", "portrait_a"},
                                                                    {"af_click_lookback", "7d"},
                                                                    {"af_viewthrough_lookback", "1d"},
                                                                    {"advertising_id", ""}})
        expected[k] = v;
    // The second and third arguments become af_sub1 and af_sub2, while most of the other values
    // are taken from the campaign.
    EXPECT_EQ(tracker.TrackingParameters(campaign, "menu", "1.2"), expected);
    // Of the campaign only its id goes into the report, and the flag is sent as the text "true",
    // since rich event values are strings.
    tracker.TrackAdShow("show", "success", std::make_shared<Campaign>(), true);
    EXPECT_EQ(
        Sent(),
        Calls{
            R"(logRichEvent ["af_cross_promotion",4,["af_event","af_status","af_c_id","af_is_watched"],["show","success","c-7","true"]])"});
}

// The shipped pair of back-ends comes up under the processor, and the attribution id is reachable there.
TEST_F(AttributionTest, TheAttributionAndFirebaseBackEndsStartTogetherUnderTheProcessor) {
    // Make is used here and not Started: the processor brings the back-end up, and the test itself
    // sets neither consent nor device identifier.
    auto appsFlyer = Make();
    auto firebase =
        std::make_shared<FirebaseAnalyticsServiceImplementor>(std::make_shared<QroFirebaseSettings>());
    framework::Services::CreateServiceSingleton<framework::IAnalyticsManagerSettings,
                                                AnalyticsManagerSettings>(
        std::make_shared<AnalyticsManagerSettings>(
            std::vector<std::shared_ptr<framework::IAnalyticsService>>{appsFlyer, firebase}));
    auto processor = std::make_shared<AnalyticsProcessor>();
    bool completed = false;
    // The error callback does nothing, so a failed start would show only in completed staying
    // false.
    processor->InitializeService(
        framework::Services::Container(), [&] { completed = true; },
        [](framework::IInitializableService&, InitializationStatus) {});
    SettleUntil([&] { return completed; });
    ASSERT_TRUE(completed);
    auto kept = processor->GetService<AppsFlyerAnalyticsServiceImplementor>();
    // The lookup gives back the very object that was put into the settings, so its own methods,
    // such as the one for the attribution id, can be called on the running back-end.
    ASSERT_EQ(kept, appsFlyer);
    EXPECT_EQ(kept->QroAppsFlyerGetAppsFlyerUID().size(), 33u);
    EXPECT_EQ(processor->GetService<FirebaseAnalyticsServiceImplementor>(), firebase);
}

}  // namespace
}  // namespace services
