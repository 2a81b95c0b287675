#pragma once
// The members the type registry does not list for a type: its static fields, its properties (a getter and/or
// a setter under one name) and its methods, instance and static. They are declared next to the type's fields,
// in its DescribeType, through MemberDeclaration, and kept as an attribute of the type's registry entry, so
// the registry stays the one place types are described. Instance fields are the registry's own.

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/reflection/BindingFlags.h"
#include "platform/lang/Type.h"

namespace host {

template <class T>
class MemberDeclaration;
class TypeMembers;

/// Gives a registered type's descriptor; member types are resolved on use, as declarations may not query
/// types.
using TypeGetter = const lang::Type& (*)();

/// A static field: its registered type and address.
struct StaticFieldInfo {
    std::string name;
    TypeGetter fieldType = nullptr;
    void* address = nullptr;
};

/// A property of a type: a getter, a setter or both.
class PropertyInfo {
  public:
    const std::string& Name() const { return name_; }
    const lang::Type& PropertyType() const { return propertyType_(); }
    const lang::Type& DeclaringType() const { return declaringType_(); }
    bool IsStatic() const { return static_; }
    bool CanRead() const { return static_cast<bool>(get_); }
    bool CanWrite() const { return static_cast<bool>(set_); }
    /// Calls the getter on `obj` (ignored for a static property) and boxes the value. Throws
    /// lang::ArgumentException "Property get method not found." without a getter, and "Object does not match
    /// target type." when `obj` is not of the declaring type.
    lang::ObjectPtr GetValue(const lang::ObjectPtr& obj) const;
    /// Calls the setter with the boxed value. Throws lang::ArgumentException "Property set method not found."
    /// without a setter, or when the value is not of the property's type.
    void SetValue(const lang::ObjectPtr& obj, const lang::ObjectPtr& value) const;
    /// The getter bound to `obj`, as a std::function<V()> in a std::any; empty without a getter.
    std::any BindGetter(const lang::ObjectPtr& obj) const;
    /// The setter bound to `obj`, as a std::function<void(V)> in a std::any; empty without a setter.
    std::any BindSetter(const lang::ObjectPtr& obj) const;

  private:
    template <class T>
    friend class MemberDeclaration;
    friend class TypeMembers;
    void* Self(const lang::ObjectPtr& obj, std::shared_ptr<void>* keep) const;

    std::string name_;
    TypeGetter propertyType_ = nullptr;
    TypeGetter declaringType_ = nullptr;
    bool static_ = false;
    std::function<lang::ObjectPtr(void* self)> get_;
    std::function<void(void* self, const lang::ObjectPtr& value)> set_;
    std::function<std::any(std::shared_ptr<void> self)> bindGet_;
    std::function<std::any(std::shared_ptr<void> self)> bindSet_;
};

/// A method of a type, with its parameters' names and types.
class MethodInfo {
  public:
    const std::string& Name() const { return name_; }
    const lang::Type& DeclaringType() const { return declaringType_(); }
    bool IsStatic() const { return static_; }
    bool IsPublic() const { return public_; }
    const lang::Type& ReturnType() const { return returnType_(); }
    const std::vector<std::string>& ParameterNames() const { return parameterNames_; }
    std::vector<const lang::Type*> ParameterTypes() const;
    /// Calls the method on `obj` (ignored for a static method) with boxed arguments; the result boxed, empty
    /// for void. Throws lang::ArgumentException "Parameter count mismatch." for another number of arguments,
    /// and when an argument is not of its parameter's type or `obj` not of the declaring type.
    lang::ObjectPtr Invoke(const lang::ObjectPtr& obj, std::span<const lang::ObjectPtr> arguments) const;
    /// The method bound to `obj` (ignored for a static method), as a std::function<R(Args...)> in a std::any.
    std::any Bind(const lang::ObjectPtr& obj) const;

  private:
    template <class T>
    friend class MemberDeclaration;
    friend class TypeMembers;

    std::string name_;
    TypeGetter declaringType_ = nullptr;
    TypeGetter returnType_ = nullptr;
    bool static_ = false;
    bool public_ = true;
    std::vector<std::string> parameterNames_;
    std::vector<TypeGetter> parameterTypes_;
    std::function<lang::ObjectPtr(void* self, std::span<const lang::ObjectPtr> arguments)> invoke_;
    std::function<std::any(std::shared_ptr<void> self)> bind_;
};

/// The declared members of one type (not of its bases).
class TypeMembers {
  public:
    /// The key of the type attribute that holds the table.
    static constexpr std::string_view AttributeKey = "Reflection.Members";

    /// The members declared for `type`, or nullptr when it declares none.
    static const TypeMembers* Of(const lang::Type& type);

    const StaticFieldInfo* FindStaticField(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name, bool isStatic) const;
    /// The first method of that name that `flags` take (Instance or Static, and Public or NonPublic).
    const MethodInfo* FindMethod(std::string_view name, BindingFlags flags) const;

  private:
    template <class T>
    friend class MemberDeclaration;

    std::vector<StaticFieldInfo> staticFields_;
    std::vector<PropertyInfo> properties_;
    std::vector<MethodInfo> methods_;
};

}  // namespace host
