#pragma once
// A fluent descriptor for services that are engine objects: a component or game object copied from a
// template (or from a live object), or an asset loaded from the resources. Its built-in factory loads the
// object from a resource path or takes the given reference and, by default, hands out a fresh copy:
//
//     host::CreateComponentService<Hud>(container).SetPathToResource("UI/Hud").BindTo<IHud>().AsSingleton();
//     host::CreateComponentService<Settings>(container).SetPathToResource("Settings")
//         .SetInstantiateOnDemand(false).BindTo<ISettings>().AsSingleton();
//
// What T may be, and what the factory does with it:
//   - a component class or engine::GameObject: the reference is a live object (read through a weak handle,
//     so a destroyed one counts as unset); a path names a template (docs/ASSETS.md). A copy is
//     Object::Instantiate of the live object or of the template, at the root of the active scene; for a
//     component the result is the copy root's component of type T. A template is data, not a live object,
//     so with copying switched off a path alone gives no service (null).
//   - an asset class (engine::Asset and below): the reference is the shared asset; a path loads it with
//     Resources::Load<T>. The engine copies only scene objects, so an asset is handed out itself: register it
//     with SetInstantiateOnDemand(false) (or a ready instance with SetUseInstance).
//
// Services that are scene objects stay owned by the engine: the container holds a non-owning view of them
// (host/SceneObjectView.h), and once the object is destroyed the service resolves to null; a singleton
// that must outlive scene loads is DontDestroyOnLoad. Main thread only: the factory runs where the service
// is resolved.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "host/FluentDescriptorBase.h"
#include "host/SceneObjectView.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/lang/Exceptions.h"

namespace host {

/// Scene objects (components, game objects) and assets.
template <class T>
concept EngineObjectType = std::is_base_of_v<engine::Component, T> || std::is_same_v<T, engine::GameObject> ||
    std::is_base_of_v<engine::Asset, T>;

template <EngineObjectType T>
class ComponentFluentDescriptor final : public FluentGeneral<ComponentFluentDescriptor<T>> {
  public:
    static constexpr bool IsSceneObject = !std::is_base_of_v<engine::Asset, T>;
    /// How an object of T is given: a live scene object, or a shared asset.
    using Reference = std::conditional_t<IsSceneObject, T*, std::shared_ptr<T>>;

    /// Lifetime Singleton, copying on, and the built-in factory as implementation factory.
    explicit ComponentFluentDescriptor(IServiceContainer& container);

    /// The resource path to load from when no (live) reference is set.
    ComponentFluentDescriptor& SetPathToResource(std::string pathToResource);
    /// The object to copy or hand out.
    ComponentFluentDescriptor& SetReferenceToResource(Reference referenceToResource);
    /// Keep what the path loaded for later calls (default false: every call loads again).
    ComponentFluentDescriptor& SetKeepReferenceToResource(bool keepReference);
    /// Hand out a new copy (default true) or the object itself.
    ComponentFluentDescriptor& SetInstantiateOnDemand(bool instantiateOnBuild);
    /// Drops the factory, so that the instance given to SetImplementationInstance is the service.
    ComponentFluentDescriptor& SetUseInstance();
    /// The ready object; an instance is the service even while the factory is still set.
    ComponentFluentDescriptor& SetImplementationInstance(Reference implementationInstance);

    /// A missing implementation type becomes T. Throws NotSupportedException for an asset type whose factory
    /// would copy (see the top of this file).
    void Build() override;

  private:
    using Stored = std::conditional_t<IsSceneObject, engine::Ref<T>, std::shared_ptr<T>>;

    /// What the factory reads; shared with the registered factory, which outlives this descriptor.
    struct State {
        std::string path;
        Stored reference;
        std::shared_ptr<engine::Template>
            keptTemplate;  ///< scene objects: the template a path loaded, when kept
        bool shouldKeepReference = false;
        bool shouldInstantiate = true;
    };

