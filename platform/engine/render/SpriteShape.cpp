/*
 * Turns the description of a simple shape into texture pixels by measuring the signed distance
 * from a pixel's centre to the shape's edge and converting it to coverage. Rasterize checks the
 * description and returns a texture that carries a copy of it; Paint runs later, when the pixels
 * are wanted, asks SignedDistance about the pixels in turn and blends fill and outline. Distances
 * are in pixels with y upwards, while the pixel rows run from the top.
 */
#include "platform/engine/render/SpriteShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int kMaxSide = 4096;

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Box of half-size (hx, hy) around the origin, corners rounded by r (r = 0: sharp).
float RoundedBoxDistance(float px, float py, float hx, float hy, float r) {
    // Measured from the box shrunk by r, which the final - r grows back with round corners. With
    // half-size 10, r = 3 and the point (12, 0), q is (5, -7) and the result 5 + 0 - 3 = 2 pixels
    // outside.
    float qx = std::fabs(px) - hx + r, qy = std::fabs(py) - hy + r;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a, ap = p - a;
    float len = ab.SqrMagnitude();
    // Two equal corners give an edge of length 0; t = 0 then measures to the corner itself instead
    // of dividing by zero.
    float t = len > 0.0f ? std::clamp(Vector2::Dot(ap, ab) / len, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).Magnitude();
}

// Coverage of a pixel whose centre lies at signed distance d from an edge.
float Coverage(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

}  // namespace

float SpriteShape::SignedDistance(Vector2 p) const {
    float cx = static_cast<float>(width) * 0.5f, cy = static_cast<float>(height) * 0.5f;
    switch (kind) {
        // A pixel of room inside the image for the smooth edge.
        case SpriteShapeKind::Circle:
            // A 64 x 64 image gives radius 31; the 0.5 keeps a radius above zero in images one or
            // two pixels wide.
            return Length(p.x - cx, p.y - cy) - std::max(std::min(cx, cy) - 1.0f, 0.5f);
        case SpriteShapeKind::Box:
            return RoundedBoxDistance(p.x - cx, p.y - cy, cx, cy, 0.0f);
        case SpriteShapeKind::RoundedBox:
            return RoundedBoxDistance(p.x - cx, p.y - cy, cx, cy, std::min(radius, std::min(cx, cy)));
        case SpriteShapeKind::Polygon: {
            float d = std::numeric_limits<float>::max();
            bool inside = false;
            // j trails i and starts at the last point, so the closing edge is measured too.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vector2 &a = points[i], &b = points[j];
                d = std::min(d, SegmentDistance(p, a, b));
                // Even-odd test: each edge crossed to the right of p flips inside. A horizontal
                // edge fails the first comparison, so the division is by a nonzero height.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            return inside ? -d : d;
        }
    }
    return 0.0f;
}

std::shared_ptr<Texture2D> SpriteShape::Rasterize(std::string* error) const {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return std::shared_ptr<Texture2D>();
    };
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return fail("the size must be 1 to 4096 pixels a side");
    if (kind == SpriteShapeKind::Polygon && points.size() < 3)
        return fail("a polygon needs at least 3 points");
    if (radius < 0.0f) return fail("the radius must not be negative");
    if (outlineWidth < 0.0f) return fail("the outline width must not be negative");

    // The pixels wait until something reads them; the shape travels with the texture until then.
    return std::make_shared<Texture2D>(width, height,
                                       [shape = *this](std::vector<Color32>& pixels, std::string&) {
                                           shape.Paint(pixels);
                                           return true;
                                       });
}

void SpriteShape::Paint(std::vector<Color32>& topDown) const {
    Color fillColor = fill.value_or(Color::clear);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float d = SignedDistance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            float outer = Coverage(d);
            if (outer <= 0.0f) continue;
            // Adding the outline's width moves the edge inwards. With width 2, d = -1 gives outer
            // 1 and inner 0, pure outline; d = -2 gives inner 0.5, half of each.
            float inner = outlineWidth > 0.0f ? Coverage(d + outlineWidth) : outer;
            // Fill and outline blended with premultiplied weights, then back to straight alpha.
            float fillA = fillColor.a * inner;
            float lineA = outlineWidth > 0.0f ? outlineColor.a * (outer - inner) : 0.0f;
            float a = fillA + lineA;
            // Without a fill the interior ends here, which also keeps the divisions below from
            // dividing by zero.
            if (a <= 0.0f) continue;
            Color c((fillColor.r * fillA + outlineColor.r * lineA) / a,
                    (fillColor.g * fillA + outlineColor.g * lineA) / a,
                    (fillColor.b * fillA + outlineColor.b * lineA) / a, std::min(a, 1.0f));
            topDown[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
                    static_cast<size_t>(x)] = Color32(c);
        }
    }
}

}  // namespace engine
