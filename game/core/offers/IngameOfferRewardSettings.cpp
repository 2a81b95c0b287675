/*
 * Works out the amount an offer gives. Nothing is stored, so two calls can differ when the
 * player's level, skill or booster changes in between.
 */
#include "game/core/offers/IngameOfferRewardSettings.h"

#include <cmath>

#include "game/core/abtest/ABTest.h"
#include "game/core/balance/SelectorLevels.h"
#include "game/core/balance/ShooterShadowsConfig.h"
#include "game/core/boosters/CoinsBooster.h"
#include "game/core/profile/Player.h"

namespace game {
namespace {

float CoinsMultiplier() {
    // Without a booster asset the factor is 1 and leaves the amount unchanged.
    std::shared_ptr<CoinsBooster> booster = CoinsBooster::asset().Value();
    return booster ? static_cast<float>(booster->CoinsMultiplier()) : 1.0f;
}

}  // namespace

float IngameOfferRewardSettings::Value() const {
    switch (offerType) {
        case IngameOfferType::X2CoinBonus: {
            float health = SelectorLevels::GetLevels().GetHealthTumblet(Player::Level());
            // Health 100, value 0.25 and both multipliers at 1 give 2 x 25 = 50. In the default
            // rounding mode 12.5 becomes 12 and 13.5 becomes 14.
            return std::nearbyint(2.0f * (health * value) * CoinsMultiplier() * Player::GetBonusCoinsSkill());
        }
        case IngameOfferType::CoinBonus:
            // The asset's `value` plays no part in this case; changing it there alters nothing.
            return std::nearbyint(2.0f * ShooterShadowsConfig::GetAllSkinsWeaponsPower() * CoinsMultiplier() *
                                  Player::GetBonusCoinsSkill() *
                                  ABTest::GetInGameAbTestData()->videoShopItemRewardMultiplier);
        default:
            return value;
    }
}

void DescribeType(lang::TypeBuilder<IngameOfferRewardSettings>& t) {
    t.Named("Game.IngameOfferRewardSettings")
        .Base<engine::ScriptableObject>()
        .Field("value", &IngameOfferRewardSettings::value)
        .Field("offerType", &IngameOfferRewardSettings::offerType);
}

}  // namespace game
