/*
 * Checks the coins earned while the player is away, at a weapon power of 600 an hour. The first
 * look at the bank starts the count, an absence played through the window and the clock is
 * credited on return, and the sum stays until it is reset. The bank and the last date are kept in
 * CustomPlayerPrefs, so some tests write the date directly to stage an absence or a clock set
 * back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/rewards/OfflineReward.h"
#include "platform/lang/Log.h"
#include "platform/lang/TimeSpan.h"
#include "tests/game/BuiltinEvents.h"
#include "tests/game/core/rewards/RewardsFixture.h"

namespace game {
namespace {

using framework::CustomPlayerPrefs;

class OfflineRewardTest : public testing::RewardsTest {};

TEST_F(OfflineRewardTest, AnAbsenceEarnsThePowerPerHourUpToThreeHours) {
    // 600 an hour is 10 coins a minute: 10 minutes give 100 and half a minute gives 5. The cap is
    // 180 minutes, so 300 minutes pay the same 1800.
    const struct {
        double minutes;
        float coins;
    } cases[] = {{10, 100}, {300, 1800}, {180, 1800}, {0.5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_FLOAT_EQ(OfflineReward::OfflineCoinsBank(), 0.0f);  // the first use counts from now
        BeAway(c.minutes);
        EXPECT_FLOAT_EQ(OfflineReward::OfflineCoinsBank(), c.coins);
        EXPECT_EQ(OfflineReward::LastUtcDate(), lang::DateTime::UtcNow());
        // The bank adds up over absences, so it is emptied before the next case.
        OfflineReward::ResetOfflineCoinsBank();
    }
}

TEST_F(OfflineRewardTest, EachAbsenceIsPaidOnceAndTheBankAddsUp) {
    EXPECT_FLOAT_EQ(OfflineReward::OfflineCoinsBank(), 0.0f);  // the game's first look starts the count
    BeAway(10);
    BeAway(20);
    EXPECT_FLOAT_EQ(OfflineReward::OfflineCoinsBank(), 300.0f);
    Restart();  // the program is killed right after the return and starts again: nothing is paid twice
    EXPECT_FLOAT_EQ(OfflineReward::OfflineCoinsBank(), 300.0f);

    // Stands for a leave 30 minutes ago: 300 more coins, which brings the bank from 300 to 600.
    CustomPlayerPrefs::SetDateTime(OfflineReward::LAST_UTC_DATE,
                                   lang::DateTime::UtcNow() - lang::TimeSpan::FromMinutes(30));
    Restart();  // the program starts 30 minutes after it last left: the first use pays that once
    EXPECT_FLOAT_EQ(OfflineReward::OfflineCoinsBank(), 600.0f);
    // No time has passed since the last payment, so a further call adds nothing.
    OfflineReward::AddCoinsToBank();
    EXPECT_FLOAT_EQ(OfflineReward::OfflineCoinsBank(), 600.0f);
}

// A last date two hours ahead gives a negative absence. It must not take coins away, and the date
// is brought back to the present.
TEST_F(OfflineRewardTest, AClockSetBackEarnsNothing) {
    EXPECT_FLOAT_EQ(OfflineReward::OfflineCoinsBank(), 0.0f);
    CustomPlayerPrefs::SetDateTime(OfflineReward::LAST_UTC_DATE,
                                   lang::DateTime::UtcNow() + lang::TimeSpan::FromHours(2));
    OfflineReward::AddCoinsToBank();
    EXPECT_FLOAT_EQ(OfflineReward::OfflineCoinsBank(), 0.0f);
    EXPECT_EQ(OfflineReward::LastUtcDate(), lang::DateTime::UtcNow());
    BeAway(10);  // from then on it counts again
    EXPECT_FLOAT_EQ(OfflineReward::OfflineCoinsBank(), 100.0f);
}

TEST_F(OfflineRewardTest, TakingTheRewardReportsItAndLeavesTheBankToTheDialog) {
    // Called only to start the count; without a stored date the absence would have no beginning.
    OfflineReward::OfflineCoinsBank();
    BeAway(10);
    game::testing::BuiltinEvents sent;
    EXPECT_FLOAT_EQ(OfflineReward::TakeOfflineReward(), 100.0f);
    EXPECT_TRUE(sent.Contains("off_claim {\"minutes_in_game\":"));
    EXPECT_FLOAT_EQ(OfflineReward::OfflineCoinsBank(), 100.0f);
    OfflineReward::ResetOfflineCoinsBank();
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_FLOAT_EQ(CustomPlayerPrefs::GetFloat(OfflineReward::OFFLINE_COINS_BANK, -1.0f), 0.0f);
}

TEST_F(OfflineRewardTest, ThePlainCollectionDoublesAndTheVideoOneTakesTheAbRecordTwice) {
    EXPECT_EQ(OfflineReward::GetSimpleMultiplier(), 2u);
    auto data = std::make_shared<InGameAbTestData>();
    ABTest::SetInGameAbTestData(data);
    ABTest::SetIsAbTestsInitialized(true);
    EXPECT_EQ(OfflineReward::GetBonusMultiplier(), 20u);  // the built-in 10
    // The record is shared and changed in place, and the next call sees it. The fraction is cut
    // before doubling: 3.7 becomes 3 and then 6, whereas doubling first would give 7.
    data->offlineRewardMultiplier = 3.7f;
    EXPECT_EQ(OfflineReward::GetBonusMultiplier(), 6u);
}

// Starts late in the evening so that the three hours cross midnight into the next date.
TEST_F(OfflineRewardTest, TheBankIsFullThreeHoursFromNow) {
    SetLocalNow(2026, 3, 2, 21, 15);
    EXPECT_EQ(OfflineReward::GetFullReward(),
              lang::DateTime(2026, 3, 3, 0, 15, 0, lang::DateTimeKind::Local));
}

}  // namespace
}  // namespace game
