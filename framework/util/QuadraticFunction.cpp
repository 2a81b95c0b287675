/*
 * Solves the quartic by Ferrari's method: q, the linear coefficient left once the cubic term is
 * removed, decides between a quadratic in t^2 and a resolvent cubic that splits the quartic into
 * two quadratics.
 */
#include "framework/util/QuadraticFunction.h"

#include <cmath>

#include "framework/util/CubicFunction.h"

namespace framework {

std::vector<float> QuadraticFunction::Solutions(float /*a*/, float b, float c, float d, float e) {
    const float b2 = b * b;
    const float q = b2 * b / 8.0f - b * c / 2.0f + d;
    // Handled apart because h can be 0 here too, which would make m 0 / 0.
    if (q == 0.0f) {
        // With x = t - b/4 the equation is t^4 + p t^2 + r = 0, a quadratic in t^2.
        const float shift = b / 4.0f;
        const float p = c - 3.0f * b2 / 8.0f;
        const float r = -3.0f * b2 * b2 / 256.0f + b2 * c / 16.0f - b * d / 4.0f + e;
        // For x^4 - 5x^2 + 4, p = -5 and r = 4 give s = 3, t1 = 2 and t2 = 1: roots 2, -2, 1, -1.
        const float s = std::sqrt(p * p - 4.0f * r);
        const float t1 = std::sqrt((s - p) / 2.0f);
        const float t2 = std::sqrt((-p - s) / 2.0f);
        return {t1 - shift, -t1 - shift, t2 - shift, -t2 - shift};
    }
    const float y =
        CubicFunction::Solutions(1.0f, -c, b * d - 4.0f * e, -(d * d + (b2 - 4.0f * c) * e)).front();
    const float h = b2 / 4.0f - c + y;
    const float k = b2 / 2.0f - c - y;
    const float sqrtH = std::sqrt(h);
    const float m = 2.0f * q / sqrtH;
    const float sqrtKMinusM = std::sqrt(k - m);
    const float sqrtKPlusM = std::sqrt(k + m);
    return {(-b / 2.0f + sqrtH + sqrtKMinusM) / 2.0f, (-b / 2.0f + sqrtH - sqrtKMinusM) / 2.0f,
            (-b / 2.0f - sqrtH + sqrtKPlusM) / 2.0f, (-b / 2.0f - sqrtH - sqrtKPlusM) / 2.0f};
}

}  // namespace framework
