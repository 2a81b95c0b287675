#pragma once
// Private to legacy_ui/gui: the mesh filter and renderer a generated mesh needs on its object, added when
// missing, the quads' mesh, and the shared key test of the quads.

#include <memory>

#include "framework/util/ColorExtension.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"

namespace legacy_ui::detail {

template <class T>
T* GetOrAdd(const engine::Component& owner) {
    if (T* part = owner.GetComponent<T>()) return part;
    engine::GameObject* object = owner.GetGameObject();
    return object ? object->AddComponent<T>() : nullptr;
}

/// The quad's own mesh, emptied for a rebuild: the one it keeps, else the filter's, else a new one named
/// after the object; the filter is given it.
inline engine::Mesh& ClearedQuadMesh(std::shared_ptr<engine::Mesh>& mesh, engine::MeshFilter* filter,
                                     const std::string& name) {
    if (!mesh && filter) mesh = filter->GetSharedMesh();
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>();
        mesh->SetName(name);
    }
    if (filter && filter->GetSharedMesh() != mesh) filter->SetSharedMesh(mesh);
    mesh->Clear();
    return *mesh;
}

/// Writes closer than this (squared) to the current value change nothing.
constexpr float kSameValue = 1e-10f;

inline float SquaredDistance(const engine::Color& x, const engine::Color& y) {
    return framework::ColorExtension::SquaredDistance(x, y);
}

inline float SquaredDistance(const engine::Vector2& x, const engine::Vector2& y) {
    return (x - y).SqrMagnitude();
}

/// Sets `field` to `value` unless that is no change; true when it changed.
template <class T>
bool ChangeTo(T& field, const T& value) {
    if (SquaredDistance(value, field) < kSameValue) return false;
    field = value;
    return true;
}

}  // namespace legacy_ui::detail
