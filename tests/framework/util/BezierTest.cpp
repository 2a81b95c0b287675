/*
 * Checks linear, quadratic and cubic Bezier points, and the curves sampled from them, against
 * values worked out by hand. A curve of n segments holds n points at t = 1/n up to 1, without the
 * start. The curviness form of the quadratic is tested by comparing it with the form that takes an
 * explicit pivot, and the cubic with nearly equal pivots by comparing it with the quadratic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/util/Bezier.h"
#include "platform/lang/Exceptions.h"

namespace {

using engine::Vector3;
using framework::Bezier;

void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    // A fatal check, since the loop below indexes both lists by the expected size.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f);
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-5f);
    }
}

TEST(Bezier, Points) {
    const Vector3 start(0, 0, 0), end(4, 0, 0), p1(0, 4, 0), p2(4, 4, 0);
    struct Case {
        std::string name;
        Vector3 actual, expected;
    };
    // Worked by the Bernstein weights: the quadratic middle is 0.25 * start + 0.5 * p1 + 0.25 *
    // end = (1, 2, 0). At t = 0.25 the cubic weights are 27, 27, 9 and 1 over 64, so x = (9 * 4 +
    // 1 * 4) / 64 = 0.625. With the two pivots swapped x would be 1.75.
    const std::vector<Case> cases = {
        {"linear middle", Bezier::GetLinearPoint(start, end, 0.5f), {2, 0, 0}},
        {"linear extrapolates", Bezier::GetLinearPoint(Vector3(1, 1, 1), Vector3(2, 3, 4), 2), {3, 5, 7}},
        {"quadratic start", Bezier::GetQuadraticPoint(start, end, p1, 0), start},
        {"quadratic middle", Bezier::GetQuadraticPoint(start, end, p1, 0.5f), {1, 2, 0}},
        {"quadratic end", Bezier::GetQuadraticPoint(start, end, p1, 1), end},
        // pivot1 belongs next to start: at t = 0.25 the curve leans towards it.
        {"cubic quarter", Bezier::GetCubicPoint(start, end, p1, p2, 0.25f), {0.625f, 2.25f, 0}},
        {"cubic middle", Bezier::GetCubicPoint(start, end, p1, p2, 0.5f), {2, 3, 0}},
        {"cubic end", Bezier::GetCubicPoint(start, end, p1, p2, 1), end},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPoints({c.actual}, {c.expected});
    }
}

TEST(Bezier, CurvesLeaveOutTheStartAndEndAtTheEnd) {
    ExpectPoints(Bezier::GetLinearCurve(Vector3(0, 0, 0), Vector3(4, 0, 0), 4),
                 {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    ExpectPoints(Bezier::GetQuadraticCurve(Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(0, 4, 0), 2),
                 {{1, 2, 0}, {4, 0, 0}});
    EXPECT_TRUE(Bezier::GetLinearCurve(Vector3(), Vector3(1, 1, 1), 0).empty());
    EXPECT_TRUE(Bezier::GetCubicCurve(Vector3(), Vector3(1, 1, 1), Vector3(), Vector3(0, 1, 0), 0).empty());
    EXPECT_THROW(Bezier::GetLinearCurve(Vector3(), Vector3(), -1), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(Bezier::GetCubicCurve(Vector3(), Vector3(), Vector3(), Vector3(0, 1, 0), -2),
                 lang::ArgumentOutOfRangeException);
}

TEST(Bezier, CurvinessPlacesThePivotBesideTheMiddle) {
    struct Case {
        std::string name;
        Vector3 start, end;
        float curviness;
        Vector3 pivot;
    };
    // In these cases the pivot lies off the middle by curviness times half the distance. For
    // "half" the distance is 4, so the offset is 0.5 * 2 = 1, to the right of the upward
    // direction: (0, 2) becomes (1, 2).
    const std::vector<Case> cases = {
        {"right of the direction", {0, 0, 0}, {2, 0, 0}, 1, {1, -1, 0}},
        {"left of the direction", {0, 0, 0}, {2, 0, 0}, -1, {1, 1, 0}},
        {"half", {0, 0, 0}, {0, 4, 0}, 0.5f, {1, 2, 0}},
        {"always at z = 0", {0, 0, 5}, {2, 0, 5}, 1, {1, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPoints(Bezier::GetQuadraticCurve(c.start, c.end, c.curviness, 5),
                     Bezier::GetQuadraticCurve(c.start, c.end, c.pivot, 5));
    }
    // The ends keep their z, the middle dips towards the pivot's plane.
    const auto dipped = Bezier::GetQuadraticCurve(Vector3(0, 0, 5), Vector3(2, 0, 5), 1.0f, 4);
    // With four segments, index 1 is t = 0.5, and the pivot has z = 0: 0.25 * 5 + 0.5 * 0 + 0.25 *
    // 5 = 2.5.
    EXPECT_FLOAT_EQ(dipped[1].z, 2.5f);
    ExpectPoints({dipped.back()}, {{2, 0, 5}});
}

TEST(Bezier, ZeroCurvinessIsTheLine) {
    const Vector3 start(1, 2, 3), end(5, -2, 0);
    ExpectPoints(Bezier::GetQuadraticCurve(start, end, 0.0f, 6), Bezier::GetLinearCurve(start, end, 6));
}

// The ends differ only in z, so there is no direction in the xy plane to place the pivot beside.
// Even the last point is NaN, although the pivot has no weight there, because zero times NaN is
// still NaN.
TEST(Bezier, CurvinessBetweenEndsAboveEachOtherGivesNaN) {
    for (const Vector3& p : Bezier::GetQuadraticCurve(Vector3(1, 1, 0), Vector3(1, 1, 3), 1.0f, 3)) {
        EXPECT_TRUE(std::isnan(p.x) && std::isnan(p.y)) << p.x << " " << p.y;
    }
}

TEST(Bezier, CubicWithOnePivotIsExactlyTheQuadratic) {
    const Vector3 start(0, 0, 0), end(3, 1, 0), pivot(1, 5, 2);
    // The pivots differ by a step that float can still represent next to 1, yet they count as one.
    // The exact comparison below shows that the quadratic itself was used, not a cubic that comes
    // close.
    const auto cubic = Bezier::GetCubicCurve(start, end, pivot, pivot + Vector3(1e-6f, 0, 0), 7);
    const auto quadratic = Bezier::GetQuadraticCurve(start, end, pivot, 7);
    ASSERT_EQ(cubic.size(), quadratic.size());
    for (size_t i = 0; i < cubic.size(); ++i) {
        EXPECT_EQ(cubic[i].x, quadratic[i].x);
        EXPECT_EQ(cubic[i].y, quadratic[i].y);
        EXPECT_EQ(cubic[i].z, quadratic[i].z);
    }
    // Pivots apart: a real cubic, which differs from that quadratic.
    const auto apart = Bezier::GetCubicCurve(start, end, pivot, Vector3(2, -3, 0), 7);
    // Index 2 of seven is t = 3/7, where y is about 1.23 on the cubic and 2.63 on the quadratic,
    // far beyond the margin.
    EXPECT_GT(std::fabs(apart[2].y - quadratic[2].y), 0.1f);
}

}  // namespace
