#pragma once
// A polygon collider: one closed outline of points (local units, moved by `offset`), convex or not; Box2D
// gets it cut into convex pieces. Without points of its own (none set and none in its template) it takes its
// object's picture outline (IPhysicsShapeSource) when it is enabled, else a unit square around its centre.
// An outline that encloses no area or crosses itself logs an error once and touches nothing.

#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
  public:
    PolygonCollider2D() = default;

    const std::vector<Vector2>& Points() const { return points_; }
    /// Replaces the outline and rebuilds the collider.
    void SetPoints(std::vector<Vector2> points);

    /// Registered as "Engine.PolygonCollider2D" with field points.
    friend void DescribeType(lang::TypeBuilder<PolygonCollider2D>& t);

  protected:
    void OnEnable() override;
    void BuildShapes(const detail::ShapeFrame& frame, detail::ShapeList& out) override;

  private:
    std::vector<Vector2> points_;
    bool reported_ = false;  ///< the bad outline was logged
};

}  // namespace engine
