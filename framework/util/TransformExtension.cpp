#include "framework/util/TransformExtension.h"

#include <vector>

namespace framework {

using engine::Transform;
using engine::Vector3;

void TransformExtension::SetLocalPositionX(Transform& t, float value) {
    Vector3 p = t.LocalPosition();
    p.x = value;
    t.SetLocalPosition(p);
}
void TransformExtension::SetLocalPositionY(Transform& t, float value) {
    Vector3 p = t.LocalPosition();
    p.y = value;
    t.SetLocalPosition(p);
}
void TransformExtension::SetLocalPositionZ(Transform& t, float value) {
    Vector3 p = t.LocalPosition();
    p.z = value;
    t.SetLocalPosition(p);
}
void TransformExtension::SetGlobalPositionX(Transform& t, float value) {
    Vector3 p = t.Position();
    p.x = value;
    t.SetPosition(p);
}
void TransformExtension::SetGlobalPositionY(Transform& t, float value) {
    Vector3 p = t.Position();
    p.y = value;
    t.SetPosition(p);
}
void TransformExtension::SetGlobalPositionZ(Transform& t, float value) {
    Vector3 p = t.Position();
    p.z = value;
    t.SetPosition(p);
}

std::string TransformExtension::FullTransformName(const Transform* t) {
    std::vector<const Transform*> chain;
    for (; t; t = t->Parent()) chain.push_back(t);
    std::string name;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) name += "/" + (*it)->Name();
    return name;
}

}  // namespace framework
