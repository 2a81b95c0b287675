/*
 * Averages the weights the listed offers report at the moment of the call; nothing is cached.
 */
#include "game/core/offers/IngameOfferRelativeSettings.h"

namespace game {

float IngameOfferRelativeSettings::Weight() {
    float sum = 0.0f;
    int count = 0;
    for (const auto& other : settings) {
        // Null entries stay out of the divisor too, whereas an offer weighing 0 counts: 1, 0 and a
        // null give 0.5.
        if (!other) continue;
        sum += other->Weight();
        ++count;
    }
    return count ? sum / static_cast<float>(count) : 0.0f;
}

void DescribeType(lang::TypeBuilder<IngameOfferRelativeSettings>& t) {
    t.Named("Game.IngameOfferRelativeSettings")
        .Base<IngameOfferSettings>()
        .Field("settings", &IngameOfferRelativeSettings::settings);
}

}  // namespace game
