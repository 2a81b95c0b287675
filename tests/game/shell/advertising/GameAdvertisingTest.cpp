/*
 * Runs the game's advertising over a scripted network and checks what callers, event listeners and
 * the information dialog get to see. The fixture records dialogs and events from its construction
 * on; StartUp then runs the start-up queue and fetches the manager that the queue made. Tests ask
 * for ads mostly through AdvertisingHelper and play the network's part themselves, by loading an
 * ad and reporting that it has closed. The last test leaves StartUp out on purpose, to see the
 * helper without a manager, and the pacing test needs only the game's A/B record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/android/ReachabilityHandler.h"
#include "framework/services/InitializationQueue.h"
#include "framework/services/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/profile/Player.h"
#include "game/shell/advertising/AdvertisingHelper.h"
#include "game/shell/advertising/AdvertisingStartup.h"
#include "platform/android/Device.h"
#include "platform/lang/Log.h"
#include "services/advertising/AdvertisingManagerSettings.h"
#include "services/advertising/InactivityTimer.h"
#include "tests/game/GameFixture.h"
#include "tests/game/shell/advertising/ScriptedVideos.h"
#include "tests/services/advertising/ScriptedAdNetwork.h"

namespace game {
namespace {

using adtest::ScriptedNetwork;
using framework::AdActionResultType;
using framework::AdModule;
using InfoType = CustomAdvertisingManager::InfoType;

/// The game's advertising as start-up brings it up: the game's manager made by the start-up queue over a
/// scripted network, the game's necessary-info object and A/B record, on this desktop's device.
class GameAdvertisingTest : public testing::ShippedDataTest {
  protected:
    // The dialog hook and the events are static members of the manager's class, so they can be
    // hooked up before a manager exists. Events are written with the module's enum value, so
    // expected texts such as "started 1" depend on the values of AdModule.
    GameAdvertisingTest() {
        CustomAdvertisingManager::SetInfoDialog([this](InfoType type) { dialogs.push_back(type); });
        finished = CustomAdvertisingManager::OnFullScreenAdFinished().Subscribe(
            [this](AdModule m) { events.push_back("finished " + std::to_string(static_cast<int>(m))); });
        started = CustomAdvertisingManager::OnFullScreenAdStarted().Subscribe(
            [this](AdModule m) { events.push_back("started " + std::to_string(static_cast<int>(m))); });
        banner = CustomAdvertisingManager::OnBannerVisibilityChanged().Subscribe(
            [this](bool visible) { events.push_back(visible ? "banner shown" : "banner hidden"); });
    }
    // The hook is static and its function holds this fixture's pointer, so it must be cleared
    // before the fixture goes.
    ~GameAdvertisingTest() override { CustomAdvertisingManager::SetInfoDialog(nullptr); }

    /// Registers the settings over the scripted network, then runs the start-up queue with the game's
    /// manager.
    void StartUp() {
        // Bringing up the services takes frames, so the helper is handed a way to step them.
        data = testing::StartScriptedAdvertising(network, [this] { StepFrame(); });
        framework::InitializationQueue& queue = framework::InitializationQueue::Instance();
        ASSERT_TRUE(queue.IsCompleted());
        // This is the instance the helper itself uses, so direct calls on the manager and calls
        // through AdvertisingHelper act on the same state.
        manager = AdvertisingHelper::CachedAdvertisingManager();
        ASSERT_NE(manager, nullptr);
    }
    void SetOnline(bool online) {
        framework::ReachabilityHandler::Instance().SetNetworkStatus(
            online ? framework::NetworkStatus::ReachableViaWiFi : framework::NetworkStatus::NotReachable);
    }
    /// Answers of AdvertisingHelper::ShowVideo.
    std::function<void(bool)> Watched() {
        // Each answer adds one entry, so a comparison with a one-element list also catches a
        // missing or a repeated answer.
        return [this](bool watched) { videoAnswers.push_back(watched); };
    }

    android::Device device;
    lang::LogCapture log;
    // The test keeps its own hold on the network to script loads and closings and to read which
    // shows were requested.
    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>("max");
    std::shared_ptr<AdvertisingNecessaryGameData> data;
    std::shared_ptr<CustomAdvertisingManager> manager;
    std::vector<InfoType> dialogs;
    std::vector<bool> videoAnswers;
    std::vector<std::string> events;
    lang::Subscription finished, started, banner;
};

// Callers wait for the interstitial's callback before they go on, so it has to come exactly once
// even though no interstitial is shown. An ad is loaded and the level is 20, far above the
// record's minimum of 4, so neither can be the cause of a refusal.
TEST_F(GameAdvertisingTest, InterstitialsAreClosedAndEveryRequestIsAnsweredAtOnce) {
    StartUp();
    network->interstitial->Load();
    Player::SetTotalLevel(20);
    struct Case {
        const char* what;
        bool storySeen;
        bool online;
        bool afterVideo;
        AdActionResultType answer;
    };
    // Being offline is the only condition here that changes the reason; the other three rows all
    // get NotAvailable.
    const std::vector<Case> cases = {
        {"before the story", false, true, false, AdActionResultType::NotAvailable},
        {"after the story", true, true, false, AdActionResultType::NotAvailable},
        {"offline", true, false, false, AdActionResultType::NoInternet},
        {"inside the delay", true, true, true, AdActionResultType::NotAvailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        framework::CustomPlayerPrefs::SetBool(CustomAdvertisingManager::WasStoryShowedKey, c.storySeen,
                                              false);
        SetOnline(c.online);
        // A rewarded video that has just closed puts the request inside the delay between
        // advertisements. The video must be both shown and hidden first, or it would still be open
        // when the interstitial is asked for.
        if (c.afterVideo) {
            network->rewardedVideo->Load();
            AdvertisingHelper::ShowVideo(nullptr, "LevelResult", "");
            network->rewardedVideo->ReportHide();
        }
        // No frame is stepped between the request and the check, so the callback has to run before
        // ShowInterstitial returns.
        int answered = 0;
        AdvertisingHelper::ShowInterstitial("AfterResult", [&] { ++answered; });
        EXPECT_EQ(answered, 1);
        std::vector<AdActionResultType> answers;
        // The helper's callback carries no reason, so the manager is asked directly to learn which
        // one applied.
        manager->TryShowAdByModule(AdModule::Interstitial, "AfterResult",
                                   [&](AdActionResultType result) { answers.push_back(result); });
        EXPECT_EQ(answers, std::vector<AdActionResultType>{c.answer});
        EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "Default"));
        EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "9ChestInterstitial"));
    }
    EXPECT_TRUE(network->interstitial->shows.empty());
    // The video of the last row raises a "started 1" of its own, so only the entries of the other
    // module are counted.
    EXPECT_EQ(std::count(events.begin(), events.end(), "started 2"), 0);
}

TEST_F(GameAdvertisingTest, TheBannerStaysHiddenWhateverItsSwitchAndTheLevelSay) {
    StartUp();
    framework::CustomPlayerPrefs::SetBool(CustomAdvertisingManager::WasStoryShowedKey, true, false);
    network->banner->Load();
    // Every hide adds a lock, even when the same reason is already listed, and every show takes
    // one off. Two hides and one show therefore leave one entry, and the banner stays locked until
    // the second show.
    AdvertisingHelper::HideBanner();
    AdvertisingHelper::HideBanner();
    AdvertisingHelper::ShowBanner();
    EXPECT_EQ(manager->LockReasons(AdModule::Banner), std::vector<std::string>{"CustomAdvertisingManager"});
    AdvertisingHelper::ShowBanner();
    AdvertisingHelper::ShowBanner();  // without a lock to remove: nothing
    EXPECT_TRUE(manager->LockReasons(AdModule::Banner).empty());

    std::vector<int32_t> levels;
    // The subscription is in place before both level changes, so the single 6 tells that UpLevel
    // announces the new level and SetTotalLevel does not.
    lang::Subscription s =
        data->OnPlayerLevelUpdate().Subscribe([&](int32_t level) { levels.push_back(level); });
    Player::SetTotalLevel(5);
    Player::UpLevel();  // to level 6, above the banner's minimum
    EXPECT_EQ(levels, std::vector<int32_t>{6});
    EXPECT_EQ(data->CurrentPlayerLevel(), 6);
    // By now the lock is gone, the story seen, the banner loaded and the level 6 over a minimum of
    // 5, and still nothing reaches the network.
    EXPECT_FALSE(manager->IsBannerShowing());
    EXPECT_TRUE(network->banner->shows.empty());
    EXPECT_EQ(std::count(events.begin(), events.end(), "banner shown"), 0);
}

TEST_F(GameAdvertisingTest, ARewardedVideoAnswersWhetherItWasWatchedAndExplainsWhyNot) {
    StartUp();
    struct Case {
        const char* what;
        bool loaded;
        bool online;
        // How the video ends; empty when it never starts, in which case the answer comes during
        // the request itself.
        std::optional<AdActionResultType> close;
        bool watched;
        std::vector<InfoType> dialogs;
    };
    // The dialog explains only a video that could not start, so closing one early answers false
    // without a dialog. The offline row has a video loaded, which shows that the missing
    // connection alone is enough to refuse it.
    const std::vector<Case> cases = {
        {"watched", true, true, AdActionResultType::Success, true, {}},
        {"closed early", true, true, AdActionResultType::Skip, false, {}},
        {"none loaded", false, true, std::nullopt, false, {InfoType::NoAds}},
        {"offline", true, false, std::nullopt, false, {InfoType::NoInternet}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one start-up and one set of records, so these are emptied before each
        // request.
        dialogs.clear();
        videoAnswers.clear();
        events.clear();
        SetOnline(c.online);
        network->rewardedVideo->ready = c.loaded;
        AdvertisingHelper::ShowVideo(Watched(), "OfflineReward", "100");
        if (c.close) {
            EXPECT_TRUE(videoAnswers.empty());  // answered when it closes
            EXPECT_EQ(events, std::vector<std::string>{"started 1"});
            network->rewardedVideo->ReportHide(*c.close);
            EXPECT_EQ(events, (std::vector<std::string>{"started 1", "finished 1"}));
        }
        EXPECT_EQ(videoAnswers, std::vector<bool>{c.watched});
        EXPECT_EQ(dialogs, c.dialogs);
    }
}

// Sixty frames make one second. The timer stands at 0 until the A/B tests are initialised, reaches
// 1 after a second, holds that value while a video is open, and goes on to 2 after it has closed:
// a video pauses the count and does not reset it.
TEST_F(GameAdvertisingTest, IdleTimeCountsOnceTheAbTestsAreInitialisedAndNotDuringAVideo) {
    StartUp();
    AdvertisingStartup::OnStartUpCompleted();
    services::InactivityTimer* timer = services::InactivityTimer::InstanceIfExist();
    ASSERT_NE(timer, nullptr);
    StepFrames(60);
    EXPECT_EQ(timer->InactivityTime(), 0.0f);
    ABTest::SetIsAbTestsInitialized(true);
    StepFrames(60);
    EXPECT_NEAR(timer->InactivityTime(), 1.0f, 1e-3f);
    network->rewardedVideo->Load();
    // The video stays open until ReportHide, so the next sixty frames all fall inside it.
    AdvertisingHelper::ShowVideo(nullptr, "LevelResult");
    StepFrames(60);
    EXPECT_NEAR(timer->InactivityTime(), 1.0f, 1e-3f);
    network->rewardedVideo->ReportHide();
    StepFrames(60);
    EXPECT_NEAR(timer->InactivityTime(), 2.0f, 1e-3f);
}

// Needs no fixture, since the values are those of a newly made record.
TEST(GamePacingTest, TheGamesRecordPacesAdvertisementsWithItsOwnValues) {
    InGameAbTestData record;
    EXPECT_EQ(record.MinLevelForBannerShowing(), 5);
    EXPECT_EQ(record.MinLevelForInterstitialShowing(), 4);
    EXPECT_EQ(record.DelayBetweenInterstitials(), 30.0f);
    EXPECT_EQ(record.DelayBetweenInactivityInterstitials(), 60.0f);
    const std::map<AdModule, float> eventInfo{
        {AdModule::RewardedVideo, 10.0f}, {AdModule::Interstitial, 15.0f}, {AdModule::Banner, 5.0f}};
    EXPECT_EQ(record.AdvertisingAvailabilityEventInfo(), eventInfo);
    using Pacing = services::IInGameAdvertisingAbTestData;
    // The getters are named through the advertising service's interface and called on the game's
    // record, so the answers are the ones the service would get.
    const std::vector<std::pair<bool (Pacing::*)() const, bool>> switches = {
        {&Pacing::IsNeedShowInterstitialBeforeResult, false},
        {&Pacing::IsNeedShowInterstitialAfterResult, true},
        {&Pacing::IsNeedShowInterstitialAfterBackground, true},
        {&Pacing::IsNeedShowInactivityInterstitial, true},
        {&Pacing::IsNeedShowSettingsOpenInterstitials, false},
        {&Pacing::IsNeedShowSettingsCloseInterstitials, false},
        {&Pacing::IsNeedShowGalleryOpenInterstitials, false},
        {&Pacing::IsNeedShowGalleryCloseInterstitials, false},
        {&Pacing::IsNeedShowInGameRestartInterstitial, false},
        {&Pacing::IsNeedShow9ChestInterstitial, true},
        {&Pacing::IsNeedShowInterstitialAfterSegment, true}};
    for (size_t i = 0; i < switches.size(); ++i) {
        // A member pointer has no readable name, so a failure is reported by its row, counted from
        // 0.
        SCOPED_TRACE(i);
        EXPECT_EQ((record.*switches[i].first)(), switches[i].second);
    }
}

// StartUp is not called, so there is no manager to ask. The helper answers both requests itself
// before returning, and HideBanner has no effect; code waiting on an answer goes on either way.
TEST_F(GameAdvertisingTest, WithoutTheGamesManagerAVideoAnswersFalseAndAnInterstitialAtOnce) {
    AdvertisingHelper::ShowVideo(Watched(), "MiniBank");
    int answered = 0;
    AdvertisingHelper::ShowInterstitial("SettingsOpen", [&] { ++answered; });
    AdvertisingHelper::HideBanner();
    EXPECT_EQ(videoAnswers, std::vector<bool>{false});
    EXPECT_EQ(answered, 1);
    // The requests above did not bring a manager into being.
    EXPECT_EQ(AdvertisingHelper::CachedAdvertisingManager(), nullptr);
}

}  // namespace
}  // namespace game
