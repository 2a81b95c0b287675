#pragma once
// Rounding helpers for easing curves.

#include "platform/engine/math/AnimationCurve.h"

namespace legacy_ui {

class AnimationCurveExtention {
  public:
    /// x rounded to a multiple of `step`, halves to the even multiple.
    static float RoundTo(float x, float step);
    /// With more than one key: the first key moves to `startTime`, the last to `endTime`, and both values
    /// are rounded to multiples of `yStep`. The keys are written back in every case.
    static void RoundEdges(engine::AnimationCurve& curve, float startTime, float endTime, float yStep);
};

}  // namespace legacy_ui
