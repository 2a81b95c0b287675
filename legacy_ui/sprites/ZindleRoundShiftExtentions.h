#pragma once
// Rounding helpers of the toolkit's pixel snapping.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace legacy_ui {

class ZindleRoundShiftExtentions {
  public:
    /// Each component floored.
    static engine::Vector3 FloorVector(const engine::Vector3& v);
    /// The fractional parts of the local x and y positions summed over the transform (when `includeSelf`)
    /// and all its ancestors: how far the chain sits off whole units. Zero for null.
    static engine::Vector2 RoundShift(const engine::Transform* transform, bool includeSelf);
};

}  // namespace legacy_ui
