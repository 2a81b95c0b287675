/*
 * Drives the daily gift's static interface with gift data written as JSON into the test's assets
 * and a wall clock that is set by hand. The date of the last gift and the index of the next day
 * live in CustomPlayerPrefs, and the tests reach them both through DailyGifts and directly by key.
 * Where time matters the clock is set before the first query, because a query can itself store a
 * date. Coin amounts rest on the base fixture's weapon power of 600, which the day's multiplier
 * scales.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/rewards/DailyGifts.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Sprites.h"
#include "platform/lang/Log.h"
#include "platform/lang/TimeSpan.h"
#include "tests/game/BuiltinEvents.h"
#include "tests/game/core/rewards/RewardsFixture.h"

namespace game {
namespace {

using framework::CustomPlayerPrefs;

// "Medium" is used by three days but has no entry in rewardConfig, so the days with index 2 to 4
// pay coins and have no picture.
constexpr const char* kSevenDays = R"({ "$type": "Game.DailyGifts",
  "rewardConfig": [ { "Type": "Small", "BigCoins": "Gift/Small" }, { "Type": "Large", "BigCoins": "Gift/Large" } ],
  "rewards": [ { "Multiplier": 1, "Type": "Small" }, { "Multiplier": 1.5, "Type": "Small" },
               { "Multiplier": 2, "Type": "Medium" }, { "Multiplier": 2.5, "Type": "Medium" },
               { "Multiplier": 3, "Type": "Medium" }, { "Multiplier": 4, "Type": "Large" },
               { "Multiplier": 6, "Type": "Large" } ] })";

class DailyGiftsTest : public testing::RewardsTest {
  protected:
    DailyGiftsTest() {
        Assets().Write("Gift/Small.json", R"({"$type": "Engine.Sprite", "shape": "circle", "radius": 8})");
        Assets().Write("Gift/Large.json", R"({"$type": "Engine.Sprite", "shape": "circle", "radius": 16})");
        Assets().Write("Game/DailyGifts.json", kSevenDays);
    }
};

// With nothing stored, the last gift is taken to be exactly 24 hours ago: 2 March 09:00 gives 1
// March 09:00. The absence of the key has to be checked first, since the queries below write it.
TEST_F(DailyGiftsTest, TheFirstGiftIsDueAtOnceAndTheDefaultMomentIsStored) {
    SetLocalNow(2026, 3, 2, 9, 0);
    EXPECT_FALSE(CustomPlayerPrefs::HasKey(DailyGifts::LAST_DATE_GET));
    EXPECT_TRUE(DailyGifts::IsGiftAvailable());
    EXPECT_EQ(DailyGifts::LastDateGet(), lang::DateTime(2026, 3, 1, 9, 0, 0, lang::DateTimeKind::Local));
    EXPECT_TRUE(CustomPlayerPrefs::HasKey(DailyGifts::LAST_DATE_GET));
    EXPECT_EQ(DailyGifts::DailyGiftDay(), 0);
}

TEST_F(DailyGiftsTest, AGiftIsDueAgainTwentyFourHoursAfterItWasTakenNotAtMidnight) {
    SetLocalNow(2026, 3, 2, 20, 0);
    DailyGifts::TakeGift();
    EXPECT_EQ(DailyGifts::GetTime(), lang::DateTime(2026, 3, 3, 20, 0, 0, lang::DateTimeKind::Local));
    EXPECT_FALSE(DailyGifts::IsGiftAvailable());
    // Past midnight, but only 4 hours 5 minutes after the claim.
    SetLocalNow(2026, 3, 3, 0, 5);
    EXPECT_FALSE(DailyGifts::IsGiftAvailable());
    SetLocalNow(2026, 3, 3, 19, 59);
    EXPECT_FALSE(DailyGifts::IsGiftAvailable());
    // The limit is inclusive: the gift is due at exactly 24 hours, while a minute earlier it is
    // not.
    SetLocalNow(2026, 3, 3, 20, 0);
    EXPECT_TRUE(DailyGifts::IsGiftAvailable());
}

// Eight claims go once round the seven days and one further. The index counts from 0, so the
// eighth round expects (8 - 1) % 7 = 0 again.
TEST_F(DailyGiftsTest, TheSevenDayCycleWrapsAndEachClaimIsReported) {
    game::testing::BuiltinEvents sent;
    SetLocalNow(2026, 3, 2, 12, 0);
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        EXPECT_TRUE(DailyGifts::IsGiftAvailable());
        EXPECT_EQ(DailyGifts::DailyGiftDay(), (day - 1) % 7);
        DailyGifts::TakeGift();
        AdvanceMinutes(24 * 60);
    }
    EXPECT_EQ(DailyGifts::DailyGiftDay(), 1);  // day 7 was followed by day 1, now day 2 is next
    // The reported id counts from 1, so index 0 is sent as day_1. The minutes stay at 0 even for
    // day_7, although the clock has moved on by six days by then.
    for (const char* id : {"day_1", "day_2", "day_7"})
        EXPECT_TRUE(
            sent.Contains(std::string("gift_claim {") + "\"minutes_in_game\":\"0\",\"gift_id\":\"" + id))
            << id;
    // Claims 1 and 8 both fall on the first day, hence two reports of it.
    EXPECT_EQ(sent.Count("\"gift_id\":\"day_1\""), 2u);
    EXPECT_EQ(sent.Count("gift_claim"), 8u);
}

// A stored date that lies in the future is replaced by the present one. The wait then runs 24
// hours from 18:00; with the old 20:00 kept, the gift would not be due until two hours later.
TEST_F(DailyGiftsTest, AClockSetBackMovesTheLastGiftToNow) {
    SetLocalNow(2026, 3, 2, 20, 0);
    DailyGifts::TakeGift();
    SetLocalNow(2026, 3, 2, 18, 0);  // two hours back
    EXPECT_FALSE(DailyGifts::IsGiftAvailable());
    EXPECT_EQ(DailyGifts::LastDateGet(), lang::DateTime(2026, 3, 2, 18, 0, 0, lang::DateTimeKind::Local));
    SetLocalNow(2026, 3, 3, 17, 59);
    EXPECT_FALSE(DailyGifts::IsGiftAvailable());
    SetLocalNow(2026, 3, 3, 18, 0);
    EXPECT_TRUE(DailyGifts::IsGiftAvailable());
}

TEST_F(DailyGiftsTest, CoinsAndPicturesFollowTheDay) {
    // Coins are the power of 600 times the day's multiplier: index 1 gives 600 x 1.5 = 900 and
    // index 6 gives 600 x 6 = 3600. Indexes 7 and -1 lie just outside the cycle and must yield 0
    // and an empty config instead of failing.
    const struct {
        int day;
        float coins;
        const char* bigCoins;  ///< null: no pictures
    } cases[] = {{0, 600, "Gift/Small"},  {1, 900, "Gift/Small"}, {2, 1200, nullptr},
                 {6, 3600, "Gift/Large"}, {7, 0, nullptr},        {-1, 0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_FLOAT_EQ(DailyGifts::GetCoins(c.day), c.coins);
        const DailyGiftConfig config = DailyGifts::GetConfigsByDay(c.day);
        if (c.bigCoins) {
            ASSERT_NE(config.BigCoins, nullptr);
            EXPECT_EQ(config.BigCoins, engine::Sprites::Load(c.bigCoins));
        } else {
            EXPECT_EQ(config.BigCoins, nullptr);
        }
        EXPECT_EQ(config.BackToday, nullptr);  // not set by this data
    }
}

// The index is reduced both on writing and on reading: the setter turns 9 into 9 % 7 = 2, while
// 15, put into the prefs past the setter, is read as 15 % 7 = 1.
TEST_F(DailyGiftsTest, TheStoredDayIsKeptWithinTheCycle) {
    DailyGifts::SetDailyGiftDay(9);
    EXPECT_EQ(CustomPlayerPrefs::GetInt(DailyGifts::DAILY_GIFT_DAY), 2);
    CustomPlayerPrefs::SetInt(DailyGifts::DAILY_GIFT_DAY, 15);  // a longer cycle of an older version
    EXPECT_EQ(DailyGifts::DailyGiftDay(), 1);
}

// Derives from the base fixture directly, so the seven-day data is not written for it.
class DailyGiftsWithoutDaysTest : public testing::RewardsTest {};

// The number of days is the divisor of the wrap, so an empty list needs its own path: a remainder
// by 0 is undefined.
TEST_F(DailyGiftsWithoutDaysTest, ACycleWithoutDaysGivesNothingAndDoesNotFail) {
    Assets().Write("Game/DailyGifts.json", R"({ "$type": "Game.DailyGifts", "rewards": [] })");
    SetLocalNow(2026, 3, 2, 12, 0);
    EXPECT_TRUE(DailyGifts::IsGiftAvailable());
    DailyGifts::TakeGift();
    EXPECT_EQ(DailyGifts::DailyGiftDay(), 1);  // counted as stored, nothing to wrap around
    EXPECT_EQ(DailyGifts::GetCoins(0), 0.0f);
    EXPECT_EQ(DailyGifts::GetConfigsByDay(0).BigCoins, nullptr);
}

}  // namespace
}  // namespace game
