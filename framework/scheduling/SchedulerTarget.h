#pragma once
// The owner of a scheduled call: its identity matches calls for re-scheduling, pausing and removal, and its
// liveness decides whether the call may still run. An engine object (a component or game object) is alive
// until its destroy is asked for; an object held by std::shared_ptr is alive while any owner holds it; any
// other pointer counts as alive for as long as its call is scheduled, so its owner must unschedule before
// going away. A null target never runs.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace framework {

class SchedulerTarget {
  public:
    SchedulerTarget() = default;
    SchedulerTarget(std::nullptr_t) {}
    /// Identity is the address of the most-derived object, so a base pointer and a derived pointer to one
    /// object are the same target.
    template <class T>
    SchedulerTarget(T* object) {
        if (!object) return;
        identity_ = MostDerived(object);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            engine_ = engine::Ref<engine::Object>(const_cast<std::remove_const_t<T>*>(object));
            kind_ = Kind::Engine;
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* o = dynamic_cast<const engine::Object*>(object)) {
                engine_ = engine::Ref<engine::Object>(const_cast<engine::Object*>(o));
                kind_ = Kind::Engine;
            }
        }
    }
    template <class T>
    SchedulerTarget(const std::shared_ptr<T>& object) {
        if (!object) return;
        identity_ = MostDerived(object.get());
        weak_ = std::shared_ptr<const void>(object);
        kind_ = Kind::Shared;
    }

    /// The address that identifies the target; nullptr for the null target.
    const void* Identity() const { return identity_; }
    bool IsNull() const { return identity_ == nullptr; }
    /// False for the null target and once an engine object was destroyed or a shared object released.
    /// Main thread (engine objects change there).
    bool IsAlive() const {
        switch (kind_) {
            case Kind::Plain:
                return identity_ != nullptr;
            case Kind::Engine: {
                const engine::Object* o = engine_.Get();
                return o && !o->IsDestroyPending();  // as the engine, no calls once its destroy was asked for
            }
            case Kind::Shared:
                return !weak_.expired();
        }
        return false;
    }

    friend bool operator==(const SchedulerTarget& a, const SchedulerTarget& b) {
        return a.identity_ == b.identity_;
    }

  private:
    enum class Kind : unsigned char { Plain, Engine, Shared };

    template <class T>
    static const void* MostDerived(T* object) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(object);
        else
            return static_cast<const void*>(object);
    }

    const void* identity_ = nullptr;
    Kind kind_ = Kind::Plain;
    engine::Ref<engine::Object> engine_;
    std::weak_ptr<const void> weak_;
};

}  // namespace framework
