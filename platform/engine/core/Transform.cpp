/*
 * Keeps an object's place as local position, rotation and scale, and derives world values from
 * them on demand. The world matrix and rotation are computed on first read and then kept; a change
 * drops them for the transform and its whole subtree, and the next read rebuilds them through the
 * parents. World setters convert into the parent's space and store local values. Reparenting also
 * updates sibling lists, scene roots and activation, together with the World.
 */
#include "platform/engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/World.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    // False because a move alone leaves shapeStamp_ as it was, here and in the children.
    MarkChanged(false);
}

Vector3 Transform::WorldPosition() const {
    return parent_->LocalToWorldMatrix().MultiplyPoint3x4(localPosition_);
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->WorldToLocalMatrix().MultiplyPoint3x4(p) : p;
    MarkChanged(false);
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.Normalized();
    MarkChanged();
}

// parent_ must be set, as in WorldPosition. The product is normalized so that rounding does not
// build up down a deep hierarchy.
Quaternion Transform::WorldRotation() const {
    if (!rotationKept_) {
        worldRotation_ = (parent_->Rotation() * localRotation_).Normalized();
        rotationKept_ = true;
    }
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Takes the parent's turn out first: under a parent turned 90 degrees about Y, a world
    // rotation of 90 about Y is stored as no local rotation.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q).Normalized();
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkChanged();
}

// The world matrix's 3x3 part, un-rotated by the world rotation; its diagonal is the scale.
Vector3 Transform::WorldScale() const {
    Matrix4x4 m = LocalToWorldMatrix();
    Matrix4x4 r = Matrix4x4::TRS(Vector3::zero, Quaternion::Inverse(Rotation()), Vector3::one);
    Matrix4x4 s = r * m;
    return {s(0, 0), s(1, 1), s(2, 2)};
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    // Relies on MarkChanged having cleared the flag after a change here or in an ancestor; nothing
    // is compared at this point.
    if (!matrixKept_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        worldMatrix_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
        matrixKept_ = true;
    }
    return worldMatrix_;
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    // The order of the product picks the axes: a turn on the right acts about the object's own
    // axes, one on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    World& world = World::Require("Transform::SetParent");
    // Setting the same parent again changes nothing, not even the sibling order.
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(this)))
        throw lang::InvalidOperationException(
            "Transform::SetParent: a transform cannot be put under itself or one of its children.");
    GameObject& object = *gameObject_;
    Vector3 position, scale;
    Quaternion rotation;
    // The world values must be read before parent_ changes, since they are derived through the old
    // parent.
    if (worldPositionStays) {
        position = Position();
        rotation = Rotation();
        scale = LossyScale();
    }
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        world.RemoveRoot(object);
    }
    parent_ = parent;
    MarkChanged();  // what was kept of the world values belongs to the old parent
    if (parent) {
        parent->children_.push_back(this);
        SceneData* scene = parent->gameObject_->scene_;
        // A child is in its parent's scene, so the whole hierarchy moves along when the new parent
        // is in another one.
        if (scene != object.scene_) world.SetSceneOfHierarchy(object, scene);
    } else {
        // Detaching keeps the object in its current scene, as the last root.
        world.InsertRoot(object, object.scene_, object.scene_->roots.size());
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::one;
        auto divide = [](float world, float above, float keep) {
            // World scale 6 under a parent scale of 2 gives local 3. A parent scale of about zero
            // cannot be divided by, so the old local value stays.
            return std::fabs(above) > 1e-12f ? world / above : keep;
        };
        localScale_ = {divide(scale.x, parentScale.x, localScale_.x),
                       divide(scale.y, parentScale.y, localScale_.y),
                       divide(scale.z, parentScale.z, localScale_.z)};
    }
    // localScale_ was written directly above, so the kept matrices of the subtree have to be
    // dropped again.
    MarkChanged();
    world.RefreshActivation(object);
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// The walk starts at this transform, so it counts as a child of itself; a null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        throw lang::ArgumentOutOfRangeException("index", "Transform::GetChild: the index is out of range.");
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& list = parent_->children_;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    auto& roots = gameObject_->scene_->roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject_) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto place = [index](auto& list, auto* item) {
        // Removed before clamping, so the index counts the list without the item: in A, B, C,
        // moving A to 5 clamps to 2 and gives B, C, A.
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
        size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
    };
    if (parent_)
        place(parent_->children_, this);
    else
        place(gameObject_->scene_->roots, gameObject_);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    size_t start = 0;
    while (t && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        start = end + 1;
        // Empty parts are skipped, so "Arm//Hand" and "Arm/Hand/" both find Hand. A path with no
        // names at all ends on this transform and returns null.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : t->children_)
            if (child->gameObject_->Name() == part) {
                // The first child of that name is taken for good; a later sibling with the same
                // name is not tried if the rest of the path fails.
                next = child;
                break;
            }
        t = next;
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

void Transform::MarkChanged(bool shape) {
    hasChanged_ = true;
    ++changeStamp_;
    if (shape) ++shapeStamp_;
    matrixKept_ = rotationKept_ = false;
    // The whole subtree is visited each time, because descendants keep world values built from
    // this one.
    for (Transform* child : children_) child->MarkChanged(shape);
}

void DescribeType(lang::TypeBuilder<Transform>& t) {
    t.Named("Engine.Transform").Base<Component>();
}

}  // namespace engine
