#pragma once
// Helpers on the engine's 2- and 3-component float vectors; every result is a new vector. Pure.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace framework {

class VectorExtension {
  public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static Vector2 ToVector2(const Vector3& v) { return {v.x, v.y}; }
    static Vector3 ToVector3(const Vector2& v) { return {v.x, v.y, 0.0f}; }

    /// x and y summed (subtracted); z is the 3D vector's when the result is 3D, dropped otherwise.
    static Vector3 Add(const Vector3& a, const Vector2& b) { return {a.x + b.x, a.y + b.y, a.z}; }
    static Vector3 Sub(const Vector3& a, const Vector2& b) { return {a.x - b.x, a.y - b.y, a.z}; }
    static Vector2 Add(const Vector2& a, const Vector3& b) { return {a.x + b.x, a.y + b.y}; }
    static Vector2 Sub(const Vector2& a, const Vector3& b) { return {a.x - b.x, a.y - b.y}; }

    static Vector3 Translate(const Vector3& v, float deltaX, float deltaY, float deltaZ) {
        return {v.x + deltaX, v.y + deltaY, v.z + deltaZ};
    }
    static Vector3 Translate(const Vector3& v, const Vector3& offset) {
        return Translate(v, offset.x, offset.y, offset.z);
    }
    /// z kept.
    static Vector3 Translate(const Vector3& v, const Vector2& offset) {
        return {v.x + offset.x, v.y + offset.y, v.z};
    }
    static Vector2 Translate(const Vector2& v, float deltaX, float deltaY) {
        return {v.x + deltaX, v.y + deltaY};
    }
    static Vector2 Translate(const Vector2& v, const Vector2& offset) {
        return Translate(v, offset.x, offset.y);
    }
    /// A 3D vector whose z is deltaZ.
    static Vector3 Translate(const Vector2& v, float deltaX, float deltaY, float deltaZ) {
        return {v.x + deltaX, v.y + deltaY, deltaZ};
    }

    static Vector3 SetX(Vector3 v, float value) {
        v.x = value;
        return v;
    }
    static Vector3 SetY(Vector3 v, float value) {
        v.y = value;
        return v;
    }
    static Vector3 SetZ(Vector3 v, float value) {
        v.z = value;
        return v;
    }
    static Vector2 SetX(Vector2 v, float value) {
        v.x = value;
        return v;
    }
    static Vector2 SetY(Vector2 v, float value) {
        v.y = value;
        return v;
    }

    static Vector3 FlipX(Vector3 v) {
        v.x = -v.x;
        return v;
    }
    static Vector3 FlipY(Vector3 v) {
        v.y = -v.y;
        return v;
    }
    static Vector3 FlipZ(Vector3 v) {
        v.z = -v.z;
        return v;
    }
    static Vector2 FlipX(Vector2 v) {
        v.x = -v.x;
        return v;
    }
    static Vector2 FlipY(Vector2 v) {
        v.y = -v.y;
        return v;
    }

    /// Every component differs by less than epsilon (strictly).
    static bool CompareTo(const Vector3& a, const Vector3& b, float epsilon);
    static bool CompareTo(const Vector2& a, const Vector2& b, float epsilon);

    /// Every component clamped into a..b: below a gives a, else above b gives b.
    static Vector2 Clamp(const Vector2& v, float a, float b) {
        return {ClampComponent(v.x, a, b), ClampComponent(v.y, a, b)};
    }
    static Vector3 Clamp(const Vector3& v, float a, float b) {
        return {ClampComponent(v.x, a, b), ClampComponent(v.y, a, b), ClampComponent(v.z, a, b)};
    }

  private:
    static float ClampComponent(float value, float a, float b) {
        return value < a ? a : (value > b ? b : value);
    }
};

}  // namespace framework
