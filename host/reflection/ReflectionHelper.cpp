#include "host/reflection/ReflectionHelper.h"

namespace host {

std::optional<FieldInfo> ReflectionHelper::GetFieldInfo(const lang::Type* type, const lang::ObjectPtr& obj,
                                                        std::string_view fieldName) {
    if (!type) return std::nullopt;
    if (obj) {
        if (const lang::Field* field = type->FindField(fieldName)) return FieldInfo(*type, *field);
        return std::nullopt;
    }
    const TypeMembers* members = TypeMembers::Of(*type);
    const StaticFieldInfo* field = members ? members->FindStaticField(fieldName) : nullptr;
    if (!field) return std::nullopt;
    return FieldInfo(*field);
}

const PropertyInfo* ReflectionHelper::GetPropertyInfo(const lang::Type* type, const lang::ObjectPtr& obj,
                                                      std::string_view propertyName) {
    if (!type) return nullptr;
    if (!obj) {
        const TypeMembers* members = TypeMembers::Of(*type);
        return members ? members->FindProperty(propertyName, true) : nullptr;
    }
    for (const lang::Type* level = type; level; level = level->BaseType()) {
        const TypeMembers* members = TypeMembers::Of(*level);
        if (const PropertyInfo* property = members ? members->FindProperty(propertyName, false) : nullptr)
            return property;
    }
    return nullptr;
}

const MethodInfo* ReflectionHelper::FindMethod(const lang::Type* type, std::string_view methodName,
                                               BindingFlags flags) {
    if (!type) return nullptr;
    if (const TypeMembers* members = TypeMembers::Of(*type))
        if (const MethodInfo* method = members->FindMethod(methodName, flags)) return method;
    if (!HasFlag(flags, BindingFlags::Instance)) return nullptr;
    // Bases give their instance methods only, as static members are not inherited.
    const BindingFlags instanceOnly = static_cast<BindingFlags>(static_cast<uint32_t>(flags) &
                                                                ~static_cast<uint32_t>(BindingFlags::Static));
    for (const lang::Type* level = type->BaseType(); level; level = level->BaseType())
        if (const TypeMembers* members = TypeMembers::Of(*level))
            if (const MethodInfo* method = members->FindMethod(methodName, instanceOnly)) return method;
    return nullptr;
}

MethodCallable ReflectionHelper::CreateDelegateToMethod(const lang::Type* objectType,
                                                        std::string_view methodName,
                                                        BindingFlags bindingFlags) {
    const MethodInfo* method = FindMethod(objectType, methodName, bindingFlags);
    if (!method) ThrowMissingMethod();
    if (!method->IsStatic())
        throw lang::ArgumentException(
            "Static method requires null instance, non-static method requires non-null "
            "instance.");
    return MethodCallable(*method);
}

void ReflectionHelper::ThrowBindFailure() {
    throw lang::ArgumentException(
        "Cannot bind to the target method because its signature is not compatible with that of the delegate "
        "type.");
}

void ReflectionHelper::ThrowMissingMethod() {
    throw lang::ArgumentNullException("method");
}

}  // namespace host
