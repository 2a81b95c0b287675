#pragma once
// Values as the reflection helpers pass them: boxes (lang::ObjectPtr) of registered types. A shared object is
// its own box; any other value is copied into a new object of its registered type. A box can also be a view
// of a std::shared_ptr (a field of handle type): it then stands for the object that pointer holds.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/lang/Type.h"

namespace host {

class ReflectionValues {
  public:
    /// The value as a box; a null std::shared_ptr (or nullptr) gives an empty box.
    template <class V>
    static lang::ObjectPtr Box(V value);
    /// Reads `box` as a T: the object itself for T = lang::ObjectPtr, the object seen as U for
    /// T = std::shared_ptr<U>, else a copy of a value of exactly T's registered type. An empty box or a view
    /// of a null pointer gives nullopt. False when the value is not a T.
    template <class T>
    static bool TryUnbox(const lang::ObjectPtr& box, std::optional<T>& out);
    /// The display name of the value's type ("int", "Game.Foo"); "null" for an empty box.
    static std::string TypeNameOf(const lang::ObjectPtr& box);
    /// Throws lang::ArgumentException "Object of type '{value}' cannot be converted to type '{target}'.".
    [[noreturn]] static void ThrowNotConvertible(const lang::ObjectPtr& box, const lang::Type& target);
    /// `obj` seen as `type`, for calling a member of that type on it; lang::ArgumentException "Object does
    /// not match target type." when it is empty or not one.
    static lang::ObjectPtr TargetAs(const lang::ObjectPtr& obj, const lang::Type& type);
};

namespace detail {
template <class T>
struct IsSharedPointer : std::false_type {};
template <class E>
struct IsSharedPointer<std::shared_ptr<E>> : std::true_type {};
}  // namespace detail

template <class V>
lang::ObjectPtr ReflectionValues::Box(V value) {
    if constexpr (std::is_same_v<V, lang::ObjectPtr>)
        return value;
    else if constexpr (std::is_null_pointer_v<V>)
        return {};
    else if constexpr (detail::IsSharedPointer<V>::value)
        return value ? lang::ObjectPtr(std::move(value)) : lang::ObjectPtr();
    else
        return lang::ObjectPtr(std::make_shared<V>(std::move(value)));
}

template <class T>
bool ReflectionValues::TryUnbox(const lang::ObjectPtr& box, std::optional<T>& out) {
    out.reset();
    if (!box) return true;
    lang::ObjectPtr value = box;
    if (const lang::HandleInfo* handle = box.PointerType()->Handle()) {
        value = handle->Get(box.Get());
        if (!value) return true;
    }
    if constexpr (std::is_same_v<T, lang::ObjectPtr>) {
        out = std::move(value);
    } else if constexpr (detail::IsSharedPointer<T>::value) {
        auto object = value.template As<typename T::element_type>();
        if (!object) return false;
        out = std::move(object);
    } else {
        if (value.PointerType() != &lang::TypeOf<T>()) return false;
        out = *static_cast<const T*>(value.Get());
    }
    return true;
}

}  // namespace host
