#pragma once
// Private to the render module: geometry shared by the renderers.

#include <algorithm>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace engine::detail {

/// x and y of a local point through an affine matrix.
inline Vector2 Apply2D(const Matrix4x4& m, float x, float y) {
    return {m(0, 0) * x + m(0, 1) * y + m(0, 3), m(1, 0) * x + m(1, 1) * y + m(1, 3)};
}

/// The world box around a local rectangle (z of the matrix's origin, no depth).
inline Bounds WorldBoundsOfRect(const Matrix4x4& m, const Rect& r) {
    Vector2 c[4] = {Apply2D(m, r.XMin(), r.YMin()), Apply2D(m, r.XMax(), r.YMin()),
                    Apply2D(m, r.XMax(), r.YMax()), Apply2D(m, r.XMin(), r.YMax())};
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    Bounds b;
    b.SetMinMax({lo.x, lo.y, m(2, 3)}, {hi.x, hi.y, m(2, 3)});
    return b;
}

/// The box around points.
template <class It>
Bounds BoundsOfPoints(It begin, It end, float pad) {
    if (begin == end) return {};
    Vector2 lo(begin->x, begin->y), hi = lo;
    float z = begin->z;
    for (It it = begin; it != end; ++it) {
        lo = Vector2::Min(lo, Vector2(it->x, it->y));
        hi = Vector2::Max(hi, Vector2(it->x, it->y));
    }
    Bounds b;
    b.SetMinMax({lo.x - pad, lo.y - pad, z}, {hi.x + pad, hi.y + pad, z});
    return b;
}

}  // namespace engine::detail
