#pragma once
// Closed-form roots of a monic quartic (degree four, whatever the name says), in 32-bit floats.

#include <vector>

namespace framework {

class QuadraticFunction {
  public:
    /// Four roots of x^4 + b x^3 + c x^2 + d x + e = 0, not sorted; `a` is ignored and taken as 1.
    /// A root that is not real is NaN.
    static std::vector<float> Solutions(float a, float b, float c, float d, float e);
};

}  // namespace framework
