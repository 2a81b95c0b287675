/*
 * Provides 3D vector arithmetic as inline value operations with no shared state. Methods and
 * operators return new vectors, apart from Normalize and the compound assignments, which change
 * the object itself. The struct is completed before Vector2.h is included near the end, because
 * the two headers refer to each other and each converting constructor needs both types in full.
 */
#pragma once
// A 3D vector of floats. == compares within 1e-5 (squared distance below 1e-10), as the engine does.

#include <cmath>

namespace lang {
template <class T>
class TypeBuilder;
}

namespace engine {

// The constructor from Vector2 takes a reference, so an incomplete type is enough until its
// definition at the end.
struct Vector2;

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // The type is still incomplete inside its own body, so the constexpr values of these constants
    // are given after the struct.
    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    constexpr Vector3() = default;
    // The default z lets a 2D position be written as Vector3(x, y).
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    /// z = 0.
    constexpr Vector3(const Vector2& v);

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    /// This vector with length 1, or zero when it is (nearly) zero.
    Vector3 Normalized() const {
        float m = Magnitude();
        // Vectors of length 1e-5 or less become zero instead of a unit vector, so a caller that
        // needs a direction must handle a zero result.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void Normalize() { *this = Normalized(); }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Order matters, since swapping a and b negates the result. Right (1, 0, 0) crossed with
        // up (0, 1, 0) gives forward (0, 0, 1), and parallel vectors give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude();
    }
    /// t clamped into 0..1.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        // After this clamp LerpUnclamped cannot extrapolate, so the result stays between a and b,
        // up to rounding.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Moves current toward target by at most maxDistanceDelta.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        float dx = target.x - current.x, dy = target.y - current.y, dz = target.z - current.z;
        float sq = dx * dx + dy * dy + dz * dz;
        // Returning target itself makes arrival exact, so repeated calls settle on it rather than
        // stepping around it. The zero test also covers a negative step from the target, where
        // there is no direction to move in.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float d = std::sqrt(sq);
        // Dividing by d gives the unit direction: from the origin toward (0, 3, 4) with step 1 the
        // result is (0, 0.6, 0.8).
        return {current.x + dx / d * maxDistanceDelta, current.y + dy / d * maxDistanceDelta,
                current.z + dz / d * maxDistanceDelta};
    }
    /// Unsigned angle in degrees (0..180); 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        // The limit applies to the product of the two lengths: two vectors of length 1e-8 give
        // 1e-16 and count as zero.
        if (denominator < 1e-15f) return 0.0f;
        float c = Dot(from, to) / denominator;
        // Keeps acos within its domain when rounding makes the cosine exceed 1 in size.
        c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
        return std::acos(c) * 57.29578f;
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float sq = v.SqrMagnitude();
        // Comparing squares skips the root for vectors already short enough, which come back
        // unchanged.
        if (sq <= maxLength * maxLength) return v;
        float m = std::sqrt(sq);
        return {v.x / m * maxLength, v.y / m * maxLength, v.z / m * maxLength};
    }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        float sq = onNormal.SqrMagnitude();
        // An onNormal this short has no usable direction, so the projection is zero.
        if (sq < 1e-15f) return {};
        // Dividing by the squared length means onNormal need not be normalised: (3, 4, 0) onto (2,
        // 0, 0) gives d = 6 / 4 = 1.5 and the result (3, 0, 0).
        float d = Dot(v, onNormal) / sq;
        return {onNormal.x * d, onNormal.y * d, onNormal.z * d};
    }
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        // Chosen per component, so the result can be neither a nor b: (1, 5, 0) and (2, 3, 0) give
        // (1, 3, 0).
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }

    // Each component uses only its own counterpart, so v += v correctly doubles v.
    Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // s is passed by value, so v /= v.x divides all three components by the original x. A zero s
    // is not caught and gives infinities or NaN.
    Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

inline constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline constexpr Vector3 operator-(const Vector3& a) {
    return {-a.x, -a.y, -a.z};
}
inline constexpr Vector3 operator*(const Vector3& a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline constexpr Vector3 operator*(float s, const Vector3& a) {
    return {a.x * s, a.y * s, a.z * s};
}
inline constexpr Vector3 operator/(const Vector3& a, float s) {
    return {a.x / s, a.y / s, a.z / s};
}
inline bool operator==(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // This is a distance test on all axes together, not one per axis: differences of 0.000008 on
    // two axes sum to 1.28e-10 and make the vectors unequal.
    return dx * dx + dy * dy + dz * dz < 1e-10f;
}
inline bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

/// "Engine.Vector3" in the type registry, fields x, y, z.
void DescribeType(lang::TypeBuilder<Vector3>& t);

}  // namespace engine

#include "platform/engine/math/Vector2.h"

namespace engine {
// This conversion and the one from Vector3 to Vector2 are both implicit, so an expression such as
// a Vector2 plus a Vector3 is ambiguous and needs one side converted explicitly.
inline constexpr Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
}  // namespace engine
