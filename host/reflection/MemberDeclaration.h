#pragma once
// Declares the members of T that the type registry does not list, inside T's DescribeType:
//
//     void DescribeType(lang::TypeBuilder<Ship>& t) {
//         t.Named("Game.Ship").Field("speed", &Ship::speed);
//         host::MemberDeclaration<Ship>(t)
//             .StaticField("count", &Ship::count)
//             .Property<int32_t>("Health", &Ship::Health, &Ship::SetHealth)
//             .Method("Hit", &Ship::Hit, {"damage"})
//             .StaticMethod("Make", &Ship::Make, {"name", "speed"}, host::BindingFlags::NonPublic);
//     }
//
// Every type a member mentions (field, property, parameter and return types) must be registered. Parameters
// are taken by value or by const reference. A name is declared once per type.

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/reflection/ReflectionValues.h"
#include "host/reflection/TypeMembers.h"

namespace host {

template <class T>
class MemberDeclaration {
  public:
    /// Attaches an empty member table to the type `builder` describes.
    explicit MemberDeclaration(lang::TypeBuilder<T>& builder);

    /// A static field at `address`.
    template <class V>
    MemberDeclaration& StaticField(std::string_view name, V* address);
    /// An instance property of type V. `getter` is called as getter(const T&) and gives a V; `setter` is
    /// called as setter(T&, V); member function pointers serve. Either may be nullptr (write-only or
    /// read-only).
    template <class V, class G, class S = std::nullptr_t>
    MemberDeclaration& Property(std::string_view name, G getter, S setter = nullptr);
    /// A static property: getter() and setter(V).
    template <class V, class G, class S = std::nullptr_t>
    MemberDeclaration& StaticProperty(std::string_view name, G getter, S setter = nullptr);
    /// An instance method with its parameters' names. `access` is BindingFlags::Public or ::NonPublic. Throws
    /// lang::ArgumentException when the number of names differs from the number of parameters.
    template <class R, class C, class... A>
    MemberDeclaration& Method(std::string_view name, R (C::*method)(A...),
                              std::vector<std::string> parameterNames,
                              BindingFlags access = BindingFlags::Public);
    template <class R, class C, class... A>
    MemberDeclaration& Method(std::string_view name, R (C::*method)(A...) const,
                              std::vector<std::string> parameterNames,
                              BindingFlags access = BindingFlags::Public);
    /// A static method.
    template <class R, class... A>
    MemberDeclaration& StaticMethod(std::string_view name, R (*function)(A...),
                                    std::vector<std::string> parameterNames,
                                    BindingFlags access = BindingFlags::Public);

  private:
    template <class V, bool IsStatic, class G, class S>
    MemberDeclaration& AddProperty(std::string_view name, G getter, S setter);
    template <class R, class... A, class F>
    MemberDeclaration& AddMethod(std::string_view name, bool isStatic, F call,
                                 std::vector<std::string> parameterNames, BindingFlags access);
    void CheckNewName(std::string_view name) const;

    template <class P>
    static P Argument(const lang::ObjectPtr& box);
    template <class R, class... A, class F, size_t... I>
    static lang::ObjectPtr InvokeWith(const F& call, void* self, std::span<const lang::ObjectPtr> arguments,
                                      std::index_sequence<I...>);

