/*
 * Turns a list of points into Box2D edges in the body's frame and logs an unusable path once per
 * set of points.
 */
#include "platform/engine/physics/EdgeCollider2D.h"

#include "platform/engine/physics/ShapeBuilder.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<EdgeCollider2D>& t) {
    t.Named("Engine.EdgeCollider2D").Base<Collider2D>().Field("points", &EdgeCollider2D::points_);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    // Cleared before Rebuild, which can reach BuildShapes and log for the new points.
    reported_ = false;
    Rebuild();
}

void EdgeCollider2D::BuildShapes(const detail::ShapeFrame& frame, detail::ShapeList& out) {
    std::vector<b2Vec2> mapped, own;
    for (Vector2 p : points_) {
        mapped.push_back(frame.Map(p + Offset()));
        own.emplace_back(p.x + Offset().x, p.y + Offset().y);
    }
    if (detail::AddEdges(mapped, out) || reported_) return;
    detail::ShapeList scratch;
    // The unscaled points are tried as well: two points 1 apart coincide at scale 0 but still pass
    // here, so a shrunken object logs nothing.
    if (detail::AddEdges(own, scratch)) return;  // squeezed by the object's scale only
    reported_ = true;
    lang::Log::Error("physics", "EdgeCollider2D on '" + Name() +
                                    "': fewer than two points apart; the collider touches nothing.");
}

}  // namespace engine
