#pragma once
// Easing a tween by a designer curve: a curve without keys (left out of the data) eases evenly instead of
// holding the tween at its start. Main thread.

#include "platform/engine/math/AnimationCurve.h"
#include "platform/sdk/tween/Tween.h"

namespace game {

inline sdk::Tween& EaseByCurve(sdk::Tween& tween, const engine::AnimationCurve& curve) {
    if (curve.Length() > 0) return tween.SetEase(curve);
    return tween.SetEase(sdk::Ease::Linear);
}

}  // namespace game
