#pragma once
// One pooled object and its place in a UnitGroup. The target is an engine object (a scene object or one of
// its components), held by a weak handle, or a plain object the unit owns.

#include <cstdint>
#include <type_traits>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace engine {
class GameObject;
}

namespace framework::general {

class UnitGroup;

enum class PoolUnitStateType : int32_t { None = 0, Idle = 1, Work = 2 };

class PoolUnit {
  public:
    /// A unit for an engine object; it starts Idle.
    explicit PoolUnit(engine::Object* target);
    /// A unit that owns a plain object; it starts Idle.
    explicit PoolUnit(lang::ObjectPtr target);

    PoolUnitStateType State = PoolUnitStateType::Idle;

    /// Back to its group (UnitGroup::RestoreUnit); nothing without a group.
    void Restore();
    /// The target when it is a scene object, the target's scene object when it is a component, else null.
    engine::GameObject* GetTargetGo() const;
    void SetParentList(UnitGroup* list) { parentList_ = list; }
    UnitGroup* ParentList() const { return parentList_; }

    /// The target as a T, or null when it is not one (or was destroyed).
    template <class T>
    T* As() const;
    /// The address that identifies the target (its most derived object), also once it was destroyed.
    const void* Key() const { return key_; }

    /// The identifying address of an object handed out as a U.
    template <class U>
    static const void* KeyOf(const U* target);

  private:
    engine::Ref<engine::Object> engineTarget_;
    lang::ObjectPtr plainTarget_;
    const void* key_ = nullptr;
    UnitGroup* parentList_ = nullptr;
};

template <class T>
T* PoolUnit::As() const {
    if constexpr (std::is_polymorphic_v<T>) {
        if (engine::Object* object = engineTarget_.Get()) return dynamic_cast<T*>(object);
    }
    if constexpr (!std::is_base_of_v<engine::Object, T>) {
        if (plainTarget_) return plainTarget_.As<T>().get();
    }
    return nullptr;
}

template <class U>
const void* PoolUnit::KeyOf(const U* target) {
    if constexpr (std::is_polymorphic_v<U>)
        return dynamic_cast<const void*>(target);
    else
        return static_cast<const void*>(target);
}

}  // namespace framework::general
