// The reachability manager reports once when it wakes, then polls on real time and reports only changes.

#include <gtest/gtest.h>

#include <vector>

#include "framework/util/StaticState.h"
#include "legacy_ui/util/QroInternetReachabilityManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/engine/time/Time.h"

namespace legacy_ui {
namespace {

using engine::NetworkReachability;

class ReachabilityManagerTest : public ::testing::Test, protected engine::testing::EngineFixture {
  protected:
    ReachabilityManagerTest() {
        // The change event is reached through a static method, so it does not belong to one
        // manager. The reset comes before a test subscribes or creates one.
        framework::StaticState::ResetAll();
        // Reads the member at each query, so a test changes the network simply by assigning
        // state_.
        engine::Application::SetInternetReachabilitySource([this] { return state_; });
    }
    // The source captured this fixture, so it has to go before the fixture does.
    ~ReachabilityManagerTest() override { engine::Application::SetInternetReachabilitySource(nullptr); }

    // The listener writes to the caller's vector by reference. Callers declare the vector before
    // the subscription, so the subscription is destroyed first.
    lang::Subscription Listen(std::vector<NetworkReachability>& heard) {
        return QroInternetReachabilityManager::OnInternetReachabilityChanged().Subscribe(
            [&heard](NetworkReachability value) { heard.push_back(value); });
    }

    NetworkReachability state_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

TEST_F(ReachabilityManagerTest, WakingReportsOnceAndPollsReportOnlyChanges) {
    std::vector<NetworkReachability> heard;
    // Must come before the manager is created, because the waking report is sent inside
    // AddComponent.
    lang::Subscription early = Listen(heard);
    engine::GameObject::Create("Reachability")->AddComponent<QroInternetReachabilityManager>();
    EXPECT_EQ(heard, (std::vector<NetworkReachability>{NetworkReachability::ReachableViaLocalAreaNetwork}));

    std::vector<NetworkReachability> late;
    lang::Subscription lateListener = Listen(late);
    StepFrames(12, 0.25f);  // a poll at 3 s finds nothing new
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(late.empty());

    state_ = NetworkReachability::NotReachable;
    // The last poll was at 3 s, so eleven steps reach 5.75 s and the twelfth reaches the next poll
    // at 6 s.
    StepFrames(11, 0.25f);
    EXPECT_TRUE(late.empty());  // 2.75 s since the last poll
    StepFrame(0.25f);
    EXPECT_EQ(late, (std::vector<NetworkReachability>{NetworkReachability::NotReachable}));
    EXPECT_EQ(heard.back(), NetworkReachability::NotReachable);
}

TEST_F(ReachabilityManagerTest, PollsOnRealTimeAtSixtyFramesASecondWhileTheGameIsPaused) {
    engine::GameObject::Create("Reachability")->AddComponent<QroInternetReachabilityManager>();
    // Taken before the pause, this frame counts toward the interval: 1 + 178 = 179 frames fall
    // just short of 3 s, and the next one makes 180.
    StepFrame();  // the manager's first Update
    engine::Time::SetTimeScale(0.0f);
    state_ = NetworkReachability::ReachableViaCarrierDataNetwork;
    std::vector<NetworkReachability> heard;
    lang::Subscription listener = Listen(heard);
    StepFrames(178);
    EXPECT_TRUE(heard.empty());
    StepFrame();  // 180 frames of 1/60 s since waking, counting the first
    EXPECT_EQ(heard, (std::vector<NetworkReachability>{NetworkReachability::ReachableViaCarrierDataNetwork}));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ReachabilityManagerTest, WithoutSubscribersNothingHappensBeyondStoringTheState) {
    engine::GameObject::Create("Reachability")->AddComponent<QroInternetReachabilityManager>();
    state_ = NetworkReachability::NotReachable;
    // 3.25 s take in the poll at 3 s, which stores the new state with nobody listening. The twelve
    // steps after subscribing reach the poll at 6 s, which finds that same state and stays silent.
    StepFrames(13, 0.25f);
    std::vector<NetworkReachability> heard;
    lang::Subscription listener = Listen(heard);
    StepFrames(12, 0.25f);
    EXPECT_TRUE(heard.empty());  // the change was taken in before anyone listened
}

}  // namespace
}  // namespace legacy_ui
