#pragma once
// Component searches through an object's hierarchy, recursive layer and sorting-layer setting, and drawing an
// object's meshes once at another pose. `go` may be null (callers
// pass ref.Get(), which is null once the object is destroyed); a null object finds nothing. "Depth first"
// is the object itself, then each child in sibling order with its own children before the next.
// Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lang/Exceptions.h"

namespace framework {

class SceneObjectExtension {
  public:
    /// `go`'s own first T, else the first in its descendants, depth first; inactive objects included.
    template <class T>
    static T* FindComponentInChildren(engine::GameObject* go) {
        return go ? go->GetComponentInChildren<T>(true) : nullptr;
    }
    /// Appends the first T of `go` and of every descendant that has one, depth first, inactive included.
    template <class T>
    static void FindComponentsInChildren(engine::GameObject* go, std::vector<T*>& list);
    /// The first T walking from `go` itself up to the root, inactive objects included.
    template <class T>
    static T* FindComponentInParent(engine::GameObject* go) {
        return go ? go->GetComponentInParent<T>(true) : nullptr;
    }
    /// The first T of an ancestor that is active in the hierarchy, from the parent up; never `go`'s own.
    template <class T>
    static T* GetComponentOnlyInParent(engine::GameObject* go);
    /// The engine's own children search (active objects only, `go` included); true when found.
    template <class T>
    static bool TryGetComponentInChildren(engine::GameObject* go, T*& component) {
        component = go ? go->GetComponentInChildren<T>(false) : nullptr;
        return component != nullptr;
    }
    /// `component` when it names a live component; else `go`'s T, added when it has none, stored in
    /// `component` and returned. A null `go` (with no live component) throws lang::ArgumentNullException.
    template <class T>
    static T* GetRequiredComponent(engine::GameObject* go, engine::Ref<T>& component);

    /// Sets the layer (0..31) of `go` and every descendant.
    static void SetLayerRecursively(engine::GameObject* go, int newLayer);
    /// On `go` and every descendant, each renderer and canvas gets the sorting layer `newLayerId` and, when
    /// given, the sorting order `newOrder`. Nothing for a null `go`.
    static void SetSortingLayerRecursively(engine::GameObject* go, int newLayerId,
                                           std::optional<int> newOrder = std::nullopt);

    /// Render(go, position, rotation, scale) with scale (1, 1, 1).
    static void Render(engine::GameObject* go, const engine::Vector3& position,
                       const engine::Quaternion& rotation);
    /// Draws `go`'s meshes once, at a pose of their own, into the frame being made (ImmediateMeshes): for
    /// every mesh filter of `go` and its descendants (inactive ones included) with a renderer on its object,
    /// the shared mesh with the renderer's material, at position + (its world position - `go`'s), rotation ×
    /// its world rotation and scale × its world scale per axis. The objects themselves are not moved. While
    /// a replacement shader is set (ReplaceShader), the draws use it. Nothing for a null `go`.
    static void Render(engine::GameObject* go, const engine::Vector3& position,
                       const engine::Quaternion& rotation, const engine::Vector3& scale);
    /// The shader Render draws with instead of the materials' own; empty (the default) for theirs.
    static std::optional<std::string>& ReplaceShader();

    /// A new list, always empty: which objects it should admit was never settled, and the running program
    /// admits none.
    template <class T>
    static std::vector<T*> GetAllObjectsInScene() {
        return {};
    }
    static std::vector<engine::Object*> GetAllObjectsInScene(const lang::Type& type) {
        (void)type;
        return {};
    }

  private:
    template <class T>
    static void CollectFirst(engine::GameObject& go, std::vector<T*>& list);
};

template <class T>
void SceneObjectExtension::FindComponentsInChildren(engine::GameObject* go, std::vector<T*>& list) {
    if (go) CollectFirst(*go, list);
}

template <class T>
void SceneObjectExtension::CollectFirst(engine::GameObject& go, std::vector<T*>& list) {
    if (T* own = go.GetComponent<T>()) list.push_back(own);
    for (engine::Transform* child : go.GetTransform()->Children())
        CollectFirst(*child->GetGameObject(), list);
}

template <class T>
T* SceneObjectExtension::GetComponentOnlyInParent(engine::GameObject* go) {
    if (!go) return nullptr;
    for (engine::Transform* t = go->GetTransform()->Parent(); t; t = t->Parent()) {
        engine::GameObject* ancestor = t->GetGameObject();
        if (!ancestor->ActiveInHierarchy()) continue;
        if (T* found = ancestor->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObjectExtension::GetRequiredComponent(engine::GameObject* go, engine::Ref<T>& component) {
    if (T* existing = component.Get()) return existing;
    if (!go) throw lang::ArgumentNullException("go");
    T* found = go->GetComponent<T>();
    if (!found) found = go->AddComponent<T>();
    component = found;
    return found;
}

}  // namespace framework
