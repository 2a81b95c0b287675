#include "framework/util/NumericExtension.h"

#include <cmath>
#include <limits>

namespace framework {

float NumericExtension::Cut(float value, int tail) {
    const float power = std::pow(10.0f, static_cast<float>(tail));
    const float scaled = power * value;
    // A plain cast of an out-of-range float is undefined; saturate instead.
    int32_t whole;
    if (std::isnan(scaled))
        whole = 0;
    else if (scaled >= 2147483648.0f)
        whole = std::numeric_limits<int32_t>::max();
    else if (scaled < -2147483648.0f)
        whole = std::numeric_limits<int32_t>::min();
    else
        whole = static_cast<int32_t>(scaled);
    return static_cast<float>(whole) / power;
}

}  // namespace framework
