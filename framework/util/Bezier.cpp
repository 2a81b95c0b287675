/*
 * Evaluates Bezier formulas at a parameter t and samples them into lists of points. Each curve
 * function passes its point formula to Sample, which checks the count and spaces t evenly. The
 * curviness form first derives a pivot and then continues as an ordinary quadratic curve. Nearly
 * zero curviness or nearly equal pivots lead to a curve of lower degree instead.
 */
#include "framework/util/Bezier.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/lang/Exceptions.h"

namespace framework {

using engine::Vector3;

namespace {

// Squared distance below which two pivots count as one.
constexpr float kSamePivot = 9.99999944e-11f;

template <class PointAt>
std::vector<Vector3> Sample(int count, const char* parameter, PointAt pointAt) {
    if (count < 0)
        throw lang::ArgumentOutOfRangeException(parameter,
                                                "Bezier: a curve cannot have a negative number of points.");
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(count));
    // A count of 4 gives a step of 0.25 and t = 0.25, 0.5, 0.75, 1; the test for 0 avoids dividing
    // by zero.
    const float step = count > 0 ? 1.0f / static_cast<float>(count) : 0.0f;
    for (int i = 0; i < count; ++i) points.push_back(pointAt(step * static_cast<float>(i + 1)));
    return points;
}

}  // namespace

Vector3 Bezier::GetLinearPoint(const Vector3& start, const Vector3& end, float t) {
    return start + (end - start) * t;
}

Vector3 Bezier::GetQuadraticPoint(const Vector3& start, const Vector3& end, const Vector3& pivot, float t) {
    const float u = 1.0f - t;
    // The weights add up to 1 for every t; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return start * (u * u) + pivot * (2.0f * u * t) + end * (t * t);
}

Vector3 Bezier::GetCubicPoint(const Vector3& start, const Vector3& end, const Vector3& pivot1,
                              const Vector3& pivot2, float t) {
    const float u = 1.0f - t;
    return start * (u * u * u) + pivot1 * (3.0f * u * u * t) + pivot2 * (3.0f * u * t * t) +
           end * (t * t * t);
}

std::vector<Vector3> Bezier::GetLinearCurve(const Vector3& start, const Vector3& end, int pointsCount) {
    return Sample(pointsCount, "pointsCount", [&](float t) { return GetLinearPoint(start, end, t); });
}

std::vector<Vector3> Bezier::GetQuadraticCurve(const Vector3& start, const Vector3& end, const Vector3& pivot,
                                               int pointsCount) {
    return Sample(pointsCount, "pointsCount",
                  [&](float t) { return GetQuadraticPoint(start, end, pivot, t); });
}

std::vector<Vector3> Bezier::GetQuadraticCurve(const Vector3& start, const Vector3& end, float curviness,
                                               int pointsCount) {
    // Leaving here keeps the z of both ends, which a pivot at z = 0 would pull away, and avoids
    // dividing by h = 0 when the ends coincide.
    if (std::fabs(curviness) < engine::Mathf::Epsilon) return GetLinearCurve(start, end, pointsCount);
    const Vector3 mid = start + (end - start) * 0.5f;
    const float s = (start - end).Magnitude() * 0.5f * curviness;
    const float vx = mid.x - end.x;
    const float vy = mid.y - end.y;
    const float h = std::sqrt(vx * vx + vy * vy);
    // (-vy, vx) / h is a unit vector perpendicular to the segment in x-y, and the sign of s picks
    // the side. From (0,0,0) to (4,0,0) with curviness 1, s = 2, vx = -2, vy = 0 and h = 2, so the
    // pivot is (2,-2,0).
    const Vector3 pivot(mid.x - vy * s / h, mid.y + vx * s / h, 0.0f);
    return GetQuadraticCurve(start, end, pivot, pointsCount);
}

std::vector<Vector3> Bezier::GetCubicCurve(const Vector3& start, const Vector3& end, const Vector3& pivot1,
                                           const Vector3& pivot2, int points) {
    // The quadratic is not the cubic with equal pivots: at t = 0.5 the pivot weighs 0.5 here,
    // against 0.375 + 0.375 = 0.75 there.
    if ((pivot1 - pivot2).SqrMagnitude() < kSamePivot) return GetQuadraticCurve(start, end, pivot1, points);
    return Sample(points, "points", [&](float t) { return GetCubicPoint(start, end, pivot1, pivot2, t); });
}

}  // namespace framework
