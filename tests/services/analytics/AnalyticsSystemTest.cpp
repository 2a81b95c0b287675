/*
 * Plays levels, stages, ads and purchases through AnalyticsSystem and compares the reports that
 * reach the AppMetrica outbox, each shown as the event name followed by its JSON. The fixture adds
 * the component to a game object, and the first StepFrame of a test lets it start before it is
 * used. Level state outlives both the component and Restart, which is how a level left open gets
 * reported by the next run. Availability and economy reports may wait in a buffer, so the tests
 * that read them flush it first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Log.h"
#include "services/analytics/AnalyticsSystem.h"
#include "tests/services/ServicesFixture.h"

namespace services {
namespace {

using Reports = std::vector<std::string>;

class AnalyticsSystemTest : public testing::ServicesTest {
  protected:
    AnalyticsSystemTest() {
        // The engine caps how much game time a single frame may add. The cap is raised so that
        // Play(10) counts as ten full seconds in one step; otherwise the level times would come
        // out short.
        engine::Time::SetMaximumDeltaTime(60.0f);
        system = Create();
    }
    // Static and without effect on the system member, so a test can add another component after a
    // restart.
    static AnalyticsSystem* Create() {
        auto* object = engine::GameObject::Create("AnalyticsSystem");
        return object->AddComponent<AnalyticsSystem>();
    }
    /// Game time moves by `seconds` in one frame.
    void Play(float seconds) { StepFrame(seconds); }
    /// The reports sent so far: "name {parameters}".
    static Reports Sent() {
        Reports reports;
        // The first argument of an outbox line is the event name and the second its parameters,
        // which are dumped in the order they were sent, so the expected texts depend on field
        // order.
        for (const auto& line : sdktest::OutboxLines("appmetrica"))
            reports.push_back(line["args"][0].get<std::string>() + " " + line["args"][1].dump());
        return reports;
    }
    static Reports Named(const std::string& name) {
        Reports named;
        // The space after the name makes this a match on the whole name: "level_start" would not
        // pick up a longer name that merely begins the same way.
        for (const std::string& report : Sent())
            if (report.rfind(name + " ", 0) == 0) named.push_back(report);
        return named;
    }

    // Belongs to the game object it was added to and goes away with it, so it is not deleted here.
    AnalyticsSystem* system = nullptr;
};

TEST_F(AnalyticsSystemTest, TheFirstLevelEverCountsOneAtItsStartAndItsFinish) {
    StepFrame();
    Play(2);
    // The two seconds played before this call are not part of the level's time.
    system->LevelStart(1, 1, "regular");
    Play(3);
    // Fixes the level's time at this moment: three seconds have passed since the start, and the
    // four that follow are left out, so the finish reports 3 and not 7.
    AnalyticsSystem::SetLevelProgress(40);  // a hit
    Play(4);
    system->LevelFinish("lose");
    EXPECT_EQ(
        Sent(),
        (Reports{
            R"(level_start {"level_number":1,"level_name":1,"level_count":1,"level_type":"regular","level_loop":1})",
            // time ends at the last hit, not at the finish
            R"(level_finish {"level_number":1,"level_name":1,"level_count":1,"level_random":0,"time":3,"result":"lose","progress":40,"level_type":"regular","level_loop":1})",
        }));
    // The count rises when a level finishes: the start and finish above both carry 1, and the next
    // level will carry 2.
    EXPECT_EQ(AnalyticsSystem::LevelCount(), 2);
    EXPECT_FALSE(AnalyticsSystem::IsWaitingLevelFinish());
}

TEST_F(AnalyticsSystemTest, ALevelLeftOpenByARestartFinishesAsLeaveWithThePreviousRunsTime) {
    lang::LogCapture log;
    StepFrame();
    system->LevelStart(4, 4, "boss");
    Play(5);
    AnalyticsSystem::SetLevelProgress(70);
    Play(10);  // closed here, 10 s after the last hit
    // The component goes away without a LevelFinish, so the level is still marked as open when the
    // next run begins.
    engine::Object::Destroy(system->GetGameObject());
    StepFrame();
    Restart();
    Create();
    StepFrame();  // the new component starts
    // The new component closes the level by itself. Its time is the 5 seconds up to the last
    // progress report, not the 15 that were played, and its progress is the stored 70.
    const Reports finishes = Named("level_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(
        finishes[0],
        R"(level_finish {"level_number":4,"level_name":4,"level_count":1,"level_random":0,"time":5,"result":"leave","progress":70,"level_type":"boss","level_loop":1})");
    EXPECT_TRUE(
        log.Contains("[Analytics] LevelFinish(level_number: 4, level_name: 4, level_count: 1, "
                     "level_random: 0, time: 5, result: leave, progress: 70"));
    StepFrames(2);
    EXPECT_EQ(Named("level_finish").size(), 1u);  // reported once
}

TEST_F(AnalyticsSystemTest, StartingALevelWhileOneRunsFinishesTheOpenOneAsWinFirst) {
    StepFrame();
    system->LevelStart(1, 1, "regular");
    // No finish was called for level 1, so this start has to send one before its own report, which
    // gives three reports from two calls.
    system->LevelStart(2, 2, "regular");
    const Reports sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    // Cuts the report at its first comma, so the level number is compared in full and a 10 could
    // not pass for a 1.
    EXPECT_EQ(sent[1].substr(0, sent[1].find(',')), R"(level_finish {"level_number":1)");
    EXPECT_NE(sent[1].find(R"("result":"win")"), std::string::npos);
    // The level count is already 2, so the forced finish raises it just as an ordinary one does.
    EXPECT_NE(sent[2].find(R"(level_start {"level_number":2,"level_name":2,"level_count":2)"),
              std::string::npos);
}

TEST_F(AnalyticsSystemTest, AClickedThenRewardedVideoReportsClickedOnceAndNoWatched) {
    StepFrame();
    system->VideoAdsStarted("LevelResult", "rewarded", "start", true);
    // The first click settles the result of this show. The second click, the reward and the hiding
    // add nothing, although a reward without a click would be another result.
    system->OnRewardedAdClickedEvent("unit");
    system->OnRewardedAdClickedEvent("unit");
    system->OnRewardedAdReceivedRewardEvent("unit");
    system->OnRewardedAdHiddenEvent("unit");  // reports nothing
    const Reports watched = Named("video_ads_watch");
    ASSERT_EQ(watched.size(), 1u);
    EXPECT_EQ(
        watched[0],
        R"(video_ads_watch {"placement":"LevelResult","ad_type":"rewarded","result":"clicked","connection":true,"level_number":-1,"level_name":-1,"level_loop":1,"level_count":0})");

    // Starting another show clears the settled result, so hiding this one without a click is
    // reported as watched.
    system->VideoAdsStarted("BeforeResult", "interstitial", "start", true);  // a new show
    system->OnAdHiddenEventInterstitial("unit");
    EXPECT_NE(Named("video_ads_watch")
                  .back()
                  .find(R"("placement":"BeforeResult","ad_type":"interstitial","result":"watched")"),
              std::string::npos);
}

TEST_F(AnalyticsSystemTest, NotAvailableIsReportedOncePerFormatUntilAnotherResultComes) {
    StepFrame();
    // Five calls give four reports. The repeat for rewarded is dropped, the interstitial has a
    // flag of its own, and the success clears the rewarded flag, so the last not_available is sent
    // again.
    system->VideoAdsAvailable("Shop", "rewarded", "not_available", false);
    system->VideoAdsAvailable("Shop", "rewarded", "not_available", false);
    system->VideoAdsAvailable("Menu", "interstitial", "not_available", false);  // its own flag
    system->VideoAdsAvailable("Shop", "rewarded", "success", true);
    system->VideoAdsAvailable("Shop", "rewarded", "not_available", false);
    sdk::AppMetrica::Instance().SendEventsBuffer();  // availability reports wait in the buffer
    const Reports available = Named("video_ads_available");
    ASSERT_EQ(available.size(), 4u);
    EXPECT_EQ(
        available[0],
        R"(video_ads_available {"placement":"Shop","ad_type":"rewarded","result":"not_available","connection":false})");
    EXPECT_NE(available[2].find(R"("result":"success")"), std::string::npos);
}

TEST_F(AnalyticsSystemTest, StagesCountOnAndTheStageStartTimeReadsBackWhateverTheLocale) {
    StepFrame();
    system->LevelStart(3, 3, "regular");
    AnalyticsSystem::SetStageStartTime(lang::DateTime::UtcNow());
    // Moves the clock without playing any frames, so the stage time must come from the stored
    // start time; 12.7 seconds are reported as a whole 12.
    Clock().Advance(12.7);
    // The first StageStart after a level start opens stage 2.
    system->StageStart();
    system->StageFinish("win", 0.5f);
    const Reports stages = Sent();
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_EQ(
        stages[1],
        R"(stage_start {"stage_number":2,"stage_name":2,"stage_count":2,"level_number":3,"level_name":3,"level_count":1,"level_type":"regular"})");
    // The finish report writes names with a prefix, stage_2 and level_3, where the start report
    // gives the bare numbers. Both forms are part of what is checked.
    EXPECT_EQ(
        stages[2],
        R"(stage_finish {"stage_number":2,"stage_name":"stage_2","stage_count":2,"result":"win","time":12,"progress":0.5,"continue":0,"level_number":3,"level_name":"level_3","level_count":1,"level_type":"regular"})");
    // The value -1 means that no stage is open, so the finish has cleared the mark.
    EXPECT_EQ(AnalyticsSystem::StageStarted(), -1);
    // Stored as invariant round-trip text, not in the locale's date format.
    EXPECT_THAT(engine::PlayerPrefs::GetString(AnalyticsSystem::StageStartTimeKey),
                ::testing::MatchesRegex(R"(2026-01-01T00:00:00\.[0-9]{7}Z)"));
}

TEST_F(AnalyticsSystemTest, EconomyReportsShareTheUnlockEventAndPrestigeRaisesTheLoop) {
    StepFrame();
    // The level reached is joined to the name, so speed and 5 become the skin name speed_5.
    system->Upgrade("speed", "coins", "5", 3);
    // The currency given here is replaced by prestige_currency in the report, while BuyBooster
    // below passes its gems through unchanged.
    system->UpgradeHouse("castle", "gems", 2, 3);
    system->BuyBooster("coins", "gems", "10", 3);
    // Without a price the field stays in the report as empty text and is not left out.
    system->OnPurchase("pack_1", "coins", std::nullopt, "USD");
    // Sends no report of its own; it shows only in the next level start, where level_loop has gone
    // from 1 to 2.
    system->ResetForPrestige(1, 30);
    system->LevelStart(1, 1, "regular");
    sdk::AppMetrica::Instance().SendEventsBuffer();
    EXPECT_EQ(
        Sent(),
        (Reports{
            R"(skin_unlock {"skin_type":"upgrade","skin_name":"speed_5","unlock_type":"coins"})",
            R"(skin_unlock {"skin_type":"house","skin_name":"castle_2","unlock_type":"prestige_currency"})",
            R"(skin_unlock {"skin_type":"booster","skin_name":"coins","unlock_type":"gems"})",
            R"(payment_succeed {"inapp_id":"pack_1","inapp_type":"coins","currency":"USD","price":""})",
            R"(level_start {"level_number":1,"level_name":1,"level_count":1,"level_type":"regular","level_loop":2})",
        }));
}

}  // namespace
}  // namespace services
