/*
 * Shows a gem balance as short text and animates its rises. Refresh either writes the value at
 * once or starts Counter, which moves currentGems_ towards the target frame by frame; currentGems_
 * is thus both the shown value and the start of the next count.
 */
#include "game/shell/menu/TextCounterEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/profile/Player.h"
#include "game/core/util/FloatExtension.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Text.h"

namespace game {

namespace {

// The tolerance is about a millionth of the larger magnitude: near 1,000,000 it is about 1, so a
// difference of 0.5 counts as equal. The tiny floor lets two zeros match, since 0 < 0 is false.
bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
}

}  // namespace

void TextCounterEffect::Awake() {
    currentGems_ = Player::Gems();
}

void TextCounterEffect::Write(float value) {
    if (engine::Text* t = text.Get()) t->SetText(FloatExtension::ToShortFormat(value));
}

void TextCounterEffect::Refresh(float newValue) {
    if (count_.IsRunning()) StopCoroutine(count_);
    engine::Text* t = text.Get();
    if (Approximately(newValue, currentGems_) || newValue < currentGems_ || !t ||
        !t->GetGameObject()->ActiveInHierarchy() || !GetGameObject()->ActiveInHierarchy()) {
        currentGems_ = newValue;
        Write(newValue);
        return;
    }
    count_ = StartCoroutine(Counter(newValue));
}

engine::Routine TextCounterEffect::Counter(float newGemsValue) {
    const float rate = (newGemsValue - currentGems_) / (duration > 0.0f ? duration : 1e-6f);
    while (currentGems_ < newGemsValue) {
        currentGems_ += rate * engine::Time::DeltaTime();
        // Leaves before writing an overshoot; the exact target is written below.
        if (currentGems_ >= newGemsValue) break;
        Write(currentGems_);
        co_yield nullptr;
    }
    currentGems_ = newGemsValue;
    Write(newGemsValue);
}

void DescribeType(lang::TypeBuilder<TextCounterEffect>& t) {
    t.Named("Game.TextCounterEffect")
        .Base<engine::Behaviour>()
        .Field("text", &TextCounterEffect::text)
        .Field("duration", &TextCounterEffect::duration);
}

}  // namespace game
