/*
 * Changes one coordinate of a transform's position by reading the whole vector, replacing the
 * chosen component and writing it back; the public setters only choose the axis and local or world
 * space. Also builds a transform's path from its chain of parents.
 */
#include "framework/util/TransformExtension.h"

#include <vector>

namespace framework {

using engine::Transform;
using engine::Vector3;

namespace {

// `axis` is a pointer to member, so one helper serves x, y and z; `v` is a copy and the caller's
// vector stays as it was.
Vector3 WithComponent(Vector3 v, float Vector3::*axis, float value) {
    v.*axis = value;
    return v;
}

void SetLocal(Transform& t, float Vector3::*axis, float value) {
    t.SetLocalPosition(WithComponent(t.LocalPosition(), axis, value));
}

void SetGlobal(Transform& t, float Vector3::*axis, float value) {
    t.SetPosition(WithComponent(t.Position(), axis, value));
}

}  // namespace

void TransformExtension::SetLocalPositionX(Transform& t, float value) {
    SetLocal(t, &Vector3::x, value);
}
void TransformExtension::SetLocalPositionY(Transform& t, float value) {
    SetLocal(t, &Vector3::y, value);
}
void TransformExtension::SetLocalPositionZ(Transform& t, float value) {
    SetLocal(t, &Vector3::z, value);
}
void TransformExtension::SetGlobalPositionX(Transform& t, float value) {
    SetGlobal(t, &Vector3::x, value);
}
void TransformExtension::SetGlobalPositionY(Transform& t, float value) {
    SetGlobal(t, &Vector3::y, value);
}
void TransformExtension::SetGlobalPositionZ(Transform& t, float value) {
    SetGlobal(t, &Vector3::z, value);
}

std::string TransformExtension::FullTransformName(const Transform* t) {
    std::vector<const Transform*> chain;
    // Parents are reached from the leaf upwards, so the chain is collected first and then read
    // backwards to put the root in front.
    for (; t; t = t->Parent()) chain.push_back(t);
    std::string name;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) name += "/" + (*it)->Name();
    return name;
}

}  // namespace framework
