/*
 * Puts transforms into a known state: reset in local or world space, given a world scale, or
 * stretched over the parent. GlobalReset gets its scale through SetGlobalScale, which works out
 * the local scale that yields it.
 */
#include "framework/util/SceneClassesExtension.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/ui/RectTransform.h"

namespace framework {

using engine::Mathf;
using engine::Vector3;

void SceneClassesExtension::LocalReset(engine::Transform& transform, float z) {
    transform.SetLocalPosition(Vector3(0.0f, 0.0f, z));
    transform.SetLocalRotation(engine::Quaternion::identity);
    transform.SetLocalScale(Vector3::one);
}

void SceneClassesExtension::GlobalReset(engine::Transform& transform, float z) {
    transform.SetPosition(Vector3(0.0f, 0.0f, z));
    transform.SetRotation(engine::Quaternion::identity);
    SetGlobalScale(transform, Vector3::one);
}

void SceneClassesExtension::SetGlobalScale(engine::Transform& transform, const Vector3& scale) {
    // With local scale 1 the world scale read next is the parents' share alone; under a parent of
    // scale 2, asking for 1 sets 0.5.
    transform.SetLocalScale(Vector3::one);
    Vector3 world = transform.LossyScale();
    // Keeps the divisions below from dividing by zero.
    auto nonZero = [](float w) { return Mathf::Approximately(w, 0.0f) ? Mathf::Epsilon : w; };
    world = Vector3(nonZero(world.x), nonZero(world.y), nonZero(world.z));
    transform.SetLocalScale(Vector3(scale.x / world.x, scale.y / world.y, scale.z / world.z));
}

void SceneClassesExtension::FillParent(engine::Transform& transform) {
    auto* rect = transform.GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    transform.SetLocalScale(engine::Vector3::one);
}

}  // namespace framework
