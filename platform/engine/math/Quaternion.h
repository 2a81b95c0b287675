#pragma once
// A rotation. Euler angles are in degrees and apply about z, then x, then y (world axes), so a 2D
// rotation is Euler(0, 0, angle). == is true when the two rotate (nearly) alike.

#include "platform/engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static const Quaternion identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// Rotation by Euler angles in degrees (z first, then x, then y).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
    /// Rotation by `angle` degrees about `axis` (need not be normalised; a zero axis gives identity).
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    /// Euler angles in degrees, each in 0..360, that rebuild this rotation through Euler().
    Vector3 EulerAngles() const;

    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Angle in degrees between two rotations (0..180).
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Normalize(const Quaternion& q);
    Quaternion Normalized() const { return Normalize(*this); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

/// Applies b first, then a.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
/// v rotated by q.
Vector3 operator*(const Quaternion& q, const Vector3& v);
bool operator==(const Quaternion& a, const Quaternion& b);
inline bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace engine
