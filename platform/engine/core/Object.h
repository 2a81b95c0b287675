#pragma once
// The base of every engine object (game objects and their components). Objects are created through
// their owners (GameObject::Create, GameObject::AddComponent) and owned by the engine; code keeps
// engine::Ref<T> handles, never raw pointers, across frames: a Ref reads as null once its object is
// destroyed. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace lang {
template <class T>
class TypeBuilder;
}

namespace engine {

class Object;
class Component;
class GameObject;
class Template;
class Transform;
struct Quaternion;
struct Vector3;
template <class T>
class Ref;

/// Editor-style marks. The engine stores them; nothing but tools reads them.
enum class HideFlags : uint32_t {
    None = 0,
    HideInHierarchy = 1,  ///< not listed in hierarchy views
    HideInInspector = 2,  ///< its fields are not shown
    DontSave = 4,         ///< never written with a scene
    NotEditable = 8,      ///< shown read-only
    HideAndDontSave = HideInHierarchy | DontSave | NotEditable,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

namespace detail {
/// Shared by an object and its handles; `object` becomes null when the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
  public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the life of the process; never 0.
    int GetInstanceID() const { return instanceId_; }
    /// A component's name is its game object's name.
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    HideFlags GetHideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }
    /// True from Destroy (or DestroyImmediate) on; the object still exists until the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    /// Destroys a game object (with its children and components) or a component at the end of the
    /// current frame (the next frame's end when called between frames). Null and repeated calls do nothing.
    /// Until then the object exists but gets no per-frame callbacks and its routines do not resume.
    /// Throws InvalidOperationException for a Transform (destroy its game object instead).
    static void Destroy(Object* object);
    template <class T>
    static void Destroy(const Ref<T>& object);
    /// Destroys now: OnDisable and OnDestroy run before this returns and handles read null at once.
    static void DestroyImmediate(Object* object);
    /// Keeps a root game object (or a component's root object) alive across scene loads.
    /// Logs a warning and does nothing for an object that has a parent.
    static void DontDestroyOnLoad(Object* object);

    /// The first component of type T (class or interface) on an active object of the loaded scenes,
    /// searched scene by scene in load order (the persistent scene last), root by root, depth first; or null.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // ---- Copies (platform/engine/resources/Instantiate.cpp). Each builds a fresh tree inside an AwakeBatch:
    // fields are set and references resolved before Awake and OnEnable of its active components run, which
    // is before the call returns (or when an enclosing batch ends). The copy's root is named after the
    // original with "(Clone)" appended. On failure the cause is logged, nothing is left in the scene and the
    // result is null. A null original throws ArgumentNullException.

    /// A template's tree at the root of the active scene, placed as the template says.
    static GameObject* Instantiate(const Template* original);
    /// Under `parent` (null: the scene root), with the template's values as local placement.
    static GameObject* Instantiate(const Template* original, Transform* parent);
    /// At the scene root, at this world position and rotation.
    static GameObject* Instantiate(const Template* original, const Vector3& position,
                                   const Quaternion& rotation);
    /// A copy of a live object and its children, with their registered fields (see docs/ASSETS.md);
    /// references into the original's tree point into the copy, others keep their target. Without a parent
    /// the copy takes the original's world position and rotation; under a parent, its local values.
    static GameObject* Instantiate(const GameObject* original);
    static GameObject* Instantiate(const GameObject* original, Transform* parent);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                   const Quaternion& rotation);
    /// A copy of the component's game object; returns the copy's counterpart of the component.
    template <class T>
    requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T* original, Transform* parent = nullptr) {
        return dynamic_cast<T*>(InstantiateComponent(original, parent));
    }

  protected:
    Object();

  private:
    static Component* InstantiateComponent(const Component* original, Transform* parent);

    friend class World;
    template <class T>
    friend class Ref;

    std::shared_ptr<detail::ObjectLife> life_;
    int instanceId_;
    HideFlags hideFlags_ = HideFlags::None;
    bool destroyPending_ = false;
};

/// "Engine.Object" in the type registry.
void DescribeType(lang::TypeBuilder<Object>& t);

}  // namespace engine
