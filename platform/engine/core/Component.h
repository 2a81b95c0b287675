#pragma once
// The base of everything attached to a GameObject. Derive from Behaviour for an enabled switch,
// routines and calls by name; derive from Component for parts that are always on while their object is
// active (the engine's own parts do).
//
// Callbacks (override the ones you need; the engine calls them, see Engine.h for the order in a frame):
//   Awake        once, when the object is first active in the hierarchy (at once inside AddComponent or
//                SetActive, or after a whole scene is built)
//   OnEnable     each time it becomes active and enabled (right after Awake the first time)
//   Start        once, before its first FixedUpdate or Update
//   FixedUpdate  every fixed step;  Update every frame;  LateUpdate every frame after routines
//   OnDisable    each time it stops being active and enabled, and before OnDestroy
//   OnDestroy    once, when destroyed, if it was ever awake
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit   to active, enabled components
// An exception thrown by a callback is caught and logged with the component's type and object name;
// the frame goes on. Do not call the base Update, FixedUpdate or LateUpdate from an override: the base
// versions tell the engine that the component has none, so it stops calling them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Object.h"

namespace lang {
template <class T>
class TypeBuilder;
}

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
  public:
    /// The object it is attached to (always set once added).
    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const { return transform_; }
    const std::string& Name() const override;
    /// Renames its game object.
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    /// True while OnEnable has run and OnDisable has not: its object is active in the hierarchy and it is
    /// enabled.
    bool IsActiveAndEnabled() const { return live_; }

    /// Shortcuts to the same calls on its game object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

  private:
    friend class World;
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    static constexpr uint8_t kHasUpdate = 1, kHasFixedUpdate = 2, kHasLateUpdate = 4;

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  ///< its object's, kept here for the many who ask
    uint8_t callbacks_ = kHasUpdate | kHasFixedUpdate | kHasLateUpdate;
    bool enabled_ = true;  ///< Behaviour's switch; always true for plain components
    bool isBehaviour_ = false;
    bool awoken_ = false;
    bool live_ = false;  ///< between OnEnable and OnDisable
    bool started_ = false;
    bool destroying_ = false;  ///< its destruction has begun
    bool destroyed_ = false;   ///< detached; handles read null
    int updateSlot_ = -1;      ///< index in the engine's lists, -1 when not listed
    int fixedSlot_ = -1;
    int lateSlot_ = -1;
    int startSlot_ = -1;
};

/// "Engine.Component" in the type registry.
void DescribeType(lang::TypeBuilder<Component>& t);

}  // namespace engine

#include "platform/engine/core/GameObject.h"
