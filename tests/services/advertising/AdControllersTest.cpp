/*
 * Drives the rewarded, banner and cross-promotion controllers and the analytics tracker directly,
 * with no manager above them. A test builds a controller on the shared inbox, hands it scripted
 * networks through Collect, and then plays the network's part by setting flags such as ready or
 * showAtOnce and calling the Report methods. Answers collects what each caller's callback
 * received, and the fixture's log capture shows what the tracker wrote. A controller has to be
 * initialized and its network reported as started before a show can reach that network.
 */
#include <gtest/gtest.h>

#include "platform/lang/Clock.h"
#include "services/advertising/BannerController.h"
#include "services/advertising/CrossPromoController.h"
#include "services/advertising/RewardedVideoController.h"
#include "tests/services/advertising/AdvertisingFixture.h"

namespace adtest {
namespace {

/// The controllers alone, over scripted networks that have started.
class AdControllersTest : public AdvertisingTest {
  protected:
    template <class Controller>
    void Collect(Controller& controller, std::vector<std::shared_ptr<ScriptedNetwork>> networks) {
        // A vector of scripted networks does not convert to a vector of the service interface, so
        // the pointers are copied one by one. Both vectors then share the same networks, and the
        // test can go on steering them.
        std::vector<std::shared_ptr<framework::IAdvertisingService>> services(networks.begin(),
                                                                              networks.end());
        controller.Initialize(services, tracker);
        // The start is reported only after Initialize has handed the networks over. A network that
        // reports Failed instead gets no entry in ServiceInfos.
        for (auto& network : networks) network->ReportInitialized(framework::InitializationStatus::Success);
    }

