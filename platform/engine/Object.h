#pragma once
// The base of every engine object (game objects and their components). Objects are created through
// their owners (GameObject::Create, GameObject::AddComponent) and owned by the engine; code keeps
// engine::Ref<T> handles, never raw pointers, across frames: a Ref reads as null once its object is
// destroyed. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace engine {

class Object;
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

    /// The first component of type T (class or interface) on an active object of any loaded scene,
    /// searched scene by scene, root by root, depth first; or null.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    Object();

private:
    friend class World;
    template <class T>
    friend class Ref;

    std::shared_ptr<detail::ObjectLife> life_;
    int instanceId_;
    HideFlags hideFlags_ = HideFlags::None;
    bool destroyPending_ = false;
};

/// "Engine.Object", for the type registry.
void DescribeType(lang::TypeBuilder<Object>& t);

}  // namespace engine
