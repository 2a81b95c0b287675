#pragma once
// An open path of straight edges through `points` (local units, moved by `offset`), solid from both sides;
// a wall or a floor. Edges have no area: they never contain a point and add no mass. Fewer than two points
// apart by 0.005 units or more log an error once and touch nothing.

#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
  public:
    EdgeCollider2D() = default;

    /// (-0.5, 0) to (0.5, 0) unless set.
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

    /// Registered as "Engine.EdgeCollider2D" with field points.
    friend void DescribeType(lang::TypeBuilder<EdgeCollider2D>& t);

  protected:
    void BuildShapes(const detail::ShapeFrame& frame, detail::ShapeList& out) override;

  private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    bool reported_ = false;
};

}  // namespace engine
