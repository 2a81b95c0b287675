/*
 * Divides the cubic by its leading coefficient, then picks the trigonometric or the cube-root
 * method by comparing q cubed with r squared.
 */
#include "framework/util/CubicFunction.h"

#include <cmath>

#include "platform/lang/Exceptions.h"

namespace framework {

namespace {
constexpr float TwoThirdsPi = 2.0943952f;
constexpr float OneThird = 0.33333334f;
}  // namespace

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
    if (a == 0.0f) throw lang::ArgumentException("A cubic needs a leading coefficient other than 0.", "a");
    b /= a;
    c /= a;
    d /= a;
    const float q = (std::pow(b, 2.0f) - 3.0f * c) / 9.0f;
    const float r = (2.0f * std::pow(b, 3.0f) - 9.0f * b * c + 27.0f * d) / 54.0f;
    const float shift = b / 3.0f;
    const float q3 = std::pow(q, 3.0f);
    // The strict test means q is positive and the roots are distinct. For 1, -6, 11, -6, q is 1/3
    // and r is 0, and the roots come out as 1, 3, 2.
    if (q3 > std::pow(r, 2.0f)) {
        const float theta = std::acos(r / std::sqrt(q3)) / 3.0f;
        const float scale = -2.0f * std::sqrt(q);
        return {scale * std::cos(theta) - shift, scale * std::cos(theta + TwoThirdsPi) - shift,
                scale * std::cos(theta - TwoThirdsPi) - shift};
    }
    const float signR = r >= 0.0f ? 1.0f : -1.0f;
    // The root is taken of a magnitude and the sign put back, since pow gives NaN for a negative
    // base with a fractional exponent. For 1, 0, -3, 2, A and B are both -1: root -2, then double
    // root 1.
    const float bigA = -signR * std::pow(std::fabs(r) + std::sqrt(std::pow(r, 2.0f) - q3), OneThird);
    const float bigB = bigA == 0.0f ? 0.0f : q / bigA;
    std::vector<float> roots{bigA + bigB - shift};
    // A == B marks the double root; it exists for either sign of A.
    if (bigA != 0.0f && bigA == bigB) roots.push_back(-bigA - shift);
    return roots;
}

}  // namespace framework
