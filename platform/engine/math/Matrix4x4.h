#pragma once
// A 4x4 float matrix for affine transforms (translation, rotation, scale). Element (row, column);
// points are column vectors, so A * B applies B first.

#include <array>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

struct Matrix4x4 {
    std::array<float, 16> m{};  ///< row-major

    static Matrix4x4 Identity();
    /// Translation * rotation * scale.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    float operator()(int row, int column) const { return m[static_cast<size_t>(row * 4 + column)]; }
    float& operator()(int row, int column) { return m[static_cast<size_t>(row * 4 + column)]; }

    /// The point transformed (the bottom row is taken as 0 0 0 1).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    /// The direction transformed, without translation.
    Vector3 MultiplyVector(const Vector3& v) const;
    Vector3 GetPosition() const { return {m[3], m[7], m[11]}; }
    /// Inverse of an affine matrix; all zeros when the 3x3 part is singular (a zero scale).
    Matrix4x4 InverseAffine() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
