/*
 * Checks the A/B test record: its default values, when a stored record takes effect, its one-time
 * report to analytics, and the ad placement name of each in-game offer. RecordingAnalytics is
 * registered as the analytics manager service, so a report lands in its list, where the tests read
 * back the target, name and parameters. The record and its initialised flag are reached through
 * static calls of ABTest, while the mark that the report has gone out is kept in CustomPlayerPrefs
 * and outlasts Restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/services/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/CustomAdPlacementType.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "services/firebase/FirebaseAnalyticsServiceImplementor.h"
#include "tests/game/GameFixture.h"

namespace abtesttest {

/// Records the events sent through the analytics manager.
class RecordingAnalytics : public framework::IAnalyticsManager {
  public:
    // One recorded call. The type is null unless the sender named a single target service, so a
    // test can tell a directed event from a general one.
    struct Sent {
        const lang::Type* type;
        std::string name;
        framework::OptionalEventParameters parameters;
    };
    std::vector<Sent> sent;

    void SendEvent(const std::string& eventName,
                   const framework::OptionalEventParameters& parameters) override {
        sent.push_back({nullptr, eventName, parameters});
    }
    void SendEvent(const lang::Type& type, const std::string& eventName,
                   const framework::OptionalEventParameters& parameters) override {
        sent.push_back({&type, eventName, parameters});
    }
    // The list of targets is dropped and null stored, so this call looks the same as an untargeted
    // one afterwards.
    void SendEvent(const std::vector<const lang::Type*>&, const std::string& eventName,
                   const framework::OptionalEventParameters& parameters) override {
        sent.push_back({nullptr, eventName, parameters});
    }
    // User properties leave no trace here, so a test can't check them through this class.
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserProperty(const lang::Type&, const std::string&, const std::string&) override {}
    void SetUserProperty(const std::vector<const lang::Type*>&, const std::string&,
                         const std::string&) override {}
};

// Stands in the namespace of the class so that argument-dependent lookup can find it through the
// TypeBuilder argument. It declares the interface under which the tests register the recorder as a
// service.
inline void DescribeType(lang::TypeBuilder<RecordingAnalytics>& t) {
    t.Named("Tests.Game.RecordingAnalytics").Interface<framework::IAnalyticsManager>();
}

}  // namespace abtesttest

namespace {

using abtesttest::RecordingAnalytics;
using framework::CustomPlayerPrefs;
using game::ABTest;
using game::CustomAdPlacementType;
using game::InGameAbTestData;
using game::IngameOfferType;

class ABTestTest : public game::testing::GameTest {};

TEST_F(ABTestTest, TheRecordCarriesItsDefaults) {
    const InGameAbTestData d;
    EXPECT_EQ(d.autotap, "true");
    EXPECT_EQ(d.difficulty, "normal");
    EXPECT_TRUE(d.isVideoShopItemEnabled);
    EXPECT_FALSE(d.isCoinsCheckForVideoShopItemEnabled);
    EXPECT_EQ(d.videoShopItemRewardMultiplier, 2.0f);
    EXPECT_EQ(d.videoShopItemShowingDelay, 30.0f);
    EXPECT_TRUE(d.skipStory);
    EXPECT_EQ(d.offlineRewardMultiplier, 10.0f);
    EXPECT_EQ(d.x2VideoFrequencyLoss, 1);
    EXPECT_EQ(d.x2VideoFrequencyWin, 4);
    EXPECT_EQ(d.boosterCooldownPositive, 50.0f);
    EXPECT_EQ(d.boosterCooldownNegative, 90.0f);
    EXPECT_FALSE(d.boosterUseRealTime);
    EXPECT_EQ(d.boosterUnlockLevel, 3);
    EXPECT_EQ(d.boosterSpawnDelay, 2.0f);
    EXPECT_EQ(d.boosterLifetime, 15.0f);
    // Compared as a whole map, so an extra module fails the check just as a wrong number does.
    const std::map<framework::AdModule, float> availability = {{framework::AdModule::RewardedVideo, 10.0f},
                                                               {framework::AdModule::Interstitial, 15.0f},
                                                               {framework::AdModule::Banner, 5.0f}};
    EXPECT_EQ(d.AdvertisingAvailabilityEventInfo(), availability);
    EXPECT_EQ(d.MinLevelForBannerShowing(), 5);
    EXPECT_EQ(d.MinLevelForInterstitialShowing(), 4);
    EXPECT_EQ(d.DelayBetweenInterstitials(), 30.0f);
    EXPECT_FALSE(d.IsNeedShowInterstitialBeforeResult());
    EXPECT_TRUE(d.IsNeedShowInterstitialAfterResult());
    EXPECT_TRUE(d.IsNeedShowInterstitialAfterBackground());
    EXPECT_TRUE(d.IsNeedShowInactivityInterstitial());
    EXPECT_EQ(d.DelayBetweenInactivityInterstitials(), 60.0f);
    EXPECT_FALSE(d.IsNeedShowSettingsOpenInterstitials());
    EXPECT_FALSE(d.IsNeedShowSettingsCloseInterstitials());
    EXPECT_FALSE(d.IsNeedShowGalleryOpenInterstitials());
    EXPECT_FALSE(d.IsNeedShowGalleryCloseInterstitials());
    EXPECT_FALSE(d.IsNeedShowInGameRestartInterstitial());
    EXPECT_TRUE(d.IsNeedShow9ChestInterstitial());
    EXPECT_TRUE(d.IsNeedShowInterstitialAfterSegment());
    // An A/B record the advertising settings take.
    EXPECT_TRUE(
        lang::TypeOf<InGameAbTestData>().IsAssignableTo(lang::TypeOf<framework::IAdvertisingAbTestData>()));
}

TEST_F(ABTestTest, BeforeStartUpEveryReadGetsAFreshDefaultRecord) {
    // Set up ahead of the reads so that the warning they log is captured.
    lang::LogCapture log;
    const auto first = ABTest::GetInGameAbTestData();
    // These edits go to a throwaway record: the next read returns another object with the
    // defaults, so AutotapTrue still holds and DifficultyEasy does not.
    first->autotap = "false";
    first->difficulty = "easy";
    const auto second = ABTest::GetInGameAbTestData();
    EXPECT_NE(first, second);
    EXPECT_TRUE(ABTest::AutotapTrue());
    EXPECT_FALSE(ABTest::DifficultyEasy());
    EXPECT_TRUE(log.Contains("Do not use AbTest before initilalized"));

    auto record = std::make_shared<InGameAbTestData>();
    record->difficulty = "easy";
    ABTest::SetInGameAbTestData(record);
    EXPECT_FALSE(ABTest::DifficultyEasy());  // stored, but not yet initialised
    ABTest::SetIsAbTestsInitialized(true);
    // Compares pointers: once initialised, the stored object itself is handed out and not a copy.
    EXPECT_EQ(ABTest::GetInGameAbTestData(), record);
    EXPECT_TRUE(ABTest::DifficultyEasy());
}

TEST_F(ABTestTest, TheRemoteTestGoesToFirebaseOncePerInstall) {
    auto analytics = std::make_shared<RecordingAnalytics>();
    framework::Services::CreateServiceSingleton<framework::IAnalyticsManager, RecordingAnalytics>(analytics);
    auto record = std::make_shared<InGameAbTestData>();
    // Differs from the default, so the report below shows that its values come from the stored
    // record: autotap is false while difficulty stays normal.
    record->autotap = "false";
    ABTest::SetInGameAbTestData(record);
    ABTest::SetIsAbTestsInitialized(true);

    ABTest::SendTestRemote();
    ABTest::SendTestRemote();  // the menu shown again
    ASSERT_EQ(analytics->sent.size(), 1u);
    // Compares the addresses of the type objects: the event must be directed at the Firebase
    // back-end.
    EXPECT_EQ(analytics->sent[0].type, &lang::TypeOf<services::FirebaseAnalyticsServiceImplementor>());
    EXPECT_EQ(analytics->sent[0].name, "ab_test_remote");
    EXPECT_EQ(analytics->sent[0].parameters, (framework::OptionalEventParameters(framework::EventParameters{
                                                 {"autotap", "false"}, {"difficulty", "normal"}})));
    EXPECT_TRUE(CustomPlayerPrefs::GetBool(ABTest::PrefsSendTestRemote));

    // After a restart the stored flag still holds it back.
    Restart();
    // The recorder has to be registered again: with no manager nothing would be sent in any case,
    // and the count would prove nothing about the stored flag. Its list lives on through the
    // restart, so one entry means no second report.
    framework::Services::CreateServiceSingleton<framework::IAnalyticsManager, RecordingAnalytics>(analytics);
    ABTest::SendTestRemote();
    EXPECT_EQ(analytics->sent.size(), 1u);
}

TEST_F(ABTestTest, WithoutTheAnalyticsRouteTheReportWaits) {
    // No manager is registered yet. The call must leave the key unset, or the single report of
    // this install would be used up without being sent.
    ABTest::SendTestRemote();
    EXPECT_FALSE(CustomPlayerPrefs::HasKey(ABTest::PrefsSendTestRemote));
    // Once the route exists, the first menu sends it.
    auto analytics = std::make_shared<RecordingAnalytics>();
    framework::Services::CreateServiceSingleton<framework::IAnalyticsManager, RecordingAnalytics>(analytics);
    ABTest::SendTestRemote();
    ASSERT_EQ(analytics->sent.size(), 1u);
    // No record was stored and the A/B tests were not marked as initialised, so the report carries
    // the defaults.
    EXPECT_EQ(analytics->sent[0].parameters, (framework::OptionalEventParameters(framework::EventParameters{
                                                 {"autotap", "true"}, {"difficulty", "normal"}})));
}

TEST_F(ABTestTest, OfferPlacementsNameTheirRewardedVideos) {
    EXPECT_EQ(CustomAdPlacementType::GetIngameOfferPlacement(IngameOfferType::FreeCoins), "FreeCoinsBonus");
    EXPECT_EQ(CustomAdPlacementType::GetIngameOfferPlacement(IngameOfferType::X2CoinBonus), "X2CoinsBonus");
    EXPECT_EQ(CustomAdPlacementType::GetIngameOfferPlacement(IngameOfferType::CoinBonus), "VideoCoinsBonus");
    EXPECT_EQ(CustomAdPlacementType::GetIngameOfferPlacement(IngameOfferType::GemsBonus), "GemsBonus");
    EXPECT_EQ(CustomAdPlacementType::GetIngameOfferPlacement(IngameOfferType::SpeedBonus), "SpeedBonus");
    // A value that names none of the offers gives an empty placement name.
    EXPECT_EQ(CustomAdPlacementType::GetIngameOfferPlacement(static_cast<IngameOfferType>(5)), "");
}

}  // namespace