    std::shared_ptr<TypeMembers> members_;
};

// ============================================================================================ inline bodies

template <class T>
MemberDeclaration<T>::MemberDeclaration(lang::TypeBuilder<T>& builder)
    : members_(std::make_shared<TypeMembers>()) {
    builder.Attribute(TypeMembers::AttributeKey, members_);
}

template <class T>
void MemberDeclaration<T>::CheckNewName(std::string_view name) const {
    bool taken = members_->FindStaticField(name) != nullptr;
    for (const PropertyInfo& property : members_->properties_) taken = taken || property.name_ == name;
    for (const MethodInfo& method : members_->methods_) taken = taken || method.name_ == name;
    if (taken)
        throw lang::InvalidOperationException("The member '" + std::string(name) + "' is declared twice.");
}

template <class T>
template <class V>
MemberDeclaration<T>& MemberDeclaration<T>::StaticField(std::string_view name, V* address) {
    CheckNewName(name);
    members_->staticFields_.push_back(StaticFieldInfo{std::string(name), &lang::TypeOf<V>, address});
    return *this;
}

template <class T>
template <class V, class G, class S>
MemberDeclaration<T>& MemberDeclaration<T>::Property(std::string_view name, G getter, S setter) {
    return AddProperty<V, false>(name, std::move(getter), std::move(setter));
}

template <class T>
template <class V, class G, class S>
MemberDeclaration<T>& MemberDeclaration<T>::StaticProperty(std::string_view name, G getter, S setter) {
    return AddProperty<V, true>(name, std::move(getter), std::move(setter));
}

template <class T>
template <class V, bool IsStatic, class G, class S>
MemberDeclaration<T>& MemberDeclaration<T>::AddProperty(std::string_view name, G getter, S setter) {
    CheckNewName(name);
    PropertyInfo property;
    property.name_ = std::string(name);
    property.propertyType_ = &lang::TypeOf<V>;
    property.declaringType_ = &lang::TypeOf<T>;
    property.static_ = IsStatic;
    if constexpr (!std::is_null_pointer_v<G>) {
        auto get = [getter](void* self) -> V {
            if constexpr (IsStatic)
                return std::invoke(getter);
            else
                return std::invoke(getter, *static_cast<const T*>(self));
        };
        property.get_ = [get](void* self) { return ReflectionValues::Box<V>(get(self)); };
        property.bindGet_ = [get](std::shared_ptr<void> self) -> std::any {
            return std::function<V()>([get, self] { return get(self.get()); });
        };
    }
    if constexpr (!std::is_null_pointer_v<S>) {
        auto set = [setter](void* self, V value) {
            if constexpr (IsStatic)
                std::invoke(setter, std::move(value));
            else
                std::invoke(setter, *static_cast<T*>(self), std::move(value));
        };
        property.set_ = [set](void* self, const lang::ObjectPtr& value) { set(self, Argument<V>(value)); };
        property.bindSet_ = [set](std::shared_ptr<void> self) -> std::any {
            return std::function<void(V)>([set, self](V value) { set(self.get(), std::move(value)); });
        };
    }
    members_->properties_.push_back(std::move(property));
    return *this;
}

template <class T>
template <class R, class C, class... A>
MemberDeclaration<T>& MemberDeclaration<T>::Method(std::string_view name, R (C::*method)(A...),
                                                   std::vector<std::string> parameterNames,
                                                   BindingFlags access) {
    static_assert(std::is_base_of_v<C, T>, "Method: the function must be a member of the type or of a base");
    auto call = [method](void* self, A... arguments) -> R {
        return (static_cast<T*>(self)->*method)(std::forward<A>(arguments)...);
    };
    return AddMethod<R, A...>(name, false, call, std::move(parameterNames), access);
}

template <class T>
template <class R, class C, class... A>
MemberDeclaration<T>& MemberDeclaration<T>::Method(std::string_view name, R (C::*method)(A...) const,
                                                   std::vector<std::string> parameterNames,
                                                   BindingFlags access) {
    static_assert(std::is_base_of_v<C, T>, "Method: the function must be a member of the type or of a base");
    auto call = [method](void* self, A... arguments) -> R {
        return (static_cast<const T*>(self)->*method)(std::forward<A>(arguments)...);
    };
    return AddMethod<R, A...>(name, false, call, std::move(parameterNames), access);
}

template <class T>
template <class R, class... A>
MemberDeclaration<T>& MemberDeclaration<T>::StaticMethod(std::string_view name, R (*function)(A...),
                                                         std::vector<std::string> parameterNames,
                                                         BindingFlags access) {
    auto call = [function](void*, A... arguments) -> R { return function(std::forward<A>(arguments)...); };
    return AddMethod<R, A...>(name, true, call, std::move(parameterNames), access);
}

template <class T>
template <class R, class... A, class F>
MemberDeclaration<T>& MemberDeclaration<T>::AddMethod(std::string_view name, bool isStatic, F call,
                                                      std::vector<std::string> parameterNames,
                                                      BindingFlags access) {
    static_assert(((!std::is_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>)&&...),
                  "Method: parameters are taken by value or by const reference");
    CheckNewName(name);
    if (parameterNames.size() != sizeof...(A))
        throw lang::ArgumentException("The method '" + std::string(name) + "' names " +
                                      std::to_string(parameterNames.size()) + " parameters but has " +
                                      std::to_string(sizeof...(A)) + ".");
    MethodInfo method;
    method.name_ = std::string(name);
    method.declaringType_ = &lang::TypeOf<T>;
    method.returnType_ = &lang::TypeOf<std::decay_t<R>>;
    method.static_ = isStatic;
    method.public_ = !HasFlag(access, BindingFlags::NonPublic);
    method.parameterNames_ = std::move(parameterNames);
    method.parameterTypes_ = {&lang::TypeOf<std::decay_t<A>>...};
    method.invoke_ = [call](void* self, std::span<const lang::ObjectPtr> arguments) {
        return InvokeWith<R, A...>(call, self, arguments, std::index_sequence_for<A...>{});
    };
    method.bind_ = [call](std::shared_ptr<void> self) -> std::any {
        return std::function<R(A...)>(
            [call, self](A... arguments) -> R { return call(self.get(), std::forward<A>(arguments)...); });
    };
    members_->methods_.push_back(std::move(method));
    return *this;
}

template <class T>
template <class P>
P MemberDeclaration<T>::Argument(const lang::ObjectPtr& box) {
    std::optional<P> value;
    if (!ReflectionValues::TryUnbox<P>(box, value))
        ReflectionValues::ThrowNotConvertible(box, lang::TypeOf<P>());
    if (value) return *std::move(value);
    if constexpr (std::is_same_v<P, lang::ObjectPtr> || detail::IsSharedPointer<P>::value)
        return P{};
    else
        ReflectionValues::ThrowNotConvertible(box, lang::TypeOf<P>());
}

template <class T>
template <class R, class... A, class F, size_t... I>
lang::ObjectPtr MemberDeclaration<T>::InvokeWith(const F& call, void* self,
                                                 [[maybe_unused]] std::span<const lang::ObjectPtr> arguments,
                                                 std::index_sequence<I...>) {
    std::tuple<std::decay_t<A>...> values{Argument<std::decay_t<A>>(arguments[I])...};
    if constexpr (std::is_void_v<R>) {
        std::apply([&](auto&... value) { call(self, value...); }, values);
        return {};
    } else {
        return ReflectionValues::Box<std::decay_t<R>>(
            std::apply([&](auto&... value) -> R { return call(self, value...); }, values));
    }
}

}  // namespace host
