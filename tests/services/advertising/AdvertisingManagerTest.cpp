/*
 * Runs the real advertising manager over scripted networks and checks what a player and the
 * analytics would see. Most tests set the player level and pacing record, start the manager, load
 * ads through the networks, and then compare shows, answers, log lines and reports. Reports made
 * on the test's own thread act at once, while start-up, reports from other threads and the return
 * from the background need a frame step before their effect is visible. Delays run on the
 * fixture's manual clock, so a test moves time itself and never waits.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/abstractions/ICrossPromoAdvertisingAbTestData.h"
#include "framework/abstractions/ISoundManager.h"
#include "framework/android/QroApplicationStateRegister.h"
#include "platform/engine/time/Time.h"
#include "services/advertising/AdvertisingManagerSettings.h"
#include "services/advertising/InactivityTimer.h"
#include "tests/services/advertising/AdvertisingFixture.h"

namespace adtest {
namespace {

using framework::InitializationStatus;

class AdvertisingManagerTest : public AdvertisingTest {};

// ================================================================================== start-up

TEST_F(AdvertisingManagerTest, StartUpCompletesOnlyWhenEveryStartedNetworkSucceeds) {
    struct Case {
        const char* name;
        // When false, no settings object is put into the container, and the manager has to report
        // that as a failed start.
        bool hasSettings;
        std::vector<std::optional<InitializationStatus>> networks;  // each network's start result
        const char* outcome;
    };
    const std::vector<Case> cases = {
        {"no settings", false, {}, "error Failed"},
        {"no network", true, {}, "complete"},
        {"one network", true, {InitializationStatus::Success}, "complete"},
        {"a failed network",
         true,
         {InitializationStatus::Success, InitializationStatus::Failed},
         "error Failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the container, so settings registered by one row cannot reach the next. The
        // statistics service goes with it and has to be registered again before a manager is made.
        framework::StaticState::ResetAll();
        RegisterStatistics();
        // Each row starts a manager of its own, because the fixture's single one could not be
        // started afresh for every row.
        auto adManager = std::make_shared<services::AdvertisingManager>();
        std::vector<std::shared_ptr<ScriptedNetwork>> networks;
        if (c.hasSettings) {
            auto settings = std::make_shared<services::AdvertisingManagerSettings>();
            std::vector<std::shared_ptr<framework::IAdvertisingService>> services;
            for (size_t i = 0; i < c.networks.size(); ++i) {
                networks.push_back(std::make_shared<ScriptedNetwork>("net" + std::to_string(i)));
                networks.back()->startResult = c.networks[i];
                services.push_back(networks.back());
            }
            settings->SetAdServices(services);
            settings->SetAdvertisingInfo(info);
            settings->SetAbTestData({pacing});
            // The settings must be in the container before InitializeService, which is handed
            // nothing but that container and the two callbacks.
            framework::Services::CreateServiceSingleton<framework::IAdvertisingManagerSettings,
                                                        services::AdvertisingManagerSettings>(settings);
        }
        std::string outcome;
        // Both callbacks write to a local of this row, so they have to arrive before the row ends.
        // If neither is called, the outcome stays empty and matches no expected text.
        adManager->InitializeService(
            framework::Services::Container(), [&] { outcome = "complete"; },
            [&](framework::IInitializableService&, InitializationStatus s) {
                outcome = "error " + framework::InitializationStatusName(s);
            });
        StepFrame();
        // In the last row one network succeeds and one fails, which gives "error Failed": a single
        // failure is enough to fail the whole start.
        EXPECT_EQ(outcome, c.outcome);
        // Consent reaches every network in the row, including the one whose start fails.
        for (const auto& network : networks) EXPECT_EQ(network->consent, std::optional<bool>(true));
    }
}

TEST_F(AdvertisingManagerTest, AnUnsupportedNetworkIsNeverStartedNorShown) {
    auto device = std::make_shared<ScriptedNetwork>("max");
    auto editor = std::make_shared<ScriptedNetwork>("editor");
    editor->supported = false;
    Start({device, editor});
    // The unsupported network gets a loaded ad on purpose. The NotAvailable answer then shows that
    // the network was left out, not that it had nothing to show.
    editor->rewardedVideo->Load();
    Answers answers;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "Default", answers.Callback());
    EXPECT_EQ(editor->initializeCalls, 0);
    EXPECT_TRUE(editor->rewardedVideo->shows.empty());
    EXPECT_EQ(answers.results, std::vector<AdActionResultType>{AdActionResultType::NotAvailable});
    EXPECT_NE(manager->GetService<ScriptedNetwork>(), nullptr);
}

// ================================================================================== placements by state

TEST_F(AdvertisingManagerTest, PlacementsAnswerByThePlayersStateAndThePacingRecord) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    // Minimum levels are exclusive: with 4 here, level 4 is still refused and level 5 is the first
    // to pass. The banner works the same way with 5 and 6.
    pacing->minLevelForInterstitialShowing = 4;
    pacing->minLevelForBannerShowing = 5;
    pacing->delayBetweenInterstitials = 30;
    Start({network});
    // All three formats are ready, so a false answer in the table has to come from a placement's
    // rules and not from a missing ad.
    network->interstitial->ready = true;
    network->banner->ready = true;
    network->rewardedVideo->ready = true;

    struct Case {
        const char* what;
        int32_t level;
        // Closing a rewarded video starts the interstitial delay, although no interstitial was
        // shown.
        bool afterRewardedClose;  // a rewarded video was closed just now
        AdModule module;
        const char* placement;
        bool available;
    };
    const std::vector<Case> cases = {
        {"interstitial level equal to its minimum", 4, false, AdModule::Interstitial, "Default", false},
        {"interstitial level above its minimum", 5, false, AdModule::Interstitial, "Default", true},
        {"banner level equal to its minimum", 5, false, AdModule::Banner, "Default", false},
        {"banner level above its minimum", 6, false, AdModule::Banner, "Default", true},
        {"the delay holds back Default", 5, true, AdModule::Interstitial, "Default", false},
        {"9ChestInterstitial has no delay", 5, true, AdModule::Interstitial, "9ChestInterstitial", true},
        {"9ChestInterstitial has no minimum level", 1, false, AdModule::Interstitial, "9ChestInterstitial",
         true},
        {"an occasion switched off", 5, false, AdModule::Interstitial, "GalleryOpen", false},
        {"an occasion switched on", 5, false, AdModule::Interstitial, "Background", true},
        {"inactivity needs its idle time", 5, false, AdModule::Interstitial, "Inactivity", false},
        {"rewarded placements behave as Default", 1, false, AdModule::RewardedVideo, "LevelResult", true},
        {"banner at another name", 6, false, AdModule::Banner, "Top", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is set first because the placement rules compare it with the minimum when they
        // are asked.
        SetPlayerLevel(c.level);
        if (c.afterRewardedClose) {
            WatchRewardedVideo(*network);
            // Watching a video goes through a complete show and close. The flag is set again so
            // that the later rewarded row does not depend on what the show left behind.
            network->rewardedVideo->ready = true;
        }
        // The two rows after a video differ only in the placement: at level 5 "Default" is held
        // back while "9ChestInterstitial" may show.
        EXPECT_EQ(manager->IsAdModuleByPlacementAvailable(c.module, c.placement), c.available);
        // One second more than the delay of 30. Without the step, a video closed in an earlier row
        // could still hold back the "Background" row.
        Clock().Advance(31);  // the next case starts outside the delay
    }
}

TEST_F(AdvertisingManagerTest, TheParentsCheckerDecidesLast) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    Start({network});
    // Every rule of "9ChestInterstitial" passes; the checker it inherits needs an interstitial ready.
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "9ChestInterstitial"));
    network->interstitial->ready = true;
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "9ChestInterstitial"));
    // The ad is still ready, so the lock alone turns the answer back to false.
    manager->LockAd(AdModule::Interstitial, "test");
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "9ChestInterstitial"));
}

TEST_F(AdvertisingManagerTest, AnUnknownInterstitialPlacementIsWarnedOnceAndActsAsDefault) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    Start({network});
    network->interstitial->ready = true;
    // This first question makes the copy of "Default". The player is at level 1 and the minimum is
    // 0, so the copy lets the ad through.
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "ShopClose"));
    SetPlayerLevel(0);  // below the minimum of Default, which the copy shares
    pacing->minLevelForInterstitialShowing = 0;
    // Level 0 is not above a minimum of 0. The copy follows the rules of "Default" after it was
    // made, not just at that moment.
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "ShopClose"));
    EXPECT_EQ(log.Count("Can't find Interstitial placement for ShopClose."), 1u);
}

/// A cross-promotion pacing record; nothing in the game has one.
struct CrossPromoPacing final : framework::ICrossPromoAdvertisingAbTestData {
    int32_t xPromoIntersititalPresentationOffset() const override { return offset; }
    void SetXPromoIntersititalPresentationOffset(int32_t value) override { offset = value; }
    int32_t xPromoInterstitialMaxPerDay() const override { return maxPerDay; }
    void SetXPromoInterstitialMaxPerDay(int32_t value) override { maxPerDay = value; }
    int32_t xPromoFirstInterstitialShowNumber() const override { return first; }
    void SetXPromoFirstInterstitialShowNumber(int32_t value) override { first = value; }
    int32_t offset = 2;
    // Far above the seven shows of a row, so the daily limit never decides an answer in the table.
    int32_t maxPerDay = 100;
    // Counts the interstitial about to be shown, so 3 means available once two have been shown.
    int32_t first = 3;
};

TEST_F(AdvertisingManagerTest, CrossPromotionTakesTheFirstShowNumberAndThenEveryOffset) {
    struct Case {
        int32_t offset;
        // The index is the number already shown, so the interstitial in question has the number
        // index + 1.
        std::vector<bool> availableAfterShows;  // after 0, 1, 2, ... interstitials
    };
    // With first number 3 and offset 2, the numbers 3, 5 and 7 qualify, which are indices 2, 4 and
    // 6. Offset 0 must not be used as a divisor and leaves number 3 alone. Offset -1 accepts every
    // number from 3 on.
    const std::vector<Case> cases = {
        {2, {false, false, true, false, true, false, true}},
        {0, {false, false, true, false, false, false, false}},  // no step: the first show number only
        {-1, {false, false, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset);
        // The manager counts the interstitials it has shown, so each offset needs a fresh state
        // and a fresh manager that begin at zero.
        framework::StaticState::ResetAll();
        RegisterStatistics();
        auto adManager = std::make_shared<services::AdvertisingManager>();
        auto network = std::make_shared<ScriptedNetwork>("max");
        auto crossPromo = std::make_shared<ScriptedNetwork>("crosspromo", Formats{false, false, false, true});
        auto record = std::make_shared<CrossPromoPacing>();
        record->offset = c.offset;
        // The interstitials of a row follow each other without the clock moving. Any delay above
        // zero would refuse the second one and stop the count.
        pacing->delayBetweenInterstitials = 0;
        adManager->Initialize({network, crossPromo}, info, {pacing, record}, {}, {});
        StepFrame();
        for (size_t shown = 0; shown < c.availableAfterShows.size(); ++shown) {
            SCOPED_TRACE(testing::Message() << shown << " interstitials shown");
            // With the cross-promotion ad ready, the answer depends only on how many interstitials
            // have been shown.
            crossPromo->crossPromo->ready = true;
            EXPECT_EQ(adManager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "DefaultCrossPromo"),
                      c.availableAfterShows[shown]);
            crossPromo->crossPromo->ready = false;  // the next interstitial comes from the network
            network->interstitial->ready = true;
            adManager->TryShowAdByModule(AdModule::Interstitial, "Default", nullptr);
            // The close has to come before the next round, since nothing else may show while a
            // full-screen ad is up.
            network->interstitial->ReportHide();
            // Later entries of the row rely on this count, so a mismatch ends the test here
            // instead of producing a series of misleading failures.
            ASSERT_EQ(adManager->InterstitialTimesShown(), static_cast<int32_t>(shown + 1));
        }
    }
}

TEST_F(AdvertisingManagerTest, RewardedSettingsOfAPlacementTheRecordsDoNotNameAreTheDefaults) {
    // No network is needed, because the settings come from the records and not from an ad.
    Start({});
    framework::RewardedVideoPlacementSettings settings = manager->GetPlacementSettings("LevelResult");
    // The manager answers with defaults here, whereas the rewarded placements controller used
    // directly throws for a name it does not know.
    EXPECT_EQ(settings.showAdsState, framework::RewardedVideoShowingAdsState::Rewarded);
    EXPECT_EQ(settings.reward, 0);
}

// ================================================================================== interstitial pacing

TEST_F(AdvertisingManagerTest, TheFirstInterstitialIsNotDelayedButOneRightAfterAVideoIs) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    // The times below are measured against this: a request 10 seconds after the video's close is
    // refused, and one 31 seconds after it is let through.
    pacing->delayBetweenInterstitials = 30;
    Start({network});
    network->interstitial->Load();
    Answers first;
    // The clock has not moved since the start, so a delay counted from start-up would refuse this
    // show.
    manager->TryShowAdByModule(AdModule::Interstitial, "Default", first.Callback());
    EXPECT_EQ(network->interstitial->shows, std::vector<std::string>{"Default"});
    network->interstitial->ReportHide();
    EXPECT_EQ(first.results, std::vector<AdActionResultType>{AdActionResultType::Success});

    // Sixty seconds put the first interstitial well outside the delay, so only the video that
    // follows can hold back the next one.
    Clock().Advance(60);
    WatchRewardedVideo(*network);
    Clock().Advance(10);
    // The wall clock going back a day does not reopen the delay: it runs on the monotonic clock.
    Clock().SetUtcNowTicks(Clock().UtcNowTicks() - 864'000'000'000);
    // An interstitial is loaded before the request, so the refusal comes from the delay and not
    // from a lack of ads.
    network->interstitial->Load();
    Answers early;
    manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult", early.Callback());
    EXPECT_EQ(early.results, std::vector<AdActionResultType>{AdActionResultType::NotAvailable});
    EXPECT_EQ(network->interstitial->shows.size(), 1u);

    // Makes 31 seconds since the video closed. The interstitial loaded earlier is still there,
    // because the refused request did not use it up.
    Clock().Advance(21);
    manager->TryShowAdByModule(AdModule::Interstitial, "Background", nullptr);
    EXPECT_EQ(network->interstitial->shows, (std::vector<std::string>{"Default", "Background"}));
}

TEST_F(AdvertisingManagerTest, NothingElseShowsWhileAFullScreenAdvertisementIsUp) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    Start({network});
    network->rewardedVideo->Load();
    // Both formats are loaded, so the interstitial is refused only because the video is on screen.
    network->interstitial->Load();
    Answers video;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "LevelResult", video.Callback());
    ASSERT_TRUE(manager->IsFullScreenAdShowing());
    Answers interstitial;
    manager->TryShowAdByModule(AdModule::Interstitial, "Default", interstitial.Callback());
    EXPECT_EQ(interstitial.results, std::vector<AdActionResultType>{AdActionResultType::NotAvailable});
    EXPECT_TRUE(network->interstitial->shows.empty());
    // The manager logs this refusal as NoAdAvailable even though an interstitial is loaded. The
    // AdIsShowing reason appears when a rewarded controller itself is asked twice.
    EXPECT_TRUE(log.Contains("ad_availability_check max interstitial False Default NoAdAvailable"));

    // The network's result is passed to the caller unchanged, and the full-screen state ends after
    // a skipped video as it does after a completed one.
    network->rewardedVideo->ReportHide(AdActionResultType::Skip);
    EXPECT_EQ(video.results, std::vector<AdActionResultType>{AdActionResultType::Skip});
    EXPECT_FALSE(manager->IsFullScreenAdShowing());
}

TEST_F(AdvertisingManagerTest, AFullScreenHideIsAnsweredWithErrorAndLogged) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    Start({network});
    network->interstitial->Load();
    // A null callback is accepted: the show goes ahead and nobody is told the result.
    manager->TryShowAdByModule(AdModule::Interstitial, "Default", nullptr);
    Answers hide;
    manager->TryHideAdByModule(AdModule::Interstitial, hide.Callback());
    EXPECT_EQ(hide.results, std::vector<AdActionResultType>{AdActionResultType::Error});
    // The test reports no close from the network. The hide request ends the showing state even
    // though its answer is Error.
    EXPECT_FALSE(manager->IsFullScreenAdShowing());
    EXPECT_TRUE(log.Contains("HideInterstitial method for IInterstitial not implemented"));
}

// ================================================================================== network state

TEST_F(AdvertisingManagerTest, OfflineRequestsAreAnsweredNoInternetAndALoadedBannerStillShows) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    // Above the banner minimum of 5, so the level does not keep the banner away in this test.
    SetPlayerLevel(9);
    Start({network});
    // The flags are set without calling Load, because a load report would make the manager show
    // the banner by itself before the device goes offline.
    network->banner->ready = true;
    network->rewardedVideo->ready = true;
    SetOnline(false);

    Answers banner;
    manager->TryShowAdByModule(AdModule::Banner, "Default", banner.Callback());
    // Answer and action differ for a banner: the caller hears NoInternet, yet the loaded banner is
    // put on screen.
    EXPECT_EQ(banner.results, std::vector<AdActionResultType>{AdActionResultType::NoInternet});
    EXPECT_EQ(network->banner->shows, std::vector<std::string>{"Default"});
    EXPECT_TRUE(manager->IsBannerShowing());

    Answers video;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "OfflineReward", video.Callback());
    EXPECT_EQ(video.results, std::vector<AdActionResultType>{AdActionResultType::NoInternet});
    // A ready video is not shown offline, unlike the banner above.
    EXPECT_TRUE(network->rewardedVideo->shows.empty());
    // The refused request is also reported to analytics, with the connection as false. The
    // expected text is one string split over two adjacent literals.
    EXPECT_EQ(
        Reported("video_ads_available"),
        std::vector<std::string>{R"(video_ads_available {"placement":"OfflineReward","ad_type":"rewarded",)"
                                 R"("result":"not_available","connection":false})"});
    EXPECT_TRUE(log.Contains("ad_availability_check max video False OfflineReward NoInternet"));
}

TEST_F(AdvertisingManagerTest, TheSecondNetworkShowsWhenOnlyItIsReadyAndIsTheOneReported) {
    auto first = std::make_shared<ScriptedNetwork>("first");
    auto second = std::make_shared<ScriptedNetwork>("second");
    Start({first, second});
    Answers none;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "MiniBank", none.Callback());
    EXPECT_EQ(none.results, std::vector<AdActionResultType>{AdActionResultType::NotAvailable});
    // With nothing ready, the check is logged under the last network in the list and not once for
    // each network.
    EXPECT_TRUE(log.Contains("ad_availability_check second video False MiniBank NoAdAvailable"));

    second->rewardedVideo->Load();
    manager->TryShowAdByModule(AdModule::RewardedVideo, "MiniBank", nullptr);
    EXPECT_TRUE(first->rewardedVideo->shows.empty());
    EXPECT_EQ(second->rewardedVideo->shows, std::vector<std::string>{"MiniBank"});
    EXPECT_TRUE(log.Contains("ad_availability_check second video True MiniBank"));
    // The log was not cleared in between, so this covers both requests: the first network is named
    // in neither.
    EXPECT_FALSE(log.Contains("ad_availability_check first"));
    // The connection is true without any call to SetOnline, so a test that wants to be offline has
    // to say so.
    EXPECT_EQ(Reported("video_ads_started"),
              std::vector<std::string>{R"(video_ads_started {"placement":"MiniBank","ad_type":"rewarded",)"
                                       R"("result":"start","connection":true})"});
}

// ================================================================================== banner

TEST_F(AdvertisingManagerTest, ALoadedBannerShowsAtDefaultOnceItsRulesAllowIt) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    pacing->minLevelForBannerShowing = 5;
    Start({network});
    // The load report makes the manager try the banner at once, and the level rule stops it.
    network->banner->Load();
    EXPECT_FALSE(manager->IsBannerShowing());  // level 1 is not above 5

    SetPlayerLevel(6);  // the level change asks for the banner
    // Nobody requested the banner: the earlier load is remembered, and the new level makes the
    // manager try again.
    EXPECT_TRUE(manager->IsBannerShowing());
    EXPECT_EQ(network->banner->shows, std::vector<std::string>{"Default"});

    Answers again;
    manager->TryShowAdByModule(AdModule::Banner, "Default", again.Callback());
    // Asking for a banner that is already up counts as success, so callers need not check first.
    EXPECT_EQ(again.results, std::vector<AdActionResultType>{AdActionResultType::Success});
}

TEST_F(AdvertisingManagerTest, ABannerLockedTwiceNeedsTwoUnlocks) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    // The level is above the minimum before the start, so the banner appears as soon as it loads.
    SetPlayerLevel(9);
    Start({network});
    network->banner->Load();
    ASSERT_TRUE(manager->IsBannerShowing());

    manager->LockAd(AdModule::Banner, "Dialog");
    // The same reason is added twice on purpose. Reasons are kept as a list with repeats, so every
    // lock needs its own unlock.
    manager->LockAd(AdModule::Banner, "Dialog");
    // Locking takes down a banner that is already on screen and does not just prevent the next
    // show.
    EXPECT_FALSE(manager->IsBannerShowing());
    manager->UnlockAd(AdModule::Banner, "Dialog");
    EXPECT_FALSE(manager->IsBannerShowing());
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Banner, "Default"));
    manager->UnlockAd(AdModule::Banner, "Other");  // absent: nothing
    // One of the two entries is left: the first unlock removed a single one, and the unknown
    // reason removed none.
    EXPECT_EQ(manager->LockReasons(AdModule::Banner), std::vector<std::string>{"Dialog"});
    manager->UnlockAd(AdModule::Banner, "Dialog");
    // The last unlock brings the banner back without a new request, because a lock does not cancel
    // the wish for it.
    EXPECT_TRUE(manager->IsBannerShowing());
    // One show came from the load and one from the last unlock. The unlocks in between must not
    // have shown it.
    EXPECT_EQ(network->banner->shows.size(), 2u);
}

TEST_F(AdvertisingManagerTest, TheBannerStepsAsideForAFullScreenAdvertisementAndComesBack) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    SetPlayerLevel(9);
    Start({network});
    network->rewardedVideo->Load();
    manager->TryShowAdByModule(AdModule::RewardedVideo, "Default", nullptr);
    network->banner->Load();  // loads while the video is up
    EXPECT_FALSE(manager->IsBannerShowing());
    network->rewardedVideo->ReportHide();
    // The banner that loaded during the video appears when the video closes, with no further load
    // or request.
    EXPECT_TRUE(manager->IsBannerShowing());

    Answers hide;
    // An explicit hide drops the wish for the banner, which a lock leaves in place. That is why
    // the update below does not bring it back.
    manager->TryHideAdByModule(AdModule::Banner, hide.Callback());
    EXPECT_EQ(hide.results, std::vector<AdActionResultType>{AdActionResultType::Success});
    EXPECT_FALSE(manager->IsBannerShowing());
    manager->UnlockAd(AdModule::Banner, "none");  // an update: the banner is not wanted any more
    EXPECT_FALSE(manager->IsBannerShowing());
}

// ================================================================================== threads

TEST_F(AdvertisingManagerTest, NetworkReportsFromAnotherThreadAreHandledOnTheMainThread) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    // Without a start result the network stays silent during Initialize, so the test can report
    // the start from a thread of its own.
    network->startResult.reset();
    // The fixture's Start would also step a frame. Here the frame has to come after the reports,
    // so the manager is initialized directly.
    manager->Initialize({network}, info, {pacing}, {}, {});
    std::vector<std::pair<AdModule, std::thread::id>> responds;
    lang::Subscription s = manager->OnAdRespond().Subscribe(
        [&](AdModule m, AdActionResultType) { responds.emplace_back(m, std::this_thread::get_id()); });

    // The start is reported before the loads, and that order has to survive the move to the main
    // thread. Joining makes sure that every report has been made before the list is read.
    std::thread([&] {
        network->ReportInitialized(InitializationStatus::Success);
        network->rewardedVideo->Load();
        network->interstitial->Load();
    }).join();
    EXPECT_TRUE(responds.empty());  // nothing ran on the reporting thread
    StepFrame();
    // Stops the test if the size is wrong, since the lines below index into the list.
    ASSERT_EQ(responds.size(), 2u);
    // The responds arrive in the order in which they were reported: video first, then
    // interstitial.
    EXPECT_EQ(responds[0].first, AdModule::RewardedVideo);
    EXPECT_EQ(responds[1].first, AdModule::Interstitial);
    EXPECT_EQ(responds[0].second, std::this_thread::get_id());

    Answers video;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "Default", video.Callback());
    network->rewardedVideo->showAtOnce = false;
    std::thread([&] { network->rewardedVideo->ReportHide(AdActionResultType::Success); }).join();
    // Even the answer to the caller waits for the frame, so a callback can touch the game's state
    // without locking.
    EXPECT_TRUE(video.results.empty());
    StepFrame();
    EXPECT_EQ(video.results, std::vector<AdActionResultType>{AdActionResultType::Success});
}

TEST_F(AdvertisingManagerTest, AnImpressionsRevenueBecomesTheFirebasePurchase) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    Start({network});
    std::thread([&] {
        // The value 0.25 is exact in binary, so it prints as 0.25 after passing through a float. A
        // value such as 0.1 could come out with extra digits.
        network->rewardedVideo->Invoke_OnImpressionDataReceive(
            R"({"network_name":"Pangle","country_code":"DE"})", "max-rewarded", 0.25f);
    }).join();
    StepFrame();
    // The network name and country are taken from the JSON, the ad unit and value from the
    // arguments, and the currency is USD, which appears in neither. The keys are compared as text,
    // so their order counts too.
    EXPECT_EQ(sdktest::OutboxCalls("firebase"),
              std::vector<std::string>{
                  R"(analytics.logEvent ["purchase",{"adUnitIdentifier":"max-rewarded",)"
                  R"("currency":"USD","networkName":"Pangle","value":0.25,"location":"DE"}])"});
}

/// A sound service that notes its blocks; nothing in the game has one.
class RecordingSound final : public framework::ISoundManager {
  public:
    void SetBlocked(bool isBlocked, const std::string& reason) override {
        // Block and unblock go into one list, so a test sees their order as well as their number.
        calls.push_back((isBlocked ? "block " : "unblock ") + reason);
    }
    std::vector<std::string> calls;
};

// Names the type and declares ISoundManager as its interface, the one under which the test
// registers it in the container.
void DescribeType(lang::TypeBuilder<RecordingSound>& t) {
    t.Named("Tests.Ads.RecordingSound").Interface<framework::ISoundManager>();
}

TEST_F(AdvertisingManagerTest, TheSoundIsBlockedWhileAFullScreenAdvertisementShows) {
    auto sound = std::make_shared<RecordingSound>();
    // The service is in the container before the manager starts, so it can be found whenever the
    // manager looks for it.
    framework::Services::CreateServiceSingleton<framework::ISoundManager, RecordingSound>(sound);
    auto network = std::make_shared<ScriptedNetwork>("max");
    // Above the banner minimum, so the load below really shows a banner. Otherwise the check that
    // banners stay silent would prove nothing.
    SetPlayerLevel(9);
    Start({network});
    network->banner->Load();  // a banner shows without blocking anything
    WatchRewardedVideo(*network);
    // Exactly one pair for the video: showing the banner adds no call. Both calls carry the same
    // reason, so the unblock matches its block.
    EXPECT_EQ(sound->calls, (std::vector<std::string>{"block Modules.Advertising.AdvertisingManager",
                                                      "unblock Modules.Advertising.AdvertisingManager"}));
}

// ================================================================================== background and idling

TEST_F(AdvertisingManagerTest, TheReturnFromTheBackgroundAsksForBackgroundOneStepLater) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    Start({network});
    network->interstitial->Load();
    framework::QroApplicationStateRegister::ApplicationChangedState(false);  // entering: ignored
    framework::QroApplicationStateRegister::ApplicationChangedState(true);
    // The return does not show anything within the call itself, so the request is made only once a
    // frame has run.
    EXPECT_TRUE(network->interstitial->shows.empty());
    StepFrame();
    EXPECT_EQ(network->interstitial->shows, std::vector<std::string>{"Background"});
}

TEST_F(AdvertisingManagerTest, IdlingLongEnoughShowsTheInactivityInterstitialAndRestartsTheCount) {
    auto network = std::make_shared<ScriptedNetwork>("max");
    // Seconds of idling that are needed. At 10 seconds a frame, five frames give 50 and are too
    // few, while seven give 70.
    pacing->delayBetweenInactivityInterstitials = 60;
    Start({network});
    network->interstitial->Load();
    bool allowed = true;
    // The predicate tells the timer whether idling counts. It turns false while a full-screen ad
    // is up. It refers to a local by reference, so it must not be called after the test has
    // returned.
    manager->CreateInactivityTimer([&] { return allowed && !manager->IsFullScreenAdShowing(); });
    // A frame's time is capped by the engine. The cap is raised to 10 so that each long step below
    // counts in full.
    engine::Time::SetMaximumDeltaTime(10);
    StepFrames(5, 10.0f);
    EXPECT_TRUE(network->interstitial->shows.empty());
    StepFrames(2, 10.0f);
    EXPECT_EQ(network->interstitial->shows, std::vector<std::string>{"Inactivity"});
    services::InactivityTimer* timer = services::InactivityTimer::InstanceIfExist();
    // The pointer is null when no timer exists, so the test has to stop here before it is used.
    ASSERT_NE(timer, nullptr);
    StepFrames(3, 10.0f);  // the advertisement is up: the count stands
    float standing = timer->InactivityTime();
    // Showing the ad does not reset the count. It stays at or above the limit until the ad is
    // closed.
    EXPECT_GE(standing, 60.0f);
    network->interstitial->ReportHide();
    // No frame runs between the close and this line, so the count is exactly zero and can be
    // compared without a tolerance.
    EXPECT_EQ(timer->InactivityTime(), 0.0f);
}

}  // namespace
}  // namespace adtest
