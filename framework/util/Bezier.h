#pragma once
// Points on straight, quadratic and cubic Bezier curves, and curves sampled into points, for paths that
// objects move along. Arguments: start, end, then the control points (pivots), then t or the count.
// Single-precision; t is not clamped (t = 2 extrapolates). Pure.
//
// Sampling a curve into n points takes t = (i + 1) / n for i = 0 .. n-1: the start point is not in the
// result and the last point is the end (up to float rounding). A count of 0 gives no points; a negative
// count throws lang::ArgumentOutOfRangeException.

#include <vector>

#include "platform/engine/math/Vector3.h"

namespace framework {

class Bezier {
  public:
    using Vector3 = engine::Vector3;

    /// start + (end - start) t.
    static Vector3 GetLinearPoint(const Vector3& start, const Vector3& end, float t);
    /// start u^2 + pivot 2ut + end t^2, u = 1 - t.
    static Vector3 GetQuadraticPoint(const Vector3& start, const Vector3& end, const Vector3& pivot, float t);
    /// start u^3 + pivot1 3u^2 t + pivot2 3u t^2 + end t^3, u = 1 - t; pivot1 is the one next to start.
    static Vector3 GetCubicPoint(const Vector3& start, const Vector3& end, const Vector3& pivot1,
                                 const Vector3& pivot2, float t);

    static std::vector<Vector3> GetLinearCurve(const Vector3& start, const Vector3& end, int pointsCount);
    static std::vector<Vector3> GetQuadraticCurve(const Vector3& start, const Vector3& end,
                                                  const Vector3& pivot, int pointsCount);
    /// A quadratic curve whose pivot lies |s| = |end - start| / 2 * |curviness| from the middle of the
    /// segment, perpendicular to it in the x-y plane and always at z = 0; with y up, a positive curviness
    /// bends to the right of the direction start -> end. Curviness 0 gives the straight line. Ends with the
    /// same x and y (and curviness not 0) give points that are all NaN.
    static std::vector<Vector3> GetQuadraticCurve(const Vector3& start, const Vector3& end, float curviness,
                                                  int pointsCount);
    /// Pivots closer than 1e-5 give the quadratic curve through pivot1.
    static std::vector<Vector3> GetCubicCurve(const Vector3& start, const Vector3& end, const Vector3& pivot1,
                                              const Vector3& pivot2, int points);
};

}  // namespace framework
