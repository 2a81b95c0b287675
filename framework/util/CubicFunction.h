#pragma once
// Closed-form real roots of a cubic, in 32-bit floats.

#include <vector>

namespace framework {

class CubicFunction {
  public:
    /// The real roots of a x^3 + b x^2 + c x + d = 0: three when they are distinct (in the order of the
    /// trigonometric method, not sorted), else one, followed by the double root when there is one.
    /// Throws lang::ArgumentException when a is 0.
    static std::vector<float> Solutions(float a, float b, float c, float d);
};

}  // namespace framework
