/*
 * Measures how far a transform chain sits off whole units by walking its parents up to the root.
 */
#include "legacy_ui/sprites/ZindleRoundShiftExtentions.h"

#include <cmath>

#include "platform/engine/core/Transform.h"

namespace legacy_ui {

engine::Vector3 ZindleRoundShiftExtentions::FloorVector(const engine::Vector3& v) {
    return {std::floor(v.x), std::floor(v.y), std::floor(v.z)};
}

engine::Vector2 ZindleRoundShiftExtentions::RoundShift(const engine::Transform* transform, bool includeSelf) {
    engine::Vector2 shift;
    const engine::Transform* current = transform && !includeSelf ? transform->Parent() : transform;
    for (; current; current = current->Parent()) {
        const engine::Vector3 p = current->LocalPosition();
        // Flooring makes each part lie in [0, 1), even for negatives: -0.25 adds 0.75. The sum is
        // not wrapped, so 1.25 and -0.25 together give 1.
        shift.x += p.x - std::floor(p.x);
        shift.y += p.y - std::floor(p.y);
    }
    return shift;
}

}  // namespace legacy_ui
