#pragma once
// An offer whose weight follows the player: the first two negative reactions in a row (a show, a press
// without a claim) set its weight to the first entry of `negativeWeights`, each further one to the next,
// staying on the last; a claim, or an empty list, brings back `weight`. The weight lives in the loaded asset
// while the application runs and starts from `weight` at every launch. Subclasses say when the offer is
// available at all; unavailable offers weigh 0. Main thread.

#include <optional>
#include <vector>

#include "game/core/offers/IngameOfferSettings.h"

namespace game {

class IngameOfferReactiveSettings : public IngameOfferSettings {
  public:
    /// Designer values.
    float weight = 1.0f;
    std::vector<float> negativeWeights;

    /// ActualWeight when available, else 0.
    float Weight() override;
    void ApplyReaction(bool positive) override;
    /// True here.
    virtual bool IsOfferAvailable() { return true; }

    /// The weight now (`weight` until a reaction changed it).
    float ActualWeight();
    int NegativeReactionsCount() const { return negativeReactionsCount_; }

  private:
    std::optional<float> actualWeight_;
    int negativeReactionsCount_ = 0;
    bool isCurrentWeightPositive_ = true;
};

/// "Game.IngameOfferReactiveSettings": weight, negativeWeights.
void DescribeType(lang::TypeBuilder<IngameOfferReactiveSettings>& t);

}  // namespace game
