#pragma once
// The character's side of the economy at "Game/PlayerConfig": the three skills bought with coins (shooter
// speed, offline income, bonus coins) and the prestige reset. Its formulas turn the skill levels of the
// player record into bonuses, shown texts and prices. Without the asset the built-in values below apply
// (logged once). Main thread.

#include <cstdint>
#include <memory>

#include "platform/engine/resources/ScriptableObject.h"

namespace game {

class PlayerConfig : public engine::ScriptableObject {
  public:
    /// π/2 in single precision.
    static constexpr float HalfPI = 1.5707964f;
    static constexpr const char* PATH_RESOURCES = "Game/PlayerConfig";
    /// Skill prices grow by this factor per level.
    static constexpr float UPGRADE_PRICE_BASE = 1.7f;

    uint32_t minLevelForReset = 25;
    float speed = 4.0f;
    float speedMax = 16.0f;
    float speedUpgradePrice = 55.0f;
    float offlineRewardUpgrade = 0.02f;
    float offlineRewardUpgradePrice = 55.0f;
    float bonusCoinsUpgrade = 0.04f;
    float bonusCoinsUpgradePrice = 55.0f;

    /// The one instance, loaded on first use and kept.
    static PlayerConfig& i();

    // Shooter speed: from `speed` toward `speedMax`, half the gap at level 25.
    static float GetSpeed(uint32_t level);
    static float GetBonusSpeed(uint32_t level);
    /// The bonus as a whole percentage of `speed`.
    static int GetTextSpeed(uint32_t level);
    static float GetSpeedUpgradePrice(uint32_t level);

    // Offline income.
    /// The chosen weapon's power per hour of `deltaTimerMinutes`, raised by the player's offline level.
    static float GetOfflineReward(float deltaTimerMinutes);
    static float GetOfflineRewardMultiplier(uint32_t level);
    static float GetTextBonusOfflineReward(uint32_t level);
    static float GetOfflineRewardUpgradePrice(uint32_t level);

    // Bonus coins.
    /// The coins a finished level credits, raised by the player's bonus-coins level.
    static float GetResultCoins(float resultCoins);
    static float GetBonusCoins(uint32_t level);
    static int GetTextBonusCoins();
    static float GetBonusCoinsUpgradePrice(uint32_t level);

    // Prestige (from the level table in use).
    static float GetPrestigeReward();
    static float GetMinPrestigeReward();
    static uint32_t GetMinLevelForReset();
    static bool IsResetAllow();

  private:
    static void ResetStatics();
};

/// "Game.PlayerConfig".
void DescribeType(lang::TypeBuilder<PlayerConfig>& t);

}  // namespace game
