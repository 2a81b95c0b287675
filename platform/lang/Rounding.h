#pragma once
// The two roundings the system names: half to even (the original runtime's default, std::nearbyint
// under the default rounding mode) and half away from zero (std::round).

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/lang/Exceptions.h"

namespace lang {

/// 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2.
inline double RoundHalfToEven(double value) {
    return std::nearbyint(value);
}
inline float RoundHalfToEven(float value) {
    return std::nearbyint(value);
}

/// 0.5 -> 1, 2.5 -> 3, -2.5 -> -3.
inline double RoundHalfAwayFromZero(double value) {
    return std::round(value);
}
inline float RoundHalfAwayFromZero(float value) {
    return std::round(value);
}

/// Half to even, to a 32-bit integer. Out of range values saturate and NaN gives 0, as the phone's
/// processor converts; the original left these undefined.
inline int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    if (rounded >= 2147483647.0) return std::numeric_limits<int>::max();
    if (rounded <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}
inline int RoundToInt(float value) {
    return RoundToInt(static_cast<double>(value));
}

namespace detail {
template <class F, int MaxDigits>
F RoundToDigits(F value, int digits, F scaleLimit, const char* message) {
    static constexpr F Powers[] = {F(1e0), F(1e1), F(1e2),  F(1e3),  F(1e4),  F(1e5),  F(1e6),  F(1e7),
                                   F(1e8), F(1e9), F(1e10), F(1e11), F(1e12), F(1e13), F(1e14), F(1e15)};
    if (digits < 0 || digits > MaxDigits) throw ArgumentOutOfRangeException("digits", message);
    if (std::fabs(value) < scaleLimit) {
        const F power = Powers[digits];
        value = std::nearbyint(value * power) / power;
    }
    return value;
}
}  // namespace detail

/// The original Math.Round(value, digits): value x 10^digits rounded half to even, then divided
/// back, so 2.675 (stored just below) still gives 2.68 and 0.125 gives 0.12. Values of 1e16 or
/// more (1e8 for float) are returned unchanged. digits must lie in 0..15 (0..6 for float), else
/// ArgumentOutOfRangeException.
inline double RoundToDigits(double value, int digits) {
    return detail::RoundToDigits<double, 15>(value, digits, 1e16,
                                             "Rounding digits must be between 0 and 15, inclusive.");
}
inline float RoundToDigits(float value, int digits) {
    return detail::RoundToDigits<float, 6>(value, digits, 1e8f,
                                           "Rounding digits must be between 0 and 6, inclusive.");
}

}  // namespace lang
