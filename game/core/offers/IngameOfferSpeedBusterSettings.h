#pragma once
// The shooter booster's offer: available only while the shooter-upgrades booster has no time left.

#include "game/core/offers/IngameOfferReactiveSettings.h"

namespace game {

class IngameOfferSpeedBusterSettings : public IngameOfferReactiveSettings {
  public:
    bool IsOfferAvailable() override;
};

/// "Game.IngameOfferSpeedBusterSettings".
void DescribeType(lang::TypeBuilder<IngameOfferSpeedBusterSettings>& t);

}  // namespace game
