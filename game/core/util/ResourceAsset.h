#pragma once
// Lazy holders of resources, kept in static fields of the classes that use them with a fixed resource path:
//
//     static game::ResourceAsset<Arsenal> asset{"Game/Arsenal"};        // a balance asset, loaded once
//     static game::ResourceInstance<UIMenu> menu{"Game/GUI/MenuPlayer"};  // the one live copy of a template
//
// ResourceAsset loads on the first Value and keeps what it loaded; a missing resource is not kept, so the
// next Value tries again. ResourceInstance also makes the one live copy of the template at the scene root
// and makes a new one when that copy was destroyed. Nothing is logged here: the resources log bad data
// themselves, and a missing resource is the caller's to handle (it gets null). Main thread only.
//
// Reset drops the cached asset (and forgets the copy, which stays in the scene); the owning classes call
// it from their framework::StaticState reset so each test starts as a new process would.

#include <memory>
#include <string>
#include <utility>

#include "framework/util/CustomDebug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"

namespace game {

template <class T>
class ResourceAsset {
  public:
    explicit ResourceAsset(std::string path) : path(std::move(path)) {}
    virtual ~ResourceAsset() = default;

    /// The resource, loaded now when it is not yet; null when there is none of type T at the path.
    std::shared_ptr<T> Value() {
        if (!asset) asset = engine::Resources::Load<T>(path);
        return asset;
    }
    /// Loads through an asynchronous request whose result is read at once, which finishes the load within
    /// the call (start-up uses it to load the large templates early). Needs a running engine.
    void LoadValueAsync() { asset = engine::Resources::LoadAsync<T>(path)->template GetAsset<T>(); }

    void Reset() { asset.reset(); }

    const std::string path;
    std::shared_ptr<T> asset;
};

/// T is the component the template's root carries.
template <class T>
class ResourceInstance : public ResourceAsset<engine::Template> {
  public:
    explicit ResourceInstance(std::string path) : ResourceAsset<engine::Template>(std::move(path)) {}

    /// The component T of the live copy, made now when there is none; null without a template or when the
    /// copy's root has no T.
    T* Instance() {
        Instantiate();
        engine::GameObject* live = instance.Get();
        return live ? live->GetComponent<T>() : nullptr;
    }
    /// Makes the live copy at the scene root unless one lives.
    void Instantiate() {
        if (instance) return;
        std::shared_ptr<engine::Template> original = Value();
        if (original) instance = engine::Object::Instantiate(original.get());
    }

    void Reset() {
        ResourceAsset<engine::Template>::Reset();
        instance.Reset();
    }

    engine::Ref<engine::GameObject> instance;
};

/// The designer asset `asset` holds or, when it is missing or unreadable, an object with T's built-in values,
/// kept in `defaults`; the first miss is logged. The balance facades read through it, so a failed load plays
/// on with the defaults instead of failing every call.
template <class T>
T& ValueOrDefaults(ResourceAsset<T>& asset, std::shared_ptr<T>& defaults) {
    if (std::shared_ptr<T> value = asset.Value()) return *value;
    if (!defaults) {
        framework::CustomDebug::LogError("The designer asset " + asset.path +
                                         " is missing or unreadable; using the built-in values");
        defaults = std::make_shared<T>();
    }
    return *defaults;
}

}  // namespace game
