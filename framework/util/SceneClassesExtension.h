#pragma once
// Scene-level helpers: the first component of a type in a given scene, safe destruction, and resetting and
// scaling transforms. Main thread only.

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"

namespace framework {

class SceneClassesExtension {
  public:
    /// Null when the scene is not loaded. Else the first T on an active object of that scene, else the first
    /// T of the scene (inactive included), searched root by root, depth first; null when there is none.
    template <class T>
    static T* GetRootComponent(const engine::Scene& scene);

    /// Destroys the object at the end of the frame, as engine::Object::Destroy does; null does nothing.
    static void SafeDestroy(engine::Object* o) { engine::Object::Destroy(o); }

    /// Local position (0, 0, z), identity local rotation, local scale (1, 1, 1).
    static void LocalReset(engine::Transform& transform, float z = 0.0f);
    /// World position (0, 0, z), identity world rotation, world scale (1, 1, 1) (see SetGlobalScale).
    static void GlobalReset(engine::Transform& transform, float z = 0.0f);
    /// Sets the local scale so that the world scale becomes `scale` (exactly so unless a parent is rotated
    /// and scaled unevenly). A parent scale of (nearly) 0 on an axis is taken as the smallest float there.
    static void SetGlobalScale(engine::Transform& transform, const engine::Vector3& scale);
};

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
