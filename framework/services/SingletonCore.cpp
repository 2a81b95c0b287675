/*
 * Finds or makes the one root object shared by the auto-created singletons of every type, and
 * keeps a reference to its transform.
 */
#include "framework/services/SingletonCore.h"

#include <string>

namespace framework {
namespace {

engine::Ref<engine::Transform>& CachedRoot() {
    static engine::Ref<engine::Transform> root;
    return root;
}

void ResetRoot() {
    CachedRoot().Reset();
}

}  // namespace

engine::Transform* AutocreateSingletonRoot() {
    engine::Ref<engine::Transform>& root = CachedRoot();
    if (engine::Transform* live = root.Get()) return live;
    StaticState::Register(&ResetRoot);
    // Reached only when no live root is cached; looking by name first lets an existing root be
    // reused instead of doubled.
    engine::GameObject* object = engine::GameObject::Find(std::string(AutocreateRootName));
    if (!object) {
        object = engine::GameObject::Create(std::string(AutocreateRootName));
        engine::Object::DontDestroyOnLoad(object);
    }
    root = object->GetTransform();
    return root.Get();
}

}  // namespace framework
