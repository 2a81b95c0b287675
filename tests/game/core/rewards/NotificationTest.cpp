/*
 * Checks the two reminders worked out when the application goes to the background, and the rule
 * that holds early ones back to ten. VerifyDate is tried alone on fixed moments. The fixture then
 * sends a phone window away and back with the clock set by hand, and reads the list that each
 * leave builds anew.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/rewards/Notification.h"
#include "tests/game/core/rewards/RewardsFixture.h"

namespace game {
namespace {

using lang::DateTime;
using lang::DateTimeKind;

DateTime Local(int day, int hour, int minute, int second = 0) {
    return DateTime(2026, 3, day, hour, minute, second, DateTimeKind::Local);
}

// Only the hour is replaced, so 09:59:30 becomes 10:59:30, later than what 10:00 itself gives. Ten
// o'clock is already allowed and stays.
TEST(NotificationVerifyDate, AMomentBeforeTenMovesToTenKeepingItsMinutes) {
    const struct {
        DateTime given, expected;
    } cases[] = {{Local(2, 7, 45), Local(2, 10, 45)},
                 {Local(2, 22, 30), Local(2, 22, 30)},
                 {Local(2, 0, 0), Local(2, 10, 0)},
                 {Local(2, 9, 59, 30), Local(2, 10, 59, 30)},
                 {Local(2, 10, 0), Local(2, 10, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.ToString());
        EXPECT_EQ(Notification::VerifyDate(c.given), c.expected);
    }
}

class NotificationTest : public testing::ShippedDataTest {
  protected:
    testing::PhoneWindow window{GetEngine()};
};

// Both dates count from the moment of leaving: three hours ahead for the offline reward, 24 hours
// ahead for the gift.
TEST_F(NotificationTest, LeavingWorksOutBothRemindersWithTheirTextsAndNothingMore) {
    // The clock takes UTC ticks; converting from local time keeps the expected hours the same in
    // any time zone.
    Clock().SetUtcNowTicks(Local(2, 5, 0).ToUniversalTime().Ticks());
    Notification::Init();
    Notification::Init();  // hooked once
    EXPECT_TRUE(Notification::Reminders().empty());

    window.Leave();
    std::vector<Notification::Reminder> reminders = Notification::Reminders();
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(reminders[0].key, Notification::OFFLINE_REWARD_KEY);
    EXPECT_EQ(reminders[0].text, "Your shooters earned coins while you were away!");
    EXPECT_EQ(reminders[0].date, Local(2, 10, 0));  // 08:00, held back to ten
    EXPECT_EQ(reminders[1].key, Notification::DAILY_GIFT_KEY);
    EXPECT_EQ(reminders[1].text, "Your daily gift is ready");
    EXPECT_EQ(reminders[1].date, Local(3, 10, 0));  // 05:00 the next day, held back to ten

    window.Restore();
    StepFrame(0.0f);  // the return takes nothing back
    EXPECT_EQ(Notification::Reminders().size(), 2u);
    // Leaving at noon puts both dates past ten, so the plain offsets show: 15:00 today and 12:00
    // tomorrow.
    Clock().SetUtcNowTicks(Local(2, 12, 0).ToUniversalTime().Ticks());
    window.Leave();
    reminders = Notification::Reminders();
    ASSERT_EQ(reminders.size(), 2u);  // worked out afresh
    EXPECT_EQ(reminders[0].date, Local(2, 15, 0));
    EXPECT_EQ(reminders[1].date, Local(3, 12, 0));
}

}  // namespace
}  // namespace game