    static lang::ObjectPtr Create(State& state);
    static lang::ObjectPtr CreateSceneObject(State& state);
    static lang::ObjectPtr CreateAsset(State& state);
    static lang::ObjectPtr ViewOf(T* object);
    [[noreturn]] static void ThrowAssetCopy();

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// ---- Bodies
// ------------------------------------------------------------------------------------------------

template <EngineObjectType T>
ComponentFluentDescriptor<T>::ComponentFluentDescriptor(IServiceContainer& container)
    : FluentGeneral<ComponentFluentDescriptor<T>>(container) {
    this->implementationFactory_ =
        ServiceFactory([state = state_](IServiceProvider&) { return Create(*state); });
}

template <EngineObjectType T>
ComponentFluentDescriptor<T>& ComponentFluentDescriptor<T>::SetPathToResource(std::string pathToResource) {
    state_->path = std::move(pathToResource);
    return *this;
}

template <EngineObjectType T>
ComponentFluentDescriptor<T>& ComponentFluentDescriptor<T>::SetReferenceToResource(
    Reference referenceToResource) {
    state_->reference = Stored(std::move(referenceToResource));
    return *this;
}

template <EngineObjectType T>
ComponentFluentDescriptor<T>& ComponentFluentDescriptor<T>::SetKeepReferenceToResource(bool keepReference) {
    state_->shouldKeepReference = keepReference;
    return *this;
}

template <EngineObjectType T>
ComponentFluentDescriptor<T>& ComponentFluentDescriptor<T>::SetInstantiateOnDemand(bool instantiateOnBuild) {
    state_->shouldInstantiate = instantiateOnBuild;
    return *this;
}

template <EngineObjectType T>
ComponentFluentDescriptor<T>& ComponentFluentDescriptor<T>::SetUseInstance() {
    this->implementationFactory_ = nullptr;
    return *this;
}

template <EngineObjectType T>
ComponentFluentDescriptor<T>& ComponentFluentDescriptor<T>::SetImplementationInstance(
    Reference implementationInstance) {
    if constexpr (IsSceneObject)
        this->implementationInstance_ = ViewOf(implementationInstance);
    else
        this->implementationInstance_ = lang::ObjectPtr(std::move(implementationInstance));
    return *this;
}

template <EngineObjectType T>
void ComponentFluentDescriptor<T>::Build() {
    if (!this->implementationType_) this->implementationType_ = &lang::TypeOf<T>();
    if constexpr (!IsSceneObject)
        if (this->implementationFactory_ && !this->implementationInstance_ && state_->shouldInstantiate)
            ThrowAssetCopy();
}

template <EngineObjectType T>
lang::ObjectPtr ComponentFluentDescriptor<T>::Create(State& state) {
    if constexpr (IsSceneObject)
        return CreateSceneObject(state);
    else
        return CreateAsset(state);
}

template <EngineObjectType T>
lang::ObjectPtr ComponentFluentDescriptor<T>::CreateSceneObject(State& state) {
    if constexpr (IsSceneObject) {
        if (T* live = state.reference.Get()) {
            if (!state.shouldInstantiate) return ViewOf(live);
            T* copy = engine::Object::Instantiate(live);
            if (!copy)
                throw lang::InvalidOperationException("Unable to instantiate a copy of '" + live->Name() +
                                                      "' for a service of type '" +
                                                      lang::TypeOf<T>().DisplayName() + "'.");
            return ViewOf(copy);
        }
        std::shared_ptr<engine::Template> source = state.keptTemplate;
        if (!source && !state.path.empty()) {
            source = engine::Resources::Load<engine::Template>(state.path);
            if (state.shouldKeepReference) state.keptTemplate = source;
        }
        if (!state.shouldInstantiate) return {};
        // A path that holds no template leaves nothing to copy: the engine refuses the null original.
        engine::GameObject* root = engine::Object::Instantiate(source.get());
        if (!root)
            throw lang::InvalidOperationException("Unable to instantiate the template '" + state.path +
                                                  "' for a service of type '" +
                                                  lang::TypeOf<T>().DisplayName() + "'.");
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return ViewOf(root);
        } else {
            T* component = root->GetComponent<T>();
            if (!component) {
                engine::Object::DestroyImmediate(root);
                throw lang::InvalidCastException("The template '" + state.path +
                                                 "' has no component of type '" +
                                                 lang::TypeOf<T>().DisplayName() + "' on its root.");
            }
            return ViewOf(component);
        }
    } else {
        return {};
    }
}

template <EngineObjectType T>
lang::ObjectPtr ComponentFluentDescriptor<T>::CreateAsset(State& state) {
    if constexpr (!IsSceneObject) {
        std::shared_ptr<T> asset = state.reference;
        if (!asset && !state.path.empty()) {
            asset = engine::Resources::Load<T>(state.path);
            if (state.shouldKeepReference) state.reference = asset;
        }
        if (state.shouldInstantiate) ThrowAssetCopy();
        return asset ? lang::ObjectPtr(std::move(asset)) : lang::ObjectPtr();
    } else {
        return {};
    }
}

template <EngineObjectType T>
lang::ObjectPtr ComponentFluentDescriptor<T>::ViewOf(T* object) {
    if (!object) return {};
    return MakeSceneObjectView(*object, static_cast<void*>(object), lang::TypeOf<T>());
}

template <EngineObjectType T>
void ComponentFluentDescriptor<T>::ThrowAssetCopy() {
    throw lang::NotSupportedException("The engine copies only scene objects: a service of asset type '" +
                                      lang::TypeOf<T>().DisplayName() +
                                      "' is handed out itself. Call SetInstantiateOnDemand(false).");
}

}  // namespace host
