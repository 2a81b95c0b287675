#pragma once
// Number helpers: clamping, cutting decimals, parity. Pure functions, any thread.

#include <cstdint>

namespace framework {

class NumericExtension {
  public:
    /// `min` when value compares below it, else value when it compares at most `max`, else `max`. With
    /// min > max a value below min gives min and any other gives max.
    template <class T>
    static T Clamp(const T& value, const T& min, const T& max) {
        if (value < min) return min;
        if (!(max < value)) return value;
        return max;
    }

    /// `value` truncated toward zero to `tail` decimals: Cut(2.789f, 2) = 2.78f, Cut(-2.789f, 1) = -2.7f.
    /// The scaled value is held in 32 bits; beyond that range it saturates at the range's ends (so the
    /// result is about +-2147483647 / 10^tail), and NaN gives 0.
    static float Cut(float value, int tail);

    /// Parity of the lowest bit (so -3 is odd).
    static bool IsEven(int32_t value) { return (value & 1) == 0; }
    static bool IsOdd(int32_t value) { return (value & 1) != 0; }
};

}  // namespace framework
