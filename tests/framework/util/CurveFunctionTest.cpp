/*
 * Checks the closed-form root finders: CubicFunction on cubics, and QuadraticFunction on
 * fourth-degree polynomials despite its name. The tables name each polynomial by its factors, so
 * the expected roots can be read off the name. ExpectRoots compares position by position, which
 * makes the order of the roots part of the check unless a test sorts them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/util/CubicFunction.h"
#include "framework/util/QuadraticFunction.h"
#include "platform/lang/Exceptions.h"

namespace {

using framework::CubicFunction;
using framework::QuadraticFunction;

constexpr float kTolerance = 1e-4f;

// Roots compare in order; NAN in `expected` asks for a root that is not real.
void ExpectRoots(const std::vector<float>& actual, const std::vector<float>& expected) {
    // ASSERT leaves this helper at once when the counts differ, so the loop cannot index past the
    // end of `actual`. The calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // NaN is unequal to everything, itself included, so EXPECT_NEAR could never accept it.
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(actual[i])) << actual[i];
        else
            EXPECT_NEAR(actual[i], expected[i], kTolerance);
    }
}

// Takes a copy and returns it in ascending order. It suits lists of real roots only, because NaN
// breaks the ordering that std::sort relies on.
std::vector<float> Sorted(std::vector<float> values) {
    std::sort(values.begin(), values.end());
    return values;
}

struct CubicCase {
    std::string name;
    float a, b, c, d;
    std::vector<float> roots;
};

TEST(CubicFunction, FindsTheRealRoots) {
    // Roots are listed in the order the solver returns them, not by size. A repeated root appears
    // once, after the simple one, and a cubic with complex roots yields just its real root.
    const std::vector<CubicCase> cases = {
        {"(x-1)(x-2)(x-3)", 1, -6, 11, -6, {1, 3, 2}},
        {"2(x-1)(x-2)(x-3)", 2, -12, 22, -12, {1, 3, 2}},
        {"(x+1)(x-1)(x-4)", 1, -4, -1, 4, {-1, 4, 1}},
        {"x^3 - 1", 1, 0, 0, -1, {1}},
        {"x^3 + x", 1, 0, 1, 0, {0}},
        {"(x-2)^3", 1, -6, 12, -8, {2}},
        {"(x+1)^2 (x-2)", 1, 0, -3, -2, {2, -1}},
        // The double root must not depend on the sign of the intermediate A.
        {"(x-1)^2 (x+2)", 1, 0, -3, 2, {-2, 1}},
        {"-(x-1)^2 (x+2)", -1, 0, 3, -2, {-2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRoots(CubicFunction::Solutions(c.a, c.b, c.c, c.d), c.roots);
    }
}

TEST(CubicFunction, RefusesALeadingZero) {
    EXPECT_THROW(CubicFunction::Solutions(0, 1, 2, 3), lang::ArgumentException);
}

struct QuarticCase {
    std::string name;
    float b, c, d, e;
    std::vector<float> roots;  // sorted; NAN entries last
};

TEST(QuadraticFunction, FindsTheFourRootsOfAQuartic) {
    // The third polynomial has its roots at 2.5 plus or minus 0.5 and 1.5, and the last at 2 plus
    // or minus 1 and 3. Repeated roots are kept here, so (x-1)^4 gives 1 four times.
    const std::vector<QuarticCase> cases = {
        {"(x-1)(x-2)(x-3)(x+4)", -2, -13, 38, -24, {-4, 1, 2, 3}},
        {"(x+1)(x-1)(x-2)(x-5)", -7, 9, 7, -10, {-1, 1, 2, 5}},
        // Even about x = b/4 rather than 0: the biquadratic shortcut must shift back.
        {"(x-1)(x-2)(x-3)(x-4)", -10, 35, -50, 24, {1, 2, 3, 4}},
        {"(x-1)^4", -4, 6, -4, 1, {1, 1, 1, 1}},
        {"(x+1)(x-1)(x-3)(x-5)", -8, 14, 8, -15, {-1, 1, 3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRoots(Sorted(QuadraticFunction::Solutions(1, c.b, c.c, c.d, c.e)), c.roots);
    }
}

TEST(QuadraticFunction, BiquadraticRootsComeInPairsAndNonRealOnesAreNaN) {
    // With t = x^2 this is t^2 - 5t + 4, so t is 4 or 1 and the roots are 2, -2, 1 and -1. In the
    // next line t is 1 or -1, and the negative t gives the two NaN entries. After that t^2 + t + 1
    // has discriminant -3, so all four are NaN.
    ExpectRoots(QuadraticFunction::Solutions(1, 0, -5, 0, 4), {2, -2, 1, -1});
    ExpectRoots(QuadraticFunction::Solutions(1, 0, 0, 0, -1), {1, -1, NAN, NAN});
    ExpectRoots(QuadraticFunction::Solutions(1, 0, 1, 0, 1), {NAN, NAN, NAN, NAN});
    // The leading coefficient is taken as 1 whatever is passed.
    ExpectRoots(QuadraticFunction::Solutions(3, 0, -5, 0, 4), {2, -2, 1, -1});
}

}  // namespace
