#pragma once
// Fields, properties and methods of a type by name, over the type registry: instance fields are the
// registry's, static fields, properties and methods are those declared with MemberDeclaration.
//
// Each lookup takes a type, an optional object and a member name. With an object it looks among the type's
// instance members (its bases' included), without one among the type's own static members; public and
// non-public alike. A null type finds nothing. Values travel as their C++ types: GetFieldValue<int32_t> reads
// an int field, GetFieldValue<std::shared_ptr<IShip>> a field holding a ship.
//
//     auto speed = host::ReflectionHelper::GetFieldValue<float>(&lang::TypeOf<Ship>(), ship, "speed");
//     auto hit = host::ReflectionHelper::CreateDelegateToMethod<void(int32_t)>(
//         &lang::TypeOf<Ship>(), "Hit", BindingFlags::Instance | BindingFlags::Public, true, ship);

#include <any>
#include <functional>
#include <optional>
#include <string_view>

#include "host/reflection/BindingFlags.h"
#include "host/reflection/FieldInfo.h"
#include "host/reflection/MethodCallable.h"
#include "host/reflection/ReflectionValues.h"
#include "host/reflection/TypeMembers.h"

namespace host {

class ReflectionHelper {
  public:
    /// The field, or nothing.
    static std::optional<FieldInfo> GetFieldInfo(const lang::Type* type, const lang::ObjectPtr& obj,
                                                 std::string_view fieldName);
    /// The property, or nullptr.
    static const PropertyInfo* GetPropertyInfo(const lang::Type* type, const lang::ObjectPtr& obj,
                                               std::string_view propertyName);

    /// The field's value as T; nullopt when the field is missing or holds a null pointer. Throws
    /// lang::InvalidCastException when the value is not a T (see ReflectionValues::TryUnbox), and
    /// lang::ArgumentException when `obj` is not of `type`.
    template <class T>
    static std::optional<T> GetFieldValue(const lang::Type* type, const lang::ObjectPtr& obj,
                                          std::string_view fieldName);
    /// The same through the property's getter; a property without a getter throws lang::ArgumentException.
    template <class T>
    static std::optional<T> GetPropertyValue(const lang::Type* type, const lang::ObjectPtr& obj,
                                             std::string_view propertyName);
    /// Sets the field when found (see FieldInfo::SetValue); a missing field is ignored.
    template <class V>
    static void SetFieldValue(const lang::Type* type, const lang::ObjectPtr& obj, std::string_view fieldName,
                              V fieldValue);
    /// Sets the property when found (see PropertyInfo::SetValue); a missing property is ignored.
    template <class V>
    static void SetPropertyValue(const lang::Type* type, const lang::ObjectPtr& obj,
                                 std::string_view propertyName, V propertyValue);

    /// The property's getter bound to `obj`, as a callable of signature Sig (V() for a property of type V). A
    /// signature that does not fit gives an empty function, or with `throwOnBindFailure`
    /// lang::ArgumentException. A missing property or getter throws lang::ArgumentNullException (parameter
    /// "method").
    template <class Sig>
    static std::function<Sig> CreateDelegateToPropertyGet(const lang::Type* type, const lang::ObjectPtr& obj,
                                                          std::string_view propertyName,
                                                          bool throwOnBindFailure);
    /// The same for the setter (signature void(V)).
    template <class Sig>
    static std::function<Sig> CreateDelegateToPropertySet(const lang::Type* type, const lang::ObjectPtr& obj,
                                                          std::string_view propertyName,
                                                          bool throwOnBindFailure);
    /// The method that `bindingFlags` find by name, bound to `objectInstance` (ignored for a static method),
    /// as a callable of signature Sig. A signature that does not fit, or an instance method without an
    /// instance of the type, is a bind failure (as above); a missing method throws
    /// lang::ArgumentNullException ("method").
    template <class Sig>
    static std::function<Sig> CreateDelegateToMethod(const lang::Type* objectType,
                                                     std::string_view methodName, BindingFlags bindingFlags,
                                                     bool throwOnBindFailure,
                                                     const lang::ObjectPtr& objectInstance);
    /// The static method that `bindingFlags` find by name, callable with its own parameters. Throws
    /// lang::ArgumentNullException ("method") when none is found and lang::ArgumentException when the method
    /// found is an instance method.
    static MethodCallable CreateDelegateToMethod(const lang::Type* objectType, std::string_view methodName,
                                                 BindingFlags bindingFlags);

