#pragma once
// The shooter-upgrades booster: while active the shooter walks faster, reloads sooner and its shells push
// harder, by the designer's factors. Designer data at "Game/Boosters/ShooterUpgradesBooster".

#include "game/core/boosters/BaseBooster.h"
#include "game/core/util/ResourceAsset.h"

namespace game {

class ShooterUpgradesBooster final : public BaseBooster {
  public:
    static constexpr const char* PATH = "Game/Boosters/ShooterUpgradesBooster";
    /// The shipped booster, loaded on first use.
    static ResourceAsset<ShooterUpgradesBooster>& asset();

    /// Designer values: factors on the walk speed, the reload time and the shells' impulse.
    float moveSpeedMultiplier = 1.0f;
    float timeReloadMultiplier = 1.0f;
    float bulletsImpulseMultiplier = 1.0f;

    /// Each its field while active, else 1.
    float MoveSpeedMultiplier() const { return IsActive() ? moveSpeedMultiplier : 1.0f; }
    float TimeReloadMultiplier() const { return IsActive() ? timeReloadMultiplier : 1.0f; }
    float BulletsImpulseMultiplier() const { return IsActive() ? bulletsImpulseMultiplier : 1.0f; }
};

/// "Game.ShooterUpgradesBooster".
void DescribeType(lang::TypeBuilder<ShooterUpgradesBooster>& t);

}  // namespace game
