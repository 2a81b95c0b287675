#pragma once
// The designer data of the in-level offers: the offers the draw chooses from, in draw order, the flight
// every offer is handed, and five timings. A timing left unset (null) in the asset comes from the game's
// A/B record: the unlock level (boosterUnlockLevel), the first wait of a handler (boosterSpawnDelay), how
// long an offer stays (boosterLifetime) and the waits after a claimed and after an unclaimed offer
// (boosterCooldownPositive, boosterCooldownNegative, both raised to 0 when negative). A value set in the
// asset is used as it stands. Main thread.

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/resources/ScriptableObject.h"
#include "platform/lang/Type.h"

namespace game {

class IngameOfferAnimationSettings;
class IngameOfferSettings;

class IngameOffersSettings : public engine::ScriptableObject {
  public:
    /// Designer values.
    std::vector<std::shared_ptr<IngameOfferSettings>> ingameOffers;
    std::shared_ptr<IngameOfferAnimationSettings> animationSettings;
    std::optional<int> levelForUnlockOffers;
    /// Seconds.
    std::optional<float> delayBeforeSpawn;
    std::optional<float> lifetime;
    std::optional<float> positiveCooldown;
    std::optional<float> negativeCooldown;

    /// Player level index from which offers are shown.
    int LevelForUnlockOffers() const;
    float DelayBeforeSpawn() const;
    float Lifetime() const;
    float PositiveCooldown() const;
    float NegativeCooldown() const;

    /// Set the values at run time (a debugging aid; nothing in the game calls them).
    void SetDebugLevelForUnlockOffers(int value) { levelForUnlockOffers = value; }
    void SetDebugOfferDelayBeforeSpawn(float value) { delayBeforeSpawn = value; }
    void SetDebugLifetime(float value) { lifetime = value; }
    void SetDebugOfferPositiveCooldown(float value) { positiveCooldown = value; }
    void SetDebugOfferNegativeCooldown(float value) { negativeCooldown = value; }
};

/// "Game.IngameOffersSettings": ingameOffers, animationSettings, levelForUnlockOffers, delayBeforeSpawn,
/// lifetime, positiveCooldown, negativeCooldown.
void DescribeType(lang::TypeBuilder<IngameOffersSettings>& t);

}  // namespace game
