#pragma once
// A weak handle to an engine object: it reads as null (Get() == nullptr, == nullptr is true) once the
// object is destroyed, so no code dereferences a destroyed object. Use it for every reference kept
// across frames. Dereferencing a null handle throws InvalidOperationException.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/core/Object.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// T may be an interface a component implements; the object must be an engine object
    /// (ArgumentException otherwise).
    Ref(T* object) {
        if (!object) return;
        const Object* base;
        if constexpr (std::is_base_of_v<Object, T>) {
            base = object;
        } else {
            base = dynamic_cast<const Object*>(object);
            if (!base) throw lang::ArgumentException("Ref: the object is not an engine object.");
        }
        life_ = base->life_;
        ptr_ = object;
    }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other) {
        if (U* p = other.Get()) {
            life_ = other.life_;
            ptr_ = p;
        }
    }

    /// The object, or null once it is destroyed.
    T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    /// Equal when both name the same live object, or both are null.
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.SameAs(b);
    }

  private:
    template <class U>
    friend class Ref;

    template <class U>
    bool SameAs(const Ref<U>& other) const {
        bool thisNull = Get() == nullptr, otherNull = other.Get() == nullptr;
        if (thisNull || otherNull) return thisNull == otherNull;
        return life_ == other.life_;
    }

    T& Checked() const {
        T* p = Get();
        if (!p) throw lang::InvalidOperationException("Ref: the object was destroyed or never set.");
        return *p;
    }

    std::shared_ptr<detail::ObjectLife> life_;
    T* ptr_ = nullptr;
};

template <class T>
void Object::Destroy(const Ref<T>& object) {
    if (T* p = object.Get()) {
        if constexpr (std::is_base_of_v<Object, T>)
            Destroy(static_cast<Object*>(p));
        else
            Destroy(dynamic_cast<Object*>(p));
    }
}

// ---- Registry description: "Engine.Ref`1[[T]]". Templates and copies set Ref fields they know only by their
// registered type through the adapter kept as the type's attribute detail::kRefAdapterKey. T must be
// registered.

namespace detail {
struct RefAdapter {
    const lang::Type& (*target)();           ///< T's descriptor
    Object* (*get)(const void* ref);         ///< the live object, or null
    bool (*set)(void* ref, Object* object);  ///< false, leaving the handle as it was, when object is not a T
};
inline constexpr const char* kRefAdapterKey = "engine.ref";
}  // namespace detail

template <class T>
void DescribeType(lang::TypeBuilder<Ref<T>>& t) {
    t.template Generic<T>("Engine.Ref`1");
    t.Attribute(detail::kRefAdapterKey, detail::RefAdapter{&lang::TypeOf<T>,
                                                           [](const void* ref) -> Object* {
                                                               T* p = static_cast<const Ref<T>*>(ref)->Get();
                                                               if constexpr (std::is_base_of_v<Object, T>)
                                                                   return p;
                                                               else
                                                                   return dynamic_cast<Object*>(p);
                                                           },
                                                           [](void* ref, Object* object) {
                                                               auto& handle = *static_cast<Ref<T>*>(ref);
                                                               if (!object) {
                                                                   handle.Reset();
                                                                   return true;
                                                               }
                                                               T* p = dynamic_cast<T*>(object);
                                                               if (!p) return false;
                                                               handle = Ref<T>(p);
                                                               return true;
                                                           }});
}

}  // namespace engine
