#pragma once
// A circle collider of `radius` (local units) around `offset`. Under a non-uniform scale the radius follows
// the larger of the x and y scales.

#include "platform/engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
  public:
    CircleCollider2D() = default;

    /// 0.5 unless set. Throws ArgumentOutOfRangeException for a negative or non-finite radius.
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    /// Registered as "Engine.CircleCollider2D" with field radius.
    friend void DescribeType(lang::TypeBuilder<CircleCollider2D>& t);

  protected:
    void BuildShapes(const detail::ShapeFrame& frame, detail::ShapeList& out) override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
