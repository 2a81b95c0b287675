#pragma once
// A rectangle collider: `size` wide and high (local units), centred on `offset`. Resizing at run time (a
// touch area that follows a laid-out rectangle) rebuilds it at once.

#include "platform/engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
  public:
    BoxCollider2D() = default;

    /// (1, 1) unless set. Throws ArgumentOutOfRangeException for a negative or non-finite side.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

    /// Registered as "Engine.BoxCollider2D" with field size (after isTrigger and offset).
    friend void DescribeType(lang::TypeBuilder<BoxCollider2D>& t);

  protected:
    void BuildShapes(const detail::ShapeFrame& frame, detail::ShapeList& out) override;

  private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
