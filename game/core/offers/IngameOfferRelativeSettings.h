#pragma once
// An offer that weighs the mean of other offers' weights (an empty list weighs 0) and has no reaction of
// its own: it becomes rarer as they do.

#include <memory>
#include <vector>

#include "game/core/offers/IngameOfferSettings.h"

namespace game {

class IngameOfferRelativeSettings : public IngameOfferSettings {
  public:
    /// Designer value.
    std::vector<std::shared_ptr<IngameOfferSettings>> settings;

    float Weight() override;
    void ApplyReaction(bool) override {}
};

/// "Game.IngameOfferRelativeSettings": settings.
void DescribeType(lang::TypeBuilder<IngameOfferRelativeSettings>& t);

}  // namespace game
