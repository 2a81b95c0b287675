#pragma once
// The two roundings the system names: half to even (the original runtime's default, std::nearbyint
// under the default rounding mode) and half away from zero (std::round).

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/lang/Exceptions.h"

namespace lang {

/// 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2.
inline double RoundHalfToEven(double value) { return std::nearbyint(value); }
inline float RoundHalfToEven(float value) { return std::nearbyint(value); }

/// 0.5 -> 1, 2.5 -> 3, -2.5 -> -3.
inline double RoundHalfAwayFromZero(double value) { return std::round(value); }
inline float RoundHalfAwayFromZero(float value) { return std::round(value); }

/// Half to even, to a 32-bit integer. Out of range values saturate and NaN gives 0, as the phone's
/// processor converts; the original left these undefined.
inline int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    if (rounded >= 2147483647.0) return std::numeric_limits<int>::max();
    if (rounded <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}
inline int RoundToInt(float value) { return RoundToInt(static_cast<double>(value)); }

/// The original Math.Round(value, digits): value x 10^digits rounded half to even, then divided
/// back, so 2.675 (stored just below) still gives 2.68 and 0.125 gives 0.12. Values of 1e16 or
/// more are returned unchanged. digits must lie in 0..15 (0..6 for float), else
/// ArgumentOutOfRangeException.
inline double RoundToDigits(double value, int digits) {
    static constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits < 0 || digits > 15) {
        throw ArgumentOutOfRangeException("digits", "Rounding digits must be between 0 and 15, inclusive.");
    }
    if (std::fabs(value) < 1e16) {
        const double power = Powers[digits];
        value = std::nearbyint(value * power) / power;
    }
    return value;
}
inline float RoundToDigits(float value, int digits) {
    static constexpr float Powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f};
    if (digits < 0 || digits > 6) {
        throw ArgumentOutOfRangeException("digits", "Rounding digits must be between 0 and 6, inclusive.");
    }
    if (std::fabs(value) < 1e8f) {
        const float power = Powers[digits];
        value = std::nearbyint(value * power) / power;
    }
    return value;
}

}  // namespace lang
