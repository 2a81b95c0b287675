#pragma once
// The coins booster's offer: available only while the coins booster has no time left.

#include "game/core/offers/IngameOfferReactiveSettings.h"

namespace game {

class IngameOfferGoldBusterSettings : public IngameOfferReactiveSettings {
  public:
    bool IsOfferAvailable() override;
};

/// "Game.IngameOfferGoldBusterSettings".
void DescribeType(lang::TypeBuilder<IngameOfferGoldBusterSettings>& t);

}  // namespace game
