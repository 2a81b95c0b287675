/*
 * Keeps a current draw weight that starts from the designer's weight and moves along a list as
 * reactions arrive; an unavailable offer reports 0 while its stored weight stays as it was.
 */
#include "game/core/offers/IngameOfferReactiveSettings.h"

#include <algorithm>

namespace game {

float IngameOfferReactiveSettings::ActualWeight() {
    if (!actualWeight_) actualWeight_ = weight;
    return *actualWeight_;
}

float IngameOfferReactiveSettings::Weight() {
    return IsOfferAvailable() ? ActualWeight() : 0.0f;
}

void IngameOfferReactiveSettings::ApplyReaction(bool positive) {
    if (positive || negativeWeights.empty()) {
        actualWeight_ = weight;
        negativeReactionsCount_ = 0;
    } else {
        const int last = static_cast<int>(negativeWeights.size()) - 1;
        actualWeight_ = negativeWeights[static_cast<size_t>(std::min(negativeReactionsCount_, last))];
        // The weight is read before the count moves, and the first negative leaves the count at 0:
        // with {0.5, 0.2}, three negatives in a row give 0.5, 0.5, 0.2.
        if (!isCurrentWeightPositive_) negativeReactionsCount_ = std::min(negativeReactionsCount_ + 1, last);
    }
    isCurrentWeightPositive_ = positive;
}

void DescribeType(lang::TypeBuilder<IngameOfferReactiveSettings>& t) {
    t.Named("Game.IngameOfferReactiveSettings")
        .Base<IngameOfferSettings>()
        .Field("weight", &IngameOfferReactiveSettings::weight)
        .Field("negativeWeights", &IngameOfferReactiveSettings::negativeWeights);
}

}  // namespace game
