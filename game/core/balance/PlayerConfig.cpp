/*
 * Computes skill bonuses, prices, offline income and prestige values from one configuration
 * object. Each formula reads it through i(), which gives the loaded asset or the built-in
 * defaults. Some functions take the skill level as an argument, while others read it from Player,
 * and the prestige rewards come from the level table that SelectorLevels picks.
 */
#include "game/core/balance/PlayerConfig.h"

#include <cmath>

#include "framework/util/StaticState.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/SelectorLevels.h"
#include "game/core/profile/Player.h"
#include "game/core/util/ResourceAsset.h"

namespace game {
namespace {

ResourceAsset<PlayerConfig>& TheAsset() {
    static ResourceAsset<PlayerConfig> asset{PlayerConfig::PATH_RESOURCES};
    return asset;
}

std::shared_ptr<PlayerConfig>& Defaults() {
    static std::shared_ptr<PlayerConfig> defaults;
    return defaults;
}

// Level 0 costs the base price; with a base of 55, level 2 costs 55 × 1.7 × 1.7 = 158.95.
float GrowingPrice(float basePrice, uint32_t level) {
    return std::pow(PlayerConfig::UPGRADE_PRICE_BASE, static_cast<float>(level)) * basePrice;
}

}  // namespace

void DescribeType(lang::TypeBuilder<PlayerConfig>& t) {
    t.Named("Game.PlayerConfig")
        .Base<engine::ScriptableObject>()
        .Field("minLevelForReset", &PlayerConfig::minLevelForReset)
        .Field("speed", &PlayerConfig::speed)
        .Field("speedMax", &PlayerConfig::speedMax)
        .Field("speedUpgradePrice", &PlayerConfig::speedUpgradePrice)
        .Field("offlineRewardUpgrade", &PlayerConfig::offlineRewardUpgrade)
        .Field("offlineRewardUpgradePrice", &PlayerConfig::offlineRewardUpgradePrice)
        .Field("bonusCoinsUpgrade", &PlayerConfig::bonusCoinsUpgrade)
        .Field("bonusCoinsUpgradePrice", &PlayerConfig::bonusCoinsUpgradePrice);
}

// The static flag registers ResetStatics just once, on the first call. Fetch the configuration
// anew instead of keeping the reference, since a reset lets go of the object behind it.
PlayerConfig& PlayerConfig::i() {
    static const bool registered = (framework::StaticState::Register(&PlayerConfig::ResetStatics), true);
    (void)registered;
    return ValueOrDefaults(TheAsset(), Defaults());
}

void PlayerConfig::ResetStatics() {
    TheAsset().Reset();
    Defaults().reset();
}

// The arctangent over π/2 runs from 0 toward 1, so the bonus flattens out below the full gap. With
// speeds 4 and 16, level 25 gives atan(1) / (π/2) = 0.5, a bonus of 6.
float PlayerConfig::GetBonusSpeed(uint32_t level) {
    const PlayerConfig& c = i();
    return (c.speedMax - c.speed) * (std::atan(static_cast<float>(level) / 25.0f) / HalfPI);
}

float PlayerConfig::GetSpeed(uint32_t level) {
    return i().speed + GetBonusSpeed(level);
}

// A bonus of 6 on a speed of 4 shows as 150.
int PlayerConfig::GetTextSpeed(uint32_t level) {
    return static_cast<int>(std::nearbyint(GetBonusSpeed(level) / i().speed * 100.0f));
}

float PlayerConfig::GetSpeedUpgradePrice(uint32_t level) {
    return GrowingPrice(i().speedUpgradePrice, level);
}

float PlayerConfig::GetOfflineRewardMultiplier(uint32_t level) {
    return i().offlineRewardUpgrade * static_cast<float>(level);
}

float PlayerConfig::GetOfflineReward(float deltaTimerMinutes) {
    return Arsenal::GetWeaponPower(Player::CurrentWeapon()) * deltaTimerMinutes / 60.0f *
           (GetOfflineRewardMultiplier(Player::OfflineRewardLevel()) + 1.0f);
}

float PlayerConfig::GetTextBonusOfflineReward(uint32_t level) {
    return std::nearbyint(i().offlineRewardUpgrade * static_cast<float>(level) * 100.0f);
}

float PlayerConfig::GetOfflineRewardUpgradePrice(uint32_t level) {
    return GrowingPrice(i().offlineRewardUpgradePrice, level);
}

float PlayerConfig::GetBonusCoins(uint32_t level) {
    return i().bonusCoinsUpgrade * static_cast<float>(level);
}

// The bonus is added to the full amount: level 3 at 0.04 per level turns 100 coins into 112.
float PlayerConfig::GetResultCoins(float resultCoins) {
    return GetBonusCoins(Player::BonusCoinsLevel()) * resultCoins + resultCoins;
}

int PlayerConfig::GetTextBonusCoins() {
    return static_cast<int>(std::nearbyint(GetBonusCoins(Player::BonusCoinsLevel()) * 100.0f));
}

float PlayerConfig::GetBonusCoinsUpgradePrice(uint32_t level) {
    return GrowingPrice(i().bonusCoinsUpgradePrice, level);
}

float PlayerConfig::GetPrestigeReward() {
    return SelectorLevels::GetLevels().GetGemsForReset(Player::Level());
}

// This is a fixed row's value only while the table is longer than minLevelForReset; otherwise
// Levels answers with its current past-the-end level.
float PlayerConfig::GetMinPrestigeReward() {
    return SelectorLevels::GetLevels().GetGemsForReset(i().minLevelForReset);
}

uint32_t PlayerConfig::GetMinLevelForReset() {
    return i().minLevelForReset;
}

// The minimum itself counts: with 25, level 25 already allows the reset.
bool PlayerConfig::IsResetAllow() {
    return Player::Level() >= i().minLevelForReset;
}

}  // namespace game
