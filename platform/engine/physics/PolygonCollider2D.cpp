/*
 * Supplies Box2D shapes from one outline of points. Enabling fills an empty outline first, and
 * each later build maps the stored points through the frame it is given. When no shape results,
 * the unmapped outline is checked to decide whether the data is to blame, and one flag limits that
 * to a single log entry per outline.
 */
#include "platform/engine/physics/PolygonCollider2D.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/IPhysicsShapeSource.h"
#include "platform/engine/physics/ShapeBuilder.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<PolygonCollider2D>& t) {
    t.Named("Engine.PolygonCollider2D").Base<Collider2D>().Field("points", &PolygonCollider2D::points_);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    // Cleared before the rebuild, so a bad new outline can log its own error.
    reported_ = false;
    Rebuild();
}

void PolygonCollider2D::OnEnable() {
    if (points_.empty()) {
        // The first source that yields points wins; one returning true with an empty outline is
        // passed over. The result stays in points_, so later enables don't ask again.
        for (IPhysicsShapeSource* source : GetComponents<IPhysicsShapeSource>())
            if (source->GetPhysicsShape(points_) && !points_.empty()) break;
        if (points_.empty()) points_ = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    }
    Collider2D::OnEnable();
}

void PolygonCollider2D::BuildShapes(const detail::ShapeFrame& frame, detail::ShapeList& out) {
    std::vector<b2Vec2> mapped, own;
    mapped.reserve(points_.size());
    for (Vector2 p : points_) {
        mapped.push_back(frame.Map(p + Offset()));
        // Same point plus offset, but without the frame's mapping: a unit square flattened to a
        // line by the mapping still passes the check below and logs nothing.
        own.emplace_back(p.x + Offset().x, p.y + Offset().y);
    }
    if (detail::AddPolygon(mapped, out) || reported_) return;
    // A shape squeezed by its object's scale says nothing; a bad outline of its own is an error in its data.
    const char* why = nullptr;
    switch (detail::CheckOutline(own)) {
        case detail::OutlineProblem::TooFewPoints:
            why = "has fewer than three points apart";
            break;
        case detail::OutlineProblem::NoArea:
            why = "encloses no area";
            break;
        case detail::OutlineProblem::Crossing:
            why = "crosses itself";
            break;
        case detail::OutlineProblem::None:
            return;
    }
    reported_ = true;
    lang::Log::Error("physics", "PolygonCollider2D on '" + Name() + "': the outline " + why +
                                    "; the collider touches nothing.");
}

}  // namespace engine
