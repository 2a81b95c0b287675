// The two booster offers: each is available while its booster has no time left.

#include <limits>

#include "game/core/boosters/CoinsBooster.h"
#include "game/core/boosters/ShooterUpgradesBooster.h"
#include "game/core/offers/IngameOfferGoldBusterSettings.h"
#include "game/core/offers/IngameOfferSpeedBusterSettings.h"

namespace game {
namespace {

// Works for a booster type whose asset() gives a shared pointer through Value() and which reports
// BoosterDurationLeft().
template <class Booster>
bool HasNoTimeLeft() {
    std::shared_ptr<Booster> booster = Booster::asset().Value();
    // A booster that is not there counts as having no time left. The limit is the smallest
    // positive normal float, about 1.18e-38, not a negative number: 0 and below pass, 0.5 does
    // not.
    return !booster || booster->BoosterDurationLeft() < std::numeric_limits<float>::min();
}

}  // namespace

bool IngameOfferGoldBusterSettings::IsOfferAvailable() {
    return HasNoTimeLeft<CoinsBooster>();
}

bool IngameOfferSpeedBusterSettings::IsOfferAvailable() {
    return HasNoTimeLeft<ShooterUpgradesBooster>();
}

void DescribeType(lang::TypeBuilder<IngameOfferGoldBusterSettings>& t) {
    t.Named("Game.IngameOfferGoldBusterSettings").Base<IngameOfferReactiveSettings>();
}

void DescribeType(lang::TypeBuilder<IngameOfferSpeedBusterSettings>& t) {
    t.Named("Game.IngameOfferSpeedBusterSettings").Base<IngameOfferReactiveSettings>();
}

}  // namespace game
