#pragma once
// Easing: how a tween's progress (0 at its start, 1 at its end) maps onto its value's progress. A keyed
// curve may be used instead (Tween::SetEase(AnimationCurve)): its value at the progress is the value's
// progress, so a curve may overshoot.

#include "platform/lang/Type.h"

namespace sdk {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuad,  ///< what a tween uses unless told otherwise
};

/// The eased progress for `t` in 0..1 (clamped).
float Evaluate(Ease ease, float t);

void DescribeType(lang::TypeBuilder<Ease>& t);

}  // namespace sdk
