/*
 * Checks where the advertising code gets the player level and the deleted-data flag, and what a
 * deletion does to running ads. A scripted privacy manager is registered in the service container,
 * its flag is flipped, and an event is dispatched to announce the change. The last test carries
 * this through to the ad manager, using a scripted network.
 */
#include <gtest/gtest.h>

#include "framework/abstractions/PrivacyPersonalDataDeletingDetected.h"
#include "host/events/EventDispatcher.h"
#include "tests/services/advertising/AdvertisingFixture.h"

namespace adtest {
namespace {

/// The privacy manager stands in for the consent issue's one.
class DeletedDataPrivacy final : public framework::IPrivacyManager {
  public:
    bool IsPrivacyButtonAvailable() const override { return true; }
    bool WasPersonalDataDeleted() const override { return deleted; }
    void SetWasPersonalDataDeleted(bool value) override { deleted = value; }
    void GetTermsAndPolicyURI(LinkCallback) override {}
    void GetPrivacyURI(LinkCallback) override {}
    void GetTermsURI(LinkCallback) override {}
    bool deleted = false;
};

void DescribeType(lang::TypeBuilder<DeletedDataPrivacy>& t) {
    t.Named("Tests.Ads.DeletedDataPrivacy").Interface<framework::IPrivacyManager>();
}

class NecessaryInfoTest : public AdvertisingTest {};

TEST_F(NecessaryInfoTest, WithoutContainerServicesTheLevelIsMinusOneAndNothingIsDeleted) {
    // Clears the fixture's registrations before the service is built, so its answers are the
    // fallbacks: level -1 and no deletion.
    framework::StaticState::ResetAll();
    services::AdsNecessaryInfoServiceImplementation alone;
    EXPECT_EQ(alone.CurrentPlayerLevel(), -1);
    EXPECT_FALSE(alone.IsPersonalDataDeleted());
}

TEST_F(NecessaryInfoTest, TheLevelAndTheDeletionComeFromTheContainersServicesWithTheirEvents) {
    auto privacy = std::make_shared<DeletedDataPrivacy>();
    // The test keeps its own pointer to the registered object, so it can change the flag later.
    framework::Services::CreateServiceSingleton<framework::IPrivacyManager, DeletedDataPrivacy>(privacy);
    std::vector<int32_t> levels;
    int deletions = 0;
    lang::Subscription a =
        info->OnPlayerLevelUpdate().Subscribe([&](int32_t level) { levels.push_back(level); });
    lang::Subscription b = info->OnPersonalDataDeletingDetect().Subscribe([&] { ++deletions; });

    EXPECT_EQ(info->CurrentPlayerLevel(), 1);
    SetPlayerLevel(7);
    // Comparing the whole list also proves that a single level event arrived, carrying 7.
    EXPECT_EQ(levels, std::vector<int32_t>{7});
    EXPECT_EQ(info->CurrentPlayerLevel(), 7);

    // The flag changes before the dispatch, so a handler that queries it already sees the
    // deletion.
    privacy->deleted = true;
    host::EventDispatcher::Dispatch(std::make_shared<framework::PrivacyPersonalDataDeletingDetected>());
    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(info->IsPersonalDataDeleted());
}

TEST_F(NecessaryInfoTest, DeletedPersonalDataClosesRewardedVideosAndTakesTheBannerDown) {
    auto privacy = std::make_shared<DeletedDataPrivacy>();
    framework::Services::CreateServiceSingleton<framework::IPrivacyManager, DeletedDataPrivacy>(privacy);
    auto network = std::make_shared<ScriptedNetwork>("max");
    SetPlayerLevel(9);
    Start({network});
    network->banner->Load();
    // Load leaves the video ready and nothing shows it, so its unavailability at the end comes
    // from the deletion, not from an empty module.
    network->rewardedVideo->Load();
    // Without a banner on screen first, the later check that it is gone would pass for nothing.
    ASSERT_TRUE(manager->IsBannerShowing());

    privacy->deleted = true;
    host::EventDispatcher::Dispatch(std::make_shared<framework::PrivacyPersonalDataDeletingDetected>());
    EXPECT_FALSE(manager->IsBannerShowing());
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, "LevelResult"));
}

}  // namespace
}  // namespace adtest