    // No test here steps a frame, yet results are expected right after each report: a report made
    // on the test's own thread is handled within the call.
    std::shared_ptr<services::MainThreadInbox> inbox = std::make_shared<services::MainThreadInbox>();
    std::shared_ptr<const services::AdAnalyticsTracker> tracker =
        std::make_shared<services::AdAnalyticsTracker>();
};

TEST_F(AdControllersTest, ARequestWhileShowingIsRefusedAndTheFirstCallerStillHearsTheClose) {
    services::RewardedVideoController controller(inbox);
    auto network = std::make_shared<ScriptedNetwork>("max");
    Collect(controller, {network});
    network->rewardedVideo->Load();

    Answers first;
    Answers second;
    controller.ShowVideo("LevelResult", first.Callback());
    network->rewardedVideo->ready = true;  // another one loaded meanwhile
    controller.ShowVideo("MiniBank", second.Callback());
    // An ad is ready again at this point, so the refusal can only come from the show in progress.
    // The logged reason is therefore AdIsShowing and not NoAdAvailable.
    EXPECT_EQ(second.results, std::vector<AdActionResultType>{AdActionResultType::NotAvailable});
    EXPECT_TRUE(log.Contains("ad_availability_check max video False MiniBank AdIsShowing"));
    // A refused request must not overwrite the placement of the ad on screen, or the close would
    // be booked to "MiniBank".
    EXPECT_EQ(controller.AdvertisingPlacement(), "LevelResult");

    network->rewardedVideo->ReportHide(AdActionResultType::Success);
    network->rewardedVideo->ReportHide(AdActionResultType::Success);  // a stray second close
    // The first close uses up the stored callback. A second entry here would mean that a stray
    // close can pay a reward twice.
    EXPECT_EQ(first.results, std::vector<AdActionResultType>{AdActionResultType::Success});
    EXPECT_EQ(second.results.size(), 1u);
    EXPECT_FALSE(controller.IsShowing());
}

TEST_F(AdControllersTest, AFailedShowEndsTheShowingStateWithError) {
    services::RewardedVideoController controller(inbox);
    auto network = std::make_shared<ScriptedNetwork>("max");
    Collect(controller, {network});
    // The network now withholds its show report, which leaves the controller between request and
    // confirmation. IsShowing is already true in that gap, so a second request would be refused
    // there too.
    network->rewardedVideo->showAtOnce = false;
    network->rewardedVideo->Load();
    Answers answers;
    controller.ShowVideo("OfflineReward", answers.Callback());
    ASSERT_TRUE(controller.IsShowing());
    // No close follows a failed show, so the show report itself has to clear the state and answer
    // the caller.
    network->rewardedVideo->ReportShow(AdActionResultType::Error);
    EXPECT_FALSE(controller.IsShowing());
    EXPECT_EQ(answers.results, std::vector<AdActionResultType>{AdActionResultType::Error});
}

TEST_F(AdControllersTest, OnlyTheFirstModuleOfAFormatAndOnlyStartedNetworksAreUsed) {
    services::RewardedVideoController controller(inbox);
    auto failed = std::make_shared<ScriptedNetwork>("failed");
    auto started = std::make_shared<ScriptedNetwork>("started");
    std::vector<std::shared_ptr<framework::IAdvertisingService>> services{failed, started};
    controller.Initialize(services, tracker);
    failed->ReportInitialized(framework::InitializationStatus::Failed);
    started->ReportInitialized(framework::InitializationStatus::Success);
    // The failed network is listed first but leaves no gap: the only entry, at index 0, is the
    // second network.
    ASSERT_EQ(controller.ServiceInfos().size(), 1u);
    EXPECT_EQ(controller.ServiceInfos()[0]->advertisingService, started);
    started->rewardedVideo->Load();
    EXPECT_EQ(controller.ServiceInfos()[0]->unitId, "started-rewarded");

    // A second module of the format is never asked.
    services::RewardedVideoController twoModules(inbox);
    auto network = std::make_shared<ScriptedNetwork>("two");
    auto second = std::make_shared<ScriptedRewardedVideo>(*network, "two-second");
    network->AddModule(second);
    Collect(twoModules, {network});
    // Only the added module is ready while the network's own first module is not, so a true answer
    // would mean the second one had been consulted.
    second->ready = true;
    EXPECT_FALSE(twoModules.IsRewardedVideoAvailable());
    second->Load();
    EXPECT_EQ(twoModules.ServiceInfos()[0]->unitId, "");

    Answers none;
    // This controller was never initialized and has no networks. The caller still gets one answer
    // instead of a callback that is silently dropped.
    services::RewardedVideoController empty(inbox);
    empty.ShowVideo("Default", none.Callback());
    EXPECT_EQ(none.results, std::vector<AdActionResultType>{AdActionResultType::NotAvailable});
}

TEST_F(AdControllersTest, EveryBannerRequestIsAnsweredOnce) {
    services::BannerController controller(inbox);
    auto network = std::make_shared<ScriptedNetwork>("max");
    Collect(controller, {network});

    Answers notLoaded;
    // Although refused, this request leaves "Default" as the recorded placement, which the next
    // show uses.
    controller.ShowBanner("Default", notLoaded.Callback());
    EXPECT_EQ(notLoaded.results, std::vector<AdActionResultType>{AdActionResultType::NotAvailable});

    network->banner->Load();
    network->banner->showAtOnce = false;
    Answers shown;
    controller.ShowBanner("", shown.Callback());  // an empty placement keeps the recorded one
    EXPECT_EQ(network->banner->shows, std::vector<std::string>{"Default"});
    // The callback waits for the network's show report and is not answered when the request is
    // made.
    EXPECT_TRUE(shown.results.empty());
    network->banner->ReportShow();
    Answers again;
    // The banner is already up, so the request succeeds at once and only moves the recorded
    // placement to "Top".
    controller.ShowBanner("Top", again.Callback());
    EXPECT_EQ(again.results, std::vector<AdActionResultType>{AdActionResultType::Success});
    EXPECT_EQ(controller.AdvertisingPlacement(), "Top");

    Answers hidden;
    controller.HideBanner(hidden.Callback());
    network->banner->ReportHide();
    // Still a single entry: the hide answers its own callback and does not answer the earlier show
    // again.
    EXPECT_EQ(shown.results, std::vector<AdActionResultType>{AdActionResultType::Success});
    EXPECT_EQ(hidden.results, std::vector<AdActionResultType>{AdActionResultType::Success});
    EXPECT_EQ(network->banner->hides, 1);
    EXPECT_FALSE(controller.IsShowing());
}

TEST_F(AdControllersTest, TheCrossPromotionPeriodStartsAtItsFirstShowAndEndsADayLater) {
    services::CrossPromoController controller(inbox);
    auto network = std::make_shared<ScriptedNetwork>("crosspromo", Formats{false, false, false, true});
    Collect(controller, {network});
    EXPECT_EQ(controller.CountInterstitialShownPerDay(), 0);
    // Before the first show there is no period, which is expressed as -1 and not as time zero.
    EXPECT_EQ(controller.FirstInterstitialShownDataInSeconds(), -1);

    network->crossPromo->ready = true;
    controller.ShowInterstitial("Default", nullptr);
    // Whole seconds since the Unix epoch, as the controller stores them. The clock is manual and
    // has not moved since the show, so the two values can be compared exactly.
    auto now =
        static_cast<int32_t>((lang::Clock::UtcNowTicks() - lang::UnixEpochTicks) / lang::TicksPerSecond);
    EXPECT_EQ(controller.CountInterstitialShownPerDay(), 1);
    EXPECT_EQ(controller.FirstInterstitialShownDataInSeconds(), now);
    EXPECT_FALSE(log.Contains("ad_show crosspromo"));  // the reserved name stays out of show analytics
    network->crossPromo->ReportHide();

    // A day is 86400 seconds. The availability query is made on both sides of the limit: at 86400
    // the count is still 1, at 86401 it is 0, so the period ends only when more than a day has
    // passed.
    Clock().Advance(86400);
    services::CrossPromoController::ServiceInfoPtr info;
    controller.IsInterstitialAvailable("Default", info);
    EXPECT_EQ(controller.CountInterstitialShownPerDay(), 1);  // exactly a day: still the same period
    Clock().Advance(1);
    controller.IsInterstitialAvailable("Default", info);
    EXPECT_EQ(controller.CountInterstitialShownPerDay(), 0);
}

TEST_F(AdControllersTest, TheTrackerDropsBannerChecksLoadsAndExpiriesButPassesShowsClicksAndRevenue) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    struct Case {
        AdModule module;
        bool passesLoadsAndChecks;
    };
    for (Case c : {Case{AdModule::Banner, false}, Case{AdModule::Interstitial, true}}) {
        SCOPED_TRACE(services::AdAnalyticsTracker::AdTypeOf(c.module).value());
        // Without clearing, lines of the banner round could satisfy the checks of the interstitial
        // round.
        log.Clear();
        tracker->SendAdRequested(*network, c.module, "unit");
        tracker->SendAdRespond(*network, c.module, 5, AdActionResultType::Success, "", "unit");
        tracker->SendAdExpire(*network, c.module, 9, "unit");
        tracker->SendAdAvailabilityCheck(*network, c.module, true, "Default", "");
        // Request, respond, expire and availability check give one line each for an interstitial,
        // four in all, and none for a banner. The count is taken before the show and click below,
        // whose lines share the prefix.
        EXPECT_EQ(log.Count("[Ads report] ad_"), c.passesLoadsAndChecks ? 4u : 0u);
        tracker->SendAdShow(*network, c.module, AdActionResultType::Success, 3, "", "unit", "Default");
        tracker->SendAdClick(*network, c.module, "unit", "Default");
        tracker->SendImpressionDataReceive(*network, c.module, "{}", "unit", 0.5f);
        EXPECT_TRUE(log.Contains("ad_show max " + services::AdAnalyticsTracker::AdTypeOf(c.module).value()));
        EXPECT_TRUE(log.Contains("ad_click max"));
        EXPECT_TRUE(log.Contains("impression_data max unit 0.5"));
    }
    EXPECT_EQ(services::AdAnalyticsTracker::AdTypeOf(AdModule::RewardedVideo), "video");
    // The value 8 has no analytics name. The lookup reports that with an empty optional, so
    // callers must check before they take the value.
    EXPECT_EQ(services::AdAnalyticsTracker::AdTypeOf(static_cast<AdModule>(8)), std::nullopt);
}

}  // namespace
}  // namespace adtest
