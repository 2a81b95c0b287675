/*
 * Applies layers and sorting to a whole object tree, and draws such a tree's meshes at another
 * pose without moving it. The setters recurse over the children. Render gathers the mesh filters,
 * works out a matrix for each and queues the meshes through ImmediateMeshes, so it has to be
 * called again for each frame that should show them.
 */
#include "framework/util/SceneObjectExtension.h"

#include <memory>

#include "framework/util/ImmediateMeshes.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/ui/Canvas.h"

namespace framework {

void SceneObjectExtension::SetLayerRecursively(engine::GameObject* go, int newLayer) {
    if (!go) return;
    go->SetLayer(newLayer);
    for (engine::Transform* child : go->GetTransform()->Children())
        SetLayerRecursively(child->GetGameObject(), newLayer);
}

void SceneObjectExtension::SetSortingLayerRecursively(engine::GameObject* go, int newLayerId,
                                                      std::optional<int> newOrder) {
    if (!go) return;
    for (engine::Renderer* renderer : go->GetComponents<engine::Renderer>()) {
        renderer->SetSortingLayerId(newLayerId);
        // Without newOrder each renderer keeps its own order and only the layer changes.
        if (newOrder) renderer->SetSortingOrder(*newOrder);
    }
    for (engine::Canvas* canvas : go->GetComponents<engine::Canvas>()) {
        canvas->SetSortingLayerId(newLayerId);
        if (newOrder) canvas->SetSortingOrder(*newOrder);
    }
    for (engine::Transform* child : go->GetTransform()->Children())
        SetSortingLayerRecursively(child->GetGameObject(), newLayerId, newOrder);
}

// Returns a reference to the one process-wide value, so callers set or clear the override through
// it; an empty optional leaves shaders as they are.
std::optional<std::string>& SceneObjectExtension::ReplaceShader() {
    static std::optional<std::string> shader;
    return shader;
}

void SceneObjectExtension::Render(engine::GameObject* go, const engine::Vector3& position,
                                  const engine::Quaternion& rotation) {
    Render(go, position, rotation, engine::Vector3::one);
}

void SceneObjectExtension::Render(engine::GameObject* go, const engine::Vector3& position,
                                  const engine::Quaternion& rotation, const engine::Vector3& scale) {
    if (!go) return;
    static std::vector<engine::MeshFilter*> filters;  // reused: Render may run every frame
    filters.clear();
    FindComponentsInChildren(go, filters);
    const engine::Vector3 origin = go->GetTransform()->Position();
    for (engine::MeshFilter* filter : filters) {
        auto* renderer = filter->GetComponent<engine::MeshRenderer>();
        const std::shared_ptr<engine::Mesh>& mesh = filter->GetSharedMesh();
        if (!renderer || !mesh) continue;
        std::shared_ptr<const engine::Material> material = renderer->GetSharedMaterial();
        if (!material) continue;
        if (const auto& shader = ReplaceShader()) {
            // A copy, because changing the shared material would affect its other users.
            auto replaced = std::make_shared<engine::Material>(*material);
            replaced->shader = *shader;
            material = std::move(replaced);
        }
        const engine::Transform& t = *filter->GetTransform();
        const engine::Vector3 lossy = t.LossyScale();
        // The filter's offset from the root is added to the new position: root at x = 10, part at
        // 12 and position 5 draw the part at 7. Rotation and scale act on each mesh itself, not on
        // that offset.
        const engine::Matrix4x4 matrix =
            engine::Matrix4x4::TRS(position + (t.Position() - origin), rotation * t.Rotation(),
                                   {scale.x * lossy.x, scale.y * lossy.y, scale.z * lossy.z});
        ImmediateMeshes::Get().Draw(*mesh, matrix, std::move(material));
    }
    // Keeps the capacity but no pointers to filters that may be destroyed before the next call.
    filters.clear();
}

}  // namespace framework
