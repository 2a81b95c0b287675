#pragma once
// The shooter-upgrades booster's factors as the shooter, its weapon and the figure read them: each the
// booster's while it is active, else 1 (also when its asset is missing).

#include "game/core/boosters/ShooterUpgradesBooster.h"

namespace game::shooter_upgrades {

inline float MoveSpeedMultiplier() {
    auto booster = ShooterUpgradesBooster::asset().Value();
    return booster ? booster->MoveSpeedMultiplier() : 1.0f;
}

inline float TimeReloadMultiplier() {
    auto booster = ShooterUpgradesBooster::asset().Value();
    return booster ? booster->TimeReloadMultiplier() : 1.0f;
}

inline float BulletsImpulseMultiplier() {
    auto booster = ShooterUpgradesBooster::asset().Value();
    return booster ? booster->BulletsImpulseMultiplier() : 1.0f;
}

}  // namespace game::shooter_upgrades
