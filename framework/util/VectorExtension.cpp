/*
 * Tolerance comparison of vectors, component by component; as the test is strict, an epsilon of 0
 * matches nothing, not even equal vectors.
 */
#include "framework/util/VectorExtension.h"

#include <cmath>

namespace framework {

bool VectorExtension::CompareTo(const Vector3& a, const Vector3& b, float epsilon) {
    return std::fabs(a.x - b.x) < epsilon && std::fabs(a.y - b.y) < epsilon && std::fabs(a.z - b.z) < epsilon;
}

bool VectorExtension::CompareTo(const Vector2& a, const Vector2& b, float epsilon) {
    return std::fabs(a.x - b.x) < epsilon && std::fabs(a.y - b.y) < epsilon;
}

}  // namespace framework
