/*
 * Provides 2D vector arithmetic as inline value operations that keep no shared state. This header
 * and Vector3.h need each other for their converting constructors: each declares the other type,
 * defines its own struct, and only then includes the other header and defines its constructor.
 * With the include guard this order works whichever of the two is included first, so the include
 * near the end must stay below the struct.
 */
#pragma once
// A 2D vector of floats. == compares within 1e-5 (squared distance below 1e-10), as the engine does.

#include <cmath>

namespace lang {
// A declaration is enough for the DescribeType signature below, so users of the vector do not pull
// in the registry header.
template <class T>
class TypeBuilder;
}

namespace engine {

struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Only declared here, because a constexpr object of this type needs the complete struct; the
    // values follow below it.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    /// Drops z.
    constexpr Vector2(const Vector3& v);

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, so it suits comparing lengths: compare it with the square of the
    // limit.
    float SqrMagnitude() const { return x * x + y * y; }
    /// This vector with length 1, or zero when it is (nearly) zero.
    Vector2 Normalized() const {
        float m = Magnitude();
        // The cutoff avoids dividing by a zero length and blowing up rounding noise into a
        // direction.
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    void Normalize() { *this = Normalized(); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    /// t clamped into 0..1.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        // A t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15. Rounding can leave the
        // result at t = 1 slightly off b.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Moves current toward target by at most maxDistanceDelta.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        float dx = target.x - current.x, dy = target.y - current.y;
        float sq = dx * dx + dy * dy;
        // A zero distance returns early because d divides below. The sign of maxDistanceDelta is
        // tested separately since squaring loses it; a negative one falls through and moves away
        // from the target.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float d = std::sqrt(sq);
        // From (0, 0) toward (3, 4) with a step of 2.5, d is 5 and the result is (1.5, 2).
        return {current.x + dx / d * maxDistanceDelta, current.y + dy / d * maxDistanceDelta};
    }
    /// Unsigned angle in degrees (0..180); 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) {
        float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        float c = Dot(from, to) / denominator;
        // Rounding can take the cosine of parallel vectors slightly past 1, and acos would then
        // return NaN.
        c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
        return std::acos(c) * 57.29578f;
    }
    /// Angle in degrees, positive counter-clockwise from `from` to `to`.
    static float SignedAngle(Vector2 from, Vector2 to) {
        float a = Angle(from, to);
        // The sign comes from the 2D cross product: from (0, 1) to (1, 0) it is -1, giving -90.
        // Opposite vectors have a cross product of zero and give +180.
        return from.x * to.y - from.y * to.x < 0.0f ? -a : a;
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.SqrMagnitude();
        // A zero vector leaves here too, so the division by m never sees a zero length.
        if (sq <= maxLength * maxLength) return v;
        float m = std::sqrt(sq);
        return {v.x / m * maxLength, v.y / m * maxLength};
    }
    /// Rotated 90 degrees counter-clockwise.
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }

    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // There is no check for zero: s = 0 yields infinities or NaN.
    Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

inline constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
/// Component-wise product.
inline constexpr Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
inline constexpr Vector2 operator*(Vector2 a, float s) {
    return {a.x * s, a.y * s};
}
inline constexpr Vector2 operator*(float s, Vector2 a) {
    return {a.x * s, a.y * s};
}
inline constexpr Vector2 operator/(Vector2 a, float s) {
    return {a.x / s, a.y / s};
}
inline bool operator==(Vector2 a, Vector2 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    // Components 0.000009 apart on one axis match, 0.00002 apart do not. Such equality is not
    // transitive, so it does not suit hashing, and a vector holding NaN is unequal even to itself.
    return dx * dx + dy * dy < 1e-10f;
}
inline bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

/// "Engine.Vector2" in the type registry, fields x, y.
void DescribeType(lang::TypeBuilder<Vector2>& t);

}  // namespace engine

#include "platform/engine/math/Vector3.h"

namespace engine {
// Reads members of Vector3, so it has to follow the include that completes that type.
inline constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
}  // namespace engine
