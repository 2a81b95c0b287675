/*
 * Holds a radius and, whenever the base class asks for shapes, turns it into one Box2D circle
 * placed in the body's frame.
 */
#include "platform/engine/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/engine/physics/ShapeBuilder.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<CircleCollider2D>& t) {
    t.Named("Engine.CircleCollider2D").Base<Collider2D>().Field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0f)
        throw lang::ArgumentOutOfRangeException("radius",
                                                "CircleCollider2D: the radius must be 0 or more and finite.");
    radius_ = radius;
    Rebuild();
}

void CircleCollider2D::BuildShapes(const detail::ShapeFrame& frame, detail::ShapeList& out) {
    // A Box2D circle can't become an ellipse, so one scale has to serve both axes: radius 0.5 at
    // scale (2, -3) gives 1.5.
    float r = std::fabs(radius_) * std::fmax(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
    // The negated >= also turns away NaN, which a plain < would let through.
    if (!(r >= detail::kMinShapeExtent)) return;
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = frame.Map(Offset());
    circle->m_radius = r;
    out.Add(std::move(circle));
}

}  // namespace engine
