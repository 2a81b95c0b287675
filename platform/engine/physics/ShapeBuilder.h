#pragma once
// Private to the engine library: turning a collider's outline into Box2D shapes that Box2D accepts. The
// Box2D library is built with its asserts on, so nothing degenerate may reach it: polygons are welded,
// checked for area and cut into convex pieces of at most b2_maxPolygonVertices here.

#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace engine::detail {

/// Smallest side or radius a shape may have after scaling (Box2D's linear slop).
constexpr float kMinShapeExtent = b2_linearSlop;

/// Where a collider's local point lands in its body's frame: origin + R(angle) (p scaled).
struct ShapeFrame {
    b2Vec2 origin{0.0f, 0.0f};
    float angle = 0.0f;  ///< radians
    b2Vec2 scale{1.0f, 1.0f};

    b2Vec2 Map(Vector2 p) const {
        float x = p.x * scale.x, y = p.y * scale.y;
        float c = std::cos(angle), s = std::sin(angle);
        return {origin.x + c * x - s * y, origin.y + s * x + c * y};
    }
};

/// The shapes of one collider, in its body's frame.
class ShapeList {
  public:
    void Add(std::unique_ptr<b2Shape> shape) { shapes_.push_back(std::move(shape)); }
    const std::vector<std::unique_ptr<b2Shape>>& Shapes() const { return shapes_; }

  private:
    std::vector<std::unique_ptr<b2Shape>> shapes_;
};

/// Why an outline gives no polygon.
enum class OutlineProblem { None, TooFewPoints, NoArea, Crossing };

/// Checks a closed outline: at least three points after welding points closer than kMinShapeExtent, an
/// enclosed area, and edges that do not cross.
OutlineProblem CheckOutline(const std::vector<b2Vec2>& points);
/// Adds convex polygons covering the closed outline (convex outlines of up to 8 points stay whole; others
/// are cut into triangles). False, adding nothing, when CheckOutline finds a problem.
bool AddPolygon(const std::vector<b2Vec2>& points, ShapeList& out);
/// Adds two-sided edges along the open path, skipping points closer than kMinShapeExtent to the last kept
/// one. False when fewer than two points remain.
bool AddEdges(const std::vector<b2Vec2>& points, ShapeList& out);

}  // namespace engine::detail
