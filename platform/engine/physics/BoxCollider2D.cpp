/*
 * Holds a rectangle's size and, whenever the base class asks for shapes, turns it into one Box2D
 * polygon placed in the body's frame.
 */
#include "platform/engine/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/engine/physics/ShapeBuilder.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<BoxCollider2D>& t) {
    t.Named("Engine.BoxCollider2D").Base<Collider2D>().Field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::SetSize(Vector2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f)
        throw lang::ArgumentOutOfRangeException("size",
                                                "BoxCollider2D: the size must be 0 or more and finite.");
    size_ = size;
    Rebuild();
}

void BoxCollider2D::BuildShapes(const detail::ShapeFrame& frame, detail::ShapeList& out) {
    // A mirrored object has a negative scale, but SetAsBox needs positive half sides: size 2 at
    // scale -3 gives 3.
    float hx = std::fabs(size_.x * frame.scale.x) * 0.5f;
    float hy = std::fabs(size_.y * frame.scale.y) * 0.5f;
    // Written as a negated >= so that NaN is rejected too; the collider then stays attached
    // without a shape.
    if (!(hx >= detail::kMinShapeExtent * 0.5f) || !(hy >= detail::kMinShapeExtent * 0.5f)) return;
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(hx, hy, frame.Map(Offset()), frame.angle);
    out.Add(std::move(box));
}

}  // namespace engine
