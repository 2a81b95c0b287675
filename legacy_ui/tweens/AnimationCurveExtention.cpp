/*
 * Snaps curve keys to a grid and pins a curve's ends in time.
 */
#include "legacy_ui/tweens/AnimationCurveExtention.h"

#include <cmath>
#include <vector>

namespace legacy_ui {

float AnimationCurveExtention::RoundTo(float x, float step) {
    // For x 0.37 and step 0.25 the quotient 1.48 rounds to 1, which gives 0.25.
    return std::nearbyint(x / step) * step;
}

void AnimationCurveExtention::RoundEdges(engine::AnimationCurve& curve, float startTime, float endTime,
                                         float yStep) {
    std::vector<engine::Keyframe> keys = curve.Keys();
    // A lone key is both first and last, so it is left alone.
    if (keys.size() > 1) {
        keys.front().time = startTime;
        keys.front().value = RoundTo(keys.front().value, yStep);
        keys.back().time = endTime;
        keys.back().value = RoundTo(keys.back().value, yStep);
    }
    curve.SetKeys(std::move(keys));
}

}  // namespace legacy_ui
