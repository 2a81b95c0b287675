#pragma once
// Scene-level helpers: the first component of a type in a given scene, copies of templates by resource path,
// safe destruction, and resetting, scaling and stretching transforms. Main thread only.

#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"

namespace framework {

class SceneClassesExtension {
  public:
    /// Null when the scene is not loaded. Else the first T on an active object of that scene, else the first
    /// T of the scene (inactive included), searched root by root, depth first; null when there is none.
    template <class T>
    static T* GetRootComponent(const engine::Scene& scene);

    /// A copy of the template at the resource path (docs/ASSETS.md) under `parent` (at the root of the active
    /// scene without one): the copy's root object, or for a component type the root's T. Null when there is
    /// no template there; a copy without a T on its root is destroyed again and gives null.
    template <class T>
    static T* Instantiate(const std::string& path, engine::Transform* parent = nullptr);

    /// Destroys the object at the end of the frame, as engine::Object::Destroy does; null does nothing.
    static void SafeDestroy(engine::Object* o) { engine::Object::Destroy(o); }

    /// Local position (0, 0, z), identity local rotation, local scale (1, 1, 1).
    static void LocalReset(engine::Transform& transform, float z = 0.0f);
    /// World position (0, 0, z), identity world rotation, world scale (1, 1, 1) (see SetGlobalScale).
    static void GlobalReset(engine::Transform& transform, float z = 0.0f);
    /// Sets the local scale so that the world scale becomes `scale` (exactly so unless a parent is rotated
    /// and scaled unevenly). A parent scale of (nearly) 0 on an axis is taken as the smallest float there.
    static void SetGlobalScale(engine::Transform& transform, const engine::Vector3& scale);
    /// Stretches a layout rectangle over its parent: anchors (0, 0) and (1, 1), both offsets (0, 0), local
    /// scale (1, 1, 1). A transform without a RectTransform is left alone.
    static void FillParent(engine::Transform& transform);
};

template <class T>
T* SceneClassesExtension::Instantiate(const std::string& path, engine::Transform* parent) {
    std::shared_ptr<engine::Template> source = engine::Resources::Load<engine::Template>(path);
    if (!source) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(source.get(), parent);
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return copy;
    } else {
        T* component = copy ? copy->GetComponent<T>() : nullptr;
        if (copy && !component) engine::Object::DestroyImmediate(copy);
        return component;
    }
}

template <class T>
T* SceneClassesExtension::GetRootComponent(const engine::Scene& scene) {
    if (!scene.IsLoaded()) return nullptr;
    for (T* found : engine::Object::FindObjectsOfType<T>(false)) {
        if (auto* component = dynamic_cast<engine::Component*>(found);
            component && component->GetGameObject()->GetScene() == scene)
            return found;
    }
    for (T* found : engine::Object::FindObjectsOfType<T>(true)) {
        if (auto* component = dynamic_cast<engine::Component*>(found);
            component && component->GetGameObject()->GetScene() == scene)
            return found;
    }
    return nullptr;
}

}  // namespace framework