    /// The method that `flags` find by name: the type's own first, then (for instance methods) its bases'.
    static const MethodInfo* FindMethod(const lang::Type* type, std::string_view methodName,
                                        BindingFlags flags);

  private:
    template <class Sig>
    static std::function<Sig> Bound(const std::any& bound, bool throwOnBindFailure);
    [[noreturn]] static void ThrowBindFailure();
    [[noreturn]] static void ThrowMissingMethod();
};

template <class T>
std::optional<T> ReflectionHelper::GetFieldValue(const lang::Type* type, const lang::ObjectPtr& obj,
                                                 std::string_view fieldName) {
    std::optional<FieldInfo> field = GetFieldInfo(type, obj, fieldName);
    if (!field) return std::nullopt;
    std::optional<T> value;
    if (!ReflectionValues::TryUnbox<T>(field->GetValue(obj), value)) throw lang::InvalidCastException();
    return value;
}

template <class T>
std::optional<T> ReflectionHelper::GetPropertyValue(const lang::Type* type, const lang::ObjectPtr& obj,
                                                    std::string_view propertyName) {
    const PropertyInfo* property = GetPropertyInfo(type, obj, propertyName);
    if (!property) return std::nullopt;
    std::optional<T> value;
    if (!ReflectionValues::TryUnbox<T>(property->GetValue(obj), value)) throw lang::InvalidCastException();
    return value;
}

template <class V>
void ReflectionHelper::SetFieldValue(const lang::Type* type, const lang::ObjectPtr& obj,
                                     std::string_view fieldName, V fieldValue) {
    if (std::optional<FieldInfo> field = GetFieldInfo(type, obj, fieldName))
        field->SetValue(obj, std::move(fieldValue));
}

template <class V>
void ReflectionHelper::SetPropertyValue(const lang::Type* type, const lang::ObjectPtr& obj,
                                        std::string_view propertyName, V propertyValue) {
    if (const PropertyInfo* property = GetPropertyInfo(type, obj, propertyName))
        property->SetValue(obj, ReflectionValues::Box<V>(std::move(propertyValue)));
}

template <class Sig>
std::function<Sig> ReflectionHelper::CreateDelegateToPropertyGet(const lang::Type* type,
                                                                 const lang::ObjectPtr& obj,
                                                                 std::string_view propertyName,
                                                                 bool throwOnBindFailure) {
    const PropertyInfo* property = GetPropertyInfo(type, obj, propertyName);
    if (!property || !property->CanRead()) ThrowMissingMethod();
    return Bound<Sig>(property->BindGetter(obj), throwOnBindFailure);
}

template <class Sig>
std::function<Sig> ReflectionHelper::CreateDelegateToPropertySet(const lang::Type* type,
                                                                 const lang::ObjectPtr& obj,
                                                                 std::string_view propertyName,
                                                                 bool throwOnBindFailure) {
    const PropertyInfo* property = GetPropertyInfo(type, obj, propertyName);
    if (!property || !property->CanWrite()) ThrowMissingMethod();
    return Bound<Sig>(property->BindSetter(obj), throwOnBindFailure);
}

template <class Sig>
std::function<Sig> ReflectionHelper::CreateDelegateToMethod(const lang::Type* objectType,
                                                            std::string_view methodName,
                                                            BindingFlags bindingFlags,
                                                            bool throwOnBindFailure,
                                                            const lang::ObjectPtr& objectInstance) {
    const MethodInfo* method = FindMethod(objectType, methodName, bindingFlags);
    if (!method) ThrowMissingMethod();
    if (!method->IsStatic() && !objectInstance.CastTo(method->DeclaringType()))
        return Bound<Sig>(std::any(), throwOnBindFailure);
    return Bound<Sig>(method->Bind(objectInstance), throwOnBindFailure);
}

template <class Sig>
std::function<Sig> ReflectionHelper::Bound(const std::any& bound, bool throwOnBindFailure) {
    if (const auto* function = std::any_cast<std::function<Sig>>(&bound)) return *function;
    if (throwOnBindFailure) ThrowBindFailure();
    return {};
}

}  // namespace host
