#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy. Every GameObject has
// exactly one, made with it. World values are computed from the parents when first read after a change
// (of this transform or an ancestor) and kept until the next one.

#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

/// Which axes Translate and Rotate use.
enum class Space { World, Self };

class Transform final : public Component {
  public:
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Vector3 Position() const { return parent_ ? WorldPosition() : localPosition_; }
    void SetPosition(const Vector3& p);

    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Quaternion Rotation() const { return parent_ ? WorldRotation() : localRotation_; }
    void SetRotation(const Quaternion& q);
    /// Degrees, each in 0..360.
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    /// The world scale, read off the world matrix (exact without rotated non-uniform parents).
    Vector3 LossyScale() const { return parent_ ? WorldScale() : localScale_; }

    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    Vector3 Forward() const { return Rotation() * Vector3::forward; }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
    /// Rotation only.
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
    /// Rotation and scale.
    Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }

    void Translate(const Vector3& offset, Space relativeTo = Space::Self);
    /// Euler degrees, about its own axes (Self) or the world's.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);

    Transform* Parent() const { return parent_; }
    /// Moves it under `parent` (null: to the root of its scene), as the last child. With worldPositionStays
    /// the world position, rotation and scale are kept; otherwise the local values are. Moving under a
    /// parent in another scene moves it to that scene. Activation follows the new parent at once.
    /// Throws InvalidOperationException when `parent` is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The topmost ancestor (itself when it has no parent).
    Transform* Root() const;
    bool IsChildOf(const Transform* ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws ArgumentOutOfRangeException for a bad index.
    Transform* GetChild(int index) const;
    /// A copy of the children in sibling order, safe to iterate while the hierarchy changes.
    std::vector<Transform*> Children() const { return children_; }
    /// Index among its parent's children (or its scene's roots).
    int GetSiblingIndex() const;
    /// Clamped into the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// A child by name, or a descendant by path "a/b/c"; inactive ones included; null when none.
    Transform* Find(std::string_view path) const;

    /// Set whenever its (or an ancestor's) position, rotation, scale or parent changes; cleared by you.
    bool HasChanged() const { return hasChanged_; }
    void SetHasChanged(bool changed) { hasChanged_ = changed; }
    /// Goes up on each such change; engine modules compare it to skip transforms that did not move.
    uint32_t ChangeStamp() const { return changeStamp_; }
    /// Goes up on each change but a move (of a rotation, a scale or a parent, here or above): what can
    /// change the world scale and the shape of what it carries.
    uint32_t ShapeStamp() const { return shapeStamp_; }

  private:
    friend class World;
    friend class GameObject;
    Transform() = default;

    /// `shape`: more than a move (ShapeStamp).
    void MarkChanged(bool shape = true);
    // The world values under a parent.
    Vector3 WorldPosition() const;
    Quaternion WorldRotation() const;
    Vector3 WorldScale() const;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t changeStamp_ = 0;
    uint32_t shapeStamp_ = 0;
    bool hasChanged_ = true;
    mutable bool matrixKept_ = false;    ///< worldMatrix_ is current
    mutable bool rotationKept_ = false;  ///< worldRotation_ is current
    mutable Quaternion worldRotation_;
    mutable Matrix4x4 worldMatrix_;
};

/// "Engine.Transform" in the type registry.
void DescribeType(lang::TypeBuilder<Transform>& t);

}  // namespace engine
