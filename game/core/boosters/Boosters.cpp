/*
 * Ties the two concrete boosters to their reflection records and to one lazily made asset holder
 * per booster type. Both asset() functions go through the BoosterAsset template, so holding and
 * resetting follow the same path for either type.
 */
#include "framework/util/StaticState.h"
#include "game/core/boosters/CoinsBooster.h"
#include "game/core/boosters/ShooterUpgradesBooster.h"

namespace game {

void DescribeType(lang::TypeBuilder<CoinsBooster>& t) {
    t.Named("Game.CoinsBooster").Base<BaseBooster>();
}

void DescribeType(lang::TypeBuilder<ShooterUpgradesBooster>& t) {
    t.Named("Game.ShooterUpgradesBooster")
        .Base<BaseBooster>()
        .Field("moveSpeedMultiplier", &ShooterUpgradesBooster::moveSpeedMultiplier)
        .Field("timeReloadMultiplier", &ShooterUpgradesBooster::timeReloadMultiplier)
        .Field("bulletsImpulseMultiplier", &ShooterUpgradesBooster::bulletsImpulseMultiplier);
}

namespace {

// A loaded booster holds its running timer; a reset drops both, as the end of the process would.
template <class Booster>
ResourceAsset<Booster>& BoosterAsset() {
    // Each Booster type gets its own copy of both statics.
    static ResourceAsset<Booster> holder{Booster::PATH};
    // Registers on the first call only; the lambda needs no capture because holder is static.
    static const bool registered = (framework::StaticState::Register([] { holder.Reset(); }), true);
    (void)registered;
    return holder;
}

}  // namespace

ResourceAsset<CoinsBooster>& CoinsBooster::asset() {
    return BoosterAsset<CoinsBooster>();
}

ResourceAsset<ShooterUpgradesBooster>& ShooterUpgradesBooster::asset() {
    return BoosterAsset<ShooterUpgradesBooster>();
}

}  // namespace game
