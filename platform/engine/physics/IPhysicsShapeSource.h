#pragma once
// Implemented by a component that knows the outline of its object's picture (a shape sprite). A
// PolygonCollider2D added to that object without points of its own takes this outline.

#include <vector>

#include "platform/engine/math/Vector2.h"

namespace engine {

class IPhysicsShapeSource {
  public:
    virtual ~IPhysicsShapeSource() = default;
    /// The outline in the object's local units, one closed path (the last point joins the first). False when
    /// there is none.
    virtual bool GetPhysicsShape(std::vector<Vector2>& points) const = 0;
};

}  // namespace engine
