/*
 * Resolves the offers' timings, each from the asset when set there and otherwise from the A/B
 * record. The choice is made at every call, so a value changed at run time shows at the next read.
 */
#include "game/core/offers/IngameOffersSettings.h"

#include <algorithm>

#include "game/core/abtest/ABTest.h"
#include "game/core/offers/IngameOfferAnimationSettings.h"
#include "game/core/offers/IngameOfferSettings.h"

namespace game {

int IngameOffersSettings::LevelForUnlockOffers() const {
    // The test is for presence, not for a nonzero value: a 0 set in the asset is used and does not
    // fall back to the record.
    return levelForUnlockOffers ? *levelForUnlockOffers : ABTest::GetInGameAbTestData()->boosterUnlockLevel;
}

float IngameOffersSettings::DelayBeforeSpawn() const {
    return delayBeforeSpawn ? *delayBeforeSpawn : ABTest::GetInGameAbTestData()->boosterSpawnDelay;
}

float IngameOffersSettings::Lifetime() const {
    // Unlike the cooldowns, a record value is not raised to 0 here: -1 comes back as -1.
    return lifetime ? *lifetime : ABTest::GetInGameAbTestData()->boosterLifetime;
}

float IngameOffersSettings::PositiveCooldown() const {
    // The floor covers the record's value only: -5 from the record becomes 0, -5 set in the asset
    // stays -5.
    return positiveCooldown ? *positiveCooldown
                            : std::max(0.0f, ABTest::GetInGameAbTestData()->boosterCooldownPositive);
}

float IngameOffersSettings::NegativeCooldown() const {
    return negativeCooldown ? *negativeCooldown
                            : std::max(0.0f, ABTest::GetInGameAbTestData()->boosterCooldownNegative);
}

void DescribeType(lang::TypeBuilder<IngameOffersSettings>& t) {
    // The timings are bound to the optional fields, not to the getters, so the record's fallback
    // values do not show through them.
    t.Named("Game.IngameOffersSettings")
        .Base<engine::ScriptableObject>()
        .Field("ingameOffers", &IngameOffersSettings::ingameOffers)
        .Field("animationSettings", &IngameOffersSettings::animationSettings)
        .Field("levelForUnlockOffers", &IngameOffersSettings::levelForUnlockOffers)
        .Field("delayBeforeSpawn", &IngameOffersSettings::delayBeforeSpawn)
        .Field("lifetime", &IngameOffersSettings::lifetime)
        .Field("positiveCooldown", &IngameOffersSettings::positiveCooldown)
        .Field("negativeCooldown", &IngameOffersSettings::negativeCooldown);
}

}  // namespace game
