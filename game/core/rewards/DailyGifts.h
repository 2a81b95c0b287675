#pragma once
// The daily gift: a cycle of days, each a multiple of the chosen weapon's power in coins and a reward size
// that picks the pictures of the gift dialog. A gift is due 24 hours after the last was taken (not at
// midnight); the first is due at once. Designer data at "Game/DailyGifts"; the player's place in the cycle
// and the moment of the last gift are in the preference store:
//
//     "last_get_gift_date"  local date-time of the last gift (absent: one day before now)
//     "daily_gift_day"      the next day of the cycle, from 0
//
// A clock set back moves the stored moment to now, so a gift is never due early from it. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/util/ResourceAsset.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Type.h"

namespace engine {
class Sprite;
}

namespace game {

enum class TypeReward {
    Small = 0,
    Medium = 1,
    Large = 2,
};

/// One day of the cycle.
struct DailyGiftData {
    /// Coins of the day = the chosen weapon's power x this.
    float Multiplier = 1.0f;
    TypeReward Type = TypeReward::Small;
};

/// The pictures of one reward size in the gift dialog; a size without a config has none.
struct DailyGiftConfig {
    TypeReward Type = TypeReward::Small;
    std::shared_ptr<engine::Sprite> BackSimple;
    std::shared_ptr<engine::Sprite> BackToday;
    std::shared_ptr<engine::Sprite> CoinsClaimed;
    std::shared_ptr<engine::Sprite> CoinsToday;
    std::shared_ptr<engine::Sprite> CoinsFuture;
    std::shared_ptr<engine::Sprite> BigCoins;
};

class DailyGifts final : public engine::ScriptableObject {
  public:
    static constexpr const char* PATH = "Game/DailyGifts";
    static constexpr const char* LAST_DATE_GET = "last_get_gift_date";
    static constexpr const char* DAILY_GIFT_DAY = "daily_gift_day";

    /// The shipped cycle, loaded on first use.
    static ResourceAsset<DailyGifts>& asset();

    std::vector<DailyGiftConfig> rewardConfig;
    /// The days of the cycle, in order.
    std::vector<DailyGiftData> rewards;

    /// When the last gift was taken, local time.
    static lang::DateTime LastDateGet();
    static void SetLastDateGet(lang::DateTime value);
    /// The next day of the cycle, from 0, kept within the cycle (as stored when the cycle has no days).
    static int DailyGiftDay();
    static void SetDailyGiftDay(int value);
    /// Whether 24 hours have passed since the last gift; stores the moment it counts from (see above).
    static bool IsGiftAvailable();
    /// Records a gift taken now and moves to the next day of the cycle, after the last to the first. The
    /// dialog pays the coins itself.
    static void TakeGift();
    /// The coins of `day`; 0 for a day outside the cycle.
    static float GetCoins(int day);
    /// The pictures of `day`'s reward size; none for a day outside the cycle or a size without a config.
    static DailyGiftConfig GetConfigsByDay(int day);
    /// When the next gift is due if one is taken now: now + 24 hours, local time.
    static lang::DateTime GetTime();

  private:
    /// The cycle's day, or null outside it (and without the asset).
    static const DailyGiftData* Day(int day);
    static int DaysCount();
};

/// "Game.TypeReward", "Game.DailyGiftData", "Game.DailyGiftConfig", "Game.DailyGifts".
void DescribeType(lang::TypeBuilder<TypeReward>& t);
void DescribeType(lang::TypeBuilder<DailyGiftData>& t);
void DescribeType(lang::TypeBuilder<DailyGiftConfig>& t);
void DescribeType(lang::TypeBuilder<DailyGifts>& t);

}  // namespace game
