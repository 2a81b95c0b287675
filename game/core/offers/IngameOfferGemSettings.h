#pragma once
// The gems offer: available only after the first prestige reset.

#include "game/core/offers/IngameOfferReactiveSettings.h"

namespace game {

class IngameOfferGemSettings : public IngameOfferReactiveSettings {
  public:
    bool IsOfferAvailable() override;
};

/// "Game.IngameOfferGemSettings".
void DescribeType(lang::TypeBuilder<IngameOfferGemSettings>& t);

}  // namespace game
