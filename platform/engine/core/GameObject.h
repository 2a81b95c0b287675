#pragma once
// An object in a scene: a name, a Transform (always its first component), more components, an active
// switch, a layer and a tag. Create with GameObject::Create; the engine owns it. Main thread only.
//
// Component lookups take any class or interface T (matched with dynamic_cast). "Hierarchy order" is
// depth first: the object itself, then each child in sibling order with its own children before the next.
// Without includeInactive, lookups skip objects that are not active in the hierarchy.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace engine {

class Scene;
class Transform;
struct SceneData;

namespace detail {
using ComponentMatch = bool (*)(const Component*);
template <class T>
bool IsA(const Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
}
/// Every matching component of the loaded scenes in scene, root and hierarchy order.
void FindSceneComponents(ComponentMatch match, bool includeInactive, bool firstOnly,
                         std::vector<Component*>& out);
/// A component that is some T, and itself as that T (type-erased; see GameObject::ComponentsOfType).
struct TypedComponent {
    Component* component;
    void* typed;
};
/// One address per type, to tell cached lists apart.
template <class T>
inline constexpr char kTypeKey = 0;
}  // namespace detail

class GameObject final : public Object {
  public:
    /// A new active object at the root of the active scene, with a Transform at the origin.
    static GameObject* Create(std::string name = "New Game Object");

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    Transform* GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs Awake / OnEnable / OnDisable of the affected components (this object and its children) before
    /// returning. Deactivating stops every routine of its behaviours and its children's.
    void SetActive(bool active);

    /// 0..31; throws ArgumentOutOfRangeException otherwise.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    /// Goes up with every change of any object's layer (engine modules skip looking otherwise).
    static uint64_t LayerChanges();
    /// "Untagged" unless set.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// The scene it belongs to (the persistent scene after DontDestroyOnLoad).
    Scene GetScene() const;

    /// Constructs T(args...) and attaches it. If the object is active, Awake and OnEnable run before this
    /// returns (after the build, while a scene is being built). Throws InvalidOperationException while the
    /// object is being destroyed.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>,
                      "AddComponent<T>: T must derive from engine::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AddComponent(std::unique_ptr<Component>(std::move(owned)));
        return raw;
    }
    /// Attaches a component made elsewhere (a factory by type name). Returns it.
    Component* AddComponent(std::unique_ptr<Component> component);

    /// The first component of type T on this object, or null.
    template <class T>
    T* GetComponent() const {
        return dynamic_cast<T*>(FindComponent(&detail::IsA<T>));
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return Cast<T>(FindComponents(&detail::IsA<T>));
    }
    /// The components that are T, in component order, each with its T* in `typed`: the list is kept until a
    /// component is added to the object or removed, so asking again each frame costs no search. The span
    /// is good until then; copy it before calling code that may add or remove components.
    template <class T>
    std::span<const detail::TypedComponent> ComponentsOfType() const {
        return TypedComponents(&detail::kTypeKey<T>,
                               [](Component* c) -> void* { return dynamic_cast<T*>(c); });
    }
    /// This object or a descendant, in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindFirstInChildren(&detail::IsA<T>, includeInactive));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Cast<T>(FindAllInChildren(&detail::IsA<T>, includeInactive));
    }
    /// This object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindFirstInParents(&detail::IsA<T>, includeInactive));
    }
    /// This object's, then each ancestor's, nearest first.
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        return Cast<T>(FindAllInParents(&detail::IsA<T>, includeInactive));
    }
    /// Every component, the Transform first.
    std::vector<Component*> GetAllComponents() const;

    /// An active object by name, or by path ("Canvas/Panel/Button"; a leading "/" requires a root), in
    /// any loaded scene; null when there is none.
    static GameObject* Find(std::string_view nameOrPath);
    /// The first active object with the tag, or null.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);

    Component* FindComponent(detail::ComponentMatch match) const;
    std::vector<Component*> FindComponents(detail::ComponentMatch match) const;
    Component* FindFirstInChildren(detail::ComponentMatch match, bool includeInactive) const;
    std::vector<Component*> FindAllInChildren(detail::ComponentMatch match, bool includeInactive) const;
    Component* FindFirstInParents(detail::ComponentMatch match, bool includeInactive) const;
    std::vector<Component*> FindAllInParents(detail::ComponentMatch match, bool includeInactive) const;
    template <class T>
    static std::vector<T*> Cast(const std::vector<Component*>& found) {
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
        return out;
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  ///< set when attached to a scene
    bool destroying_ = false;
    bool destroyed_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    uint32_t componentsVersion_ = 0;  ///< goes up when a component is added or removed
    struct TypedList {
        const void* key;
        uint32_t version;
        std::vector<detail::TypedComponent> list;
    };
    mutable std::vector<TypedList> typedLists_;
    std::span<const detail::TypedComponent> TypedComponents(const void* key, void* (*cast)(Component*)) const;
    SceneData* scene_ = nullptr;
    size_t registryIndex_ = 0;  ///< place in the engine's list of objects
};

/// "Engine.GameObject" in the type registry.
void DescribeType(lang::TypeBuilder<GameObject>& t);

// ---- Component shortcuts ------------------------------------------------------------------------

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

// ---- Object searches ----------------------------------------------------------------------------

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    std::vector<Component*> found;
    detail::FindSceneComponents(&detail::IsA<T>, includeInactive, true, found);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<Component*> found;
    detail::FindSceneComponents(&detail::IsA<T>, includeInactive, false, found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

}  // namespace engine
