/*
 * Turns point lists into Box2D polygons and edges, dropping input that would trip Box2D's asserts.
 * A closed outline is welded, checked, turned counter-clockwise and then kept whole or cut into
 * triangles, with AddPiece as the last gate before a shape is made. The convexity and triangle
 * tests rely on that winding, so the order of the steps in AddPolygon matters. Open paths are only
 * welded and split into edges.
 */
#include "platform/engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr float kMinArea = kMinShapeExtent * kMinShapeExtent;
// Box2D welds polygon points closer than this; two such points in one piece would leave it with too few.
constexpr float kWeld = 0.5f * b2_linearSlop;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// (0,0), (1,0), (0,1) gives 1.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return b2Cross(a - o, b - o);
}

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones. A unit
// square gives 1 or -1.
float SignedArea(const std::vector<b2Vec2>& p) {
    float twice = 0.0f;
    for (size_t i = 0, n = p.size(); i < n; ++i) twice += b2Cross(p[i], p[(i + 1) % n]);
    return 0.5f * twice;
}

std::vector<b2Vec2> Weld(const std::vector<b2Vec2>& points, bool closed) {
    std::vector<b2Vec2> out;
    for (b2Vec2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // Compares with the last kept point, not the last input point, so many tiny steps still
        // add up. With a limit of 0.005, x values 0, 0.003, 0.006 keep 0 and 0.006.
        if (out.empty() || b2DistanceSquared(out.back(), p) >= kMinShapeExtent * kMinShapeExtent)
            out.push_back(p);
    }
    if (closed)
        while (out.size() > 1 &&
               b2DistanceSquared(out.back(), out.front()) < kMinShapeExtent * kMinShapeExtent)
            out.pop_back();
    return out;
}

// Proper crossing or touching of segments ab and cd.
bool SegmentsMeet(b2Vec2 a, b2Vec2 b, b2Vec2 c, b2Vec2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    // Each segment's ends lie strictly on opposite sides of the other's line, which is a proper
    // crossing.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](b2Vec2 p, b2Vec2 q, b2Vec2 r) {  // r on pq, given collinear
        return std::fmin(p.x, q.x) <= r.x && r.x <= std::fmax(p.x, q.x) && std::fmin(p.y, q.y) <= r.y &&
               r.y <= std::fmax(p.y, q.y);
    };
    // A zero means that point is in line with the other segment, and it touches only if it also
    // lies within that segment's bounds.
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) ||
           (d3 == 0 && onSegment(a, b, c)) || (d4 == 0 && onSegment(a, b, d));
}

bool EdgesCross(const std::vector<b2Vec2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
            if (SegmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

// Straight corners pass. Left turns alone do not prove convexity, as a pentagram has them too, so
// crossing outlines must be ruled out first.
bool IsConvex(const std::vector<b2Vec2>& ccw) {
    for (size_t i = 0, n = ccw.size(); i < n; ++i)
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0.0f) return false;
    return true;
}

bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// A piece Box2D's b2PolygonShape::Set accepts: 3..8 points, none welded together, some area.
bool AddPiece(const std::vector<b2Vec2>& piece, ShapeList& out) {
    if (piece.size() < 3 || piece.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    for (size_t i = 0; i < piece.size(); ++i)
        for (size_t j = i + 1; j < piece.size(); ++j)
            if (b2DistanceSquared(piece[i], piece[j]) < kWeld * kWeld) return false;
    if (std::fabs(SignedArea(piece)) < kMinArea) return false;
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(piece.data(), static_cast<int32>(piece.size()));
    out.Add(std::move(shape));
    return true;
}

// Ear clipping of a simple counter-clockwise polygon.
bool Triangulate(std::vector<b2Vec2> v, std::vector<std::vector<b2Vec2>>& triangles) {
    // Each pass removes one point or gives up, so the loop ends. Five points give at most three
    // triangles.
    while (v.size() > 3) {
        size_t n = v.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            b2Vec2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
            // A reflex or straight corner cannot be an ear.
            if (Cross(a, b, c) <= 0.0f) continue;
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
                // Points on the border count as inside, so a corner touched by another vertex is
                // not clipped.
                if (InTriangle(v[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (clipped) continue;
        // No ear: drop a straight corner (three points in a line) and go on.
        for (size_t i = 0; i < n && !clipped; ++i)
            if (std::fabs(Cross(v[(i + n - 1) % n], v[i], v[(i + 1) % n])) < kMinArea) {
                // Cross is twice the triangle's area, so dropping this corner changes the outline
                // by less than half of kMinArea.
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        if (!clipped) return false;
    }
    if (v.size() == 3) triangles.push_back(v);
    return true;
}

}  // namespace

OutlineProblem CheckOutline(const std::vector<b2Vec2>& points) {
    std::vector<b2Vec2> p = Weld(points, true);
    if (p.size() < 3) return OutlineProblem::TooFewPoints;
    // Comes before the crossing test, so a bow tie with equal halves, such as (0,0), (1,1), (1,0),
    // (0,1), sums to zero and reports NoArea.
    if (std::fabs(SignedArea(p)) < kMinArea) return OutlineProblem::NoArea;
    if (EdgesCross(p)) return OutlineProblem::Crossing;
    return OutlineProblem::None;
}

bool AddPolygon(const std::vector<b2Vec2>& points, ShapeList& out) {
    if (CheckOutline(points) != OutlineProblem::None) return false;
    std::vector<b2Vec2> p = Weld(points, true);
    if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    // AddPiece stands last because it appends to out on success; if it refuses, the outline still
    // gets its chance as triangles.
    if (IsConvex(p) && p.size() <= static_cast<size_t>(b2_maxPolygonVertices) && AddPiece(p, out))
        return true;
    std::vector<std::vector<b2Vec2>> triangles;
    if (!Triangulate(p, triangles)) return false;
    bool any = false;
    // AddPiece must stay left of the ||, or the triangles after the first success would be
    // skipped. Slivers it refuses are left out.
    for (const auto& t : triangles) any = AddPiece(t, out) || any;
    return any;
}

bool AddEdges(const std::vector<b2Vec2>& points, ShapeList& out) {
    std::vector<b2Vec2> p = Weld(points, false);
    if (p.size() < 2) return false;
    // The path stays open: n points give n - 1 edges, with none from last to first.
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(p[i], p[i + 1]);
        out.Add(std::move(edge));
    }
    return true;
}

}  // namespace engine::detail
