#include "host/reflection/TypeMembers.h"

#include "host/reflection/ReflectionValues.h"

namespace host {

void* PropertyInfo::Self(const lang::ObjectPtr& obj, std::shared_ptr<void>* keep) const {
    if (static_) return nullptr;
    lang::ObjectPtr target = ReflectionValues::TargetAs(obj, DeclaringType());
    if (keep) *keep = target.Shared();
    return target.Get();
}

lang::ObjectPtr PropertyInfo::GetValue(const lang::ObjectPtr& obj) const {
    if (!get_) throw lang::ArgumentException("Property get method not found.");
    return get_(Self(obj, nullptr));
}

void PropertyInfo::SetValue(const lang::ObjectPtr& obj, const lang::ObjectPtr& value) const {
    if (!set_) throw lang::ArgumentException("Property set method not found.");
    set_(Self(obj, nullptr), value);
}

std::any PropertyInfo::BindGetter(const lang::ObjectPtr& obj) const {
    if (!bindGet_) return {};
    std::shared_ptr<void> self;
    Self(obj, &self);
    return bindGet_(std::move(self));
}

std::any PropertyInfo::BindSetter(const lang::ObjectPtr& obj) const {
    if (!bindSet_) return {};
    std::shared_ptr<void> self;
    Self(obj, &self);
    return bindSet_(std::move(self));
}

std::vector<const lang::Type*> MethodInfo::ParameterTypes() const {
    std::vector<const lang::Type*> types;
    for (TypeGetter type : parameterTypes_) types.push_back(&type());
    return types;
}

lang::ObjectPtr MethodInfo::Invoke(const lang::ObjectPtr& obj,
                                   std::span<const lang::ObjectPtr> arguments) const {
    if (arguments.size() != parameterNames_.size())
        throw lang::ArgumentException("Parameter count mismatch.");
    void* self = static_ ? nullptr : ReflectionValues::TargetAs(obj, DeclaringType()).Get();
    return invoke_(self, arguments);
}

std::any MethodInfo::Bind(const lang::ObjectPtr& obj) const {
    std::shared_ptr<void> self;
    if (!static_) self = ReflectionValues::TargetAs(obj, DeclaringType()).Shared();
    return bind_(std::move(self));
}

const TypeMembers* TypeMembers::Of(const lang::Type& type) {
    const auto* members = type.Attributes().Find<std::shared_ptr<TypeMembers>>(AttributeKey);
    return members ? members->get() : nullptr;
}

const StaticFieldInfo* TypeMembers::FindStaticField(std::string_view name) const {
    for (const StaticFieldInfo& field : staticFields_)
        if (field.name == name) return &field;
    return nullptr;
}

const PropertyInfo* TypeMembers::FindProperty(std::string_view name, bool isStatic) const {
    for (const PropertyInfo& property : properties_)
        if (property.name_ == name && property.static_ == isStatic) return &property;
    return nullptr;
}

const MethodInfo* TypeMembers::FindMethod(std::string_view name, BindingFlags flags) const {
    for (const MethodInfo& method : methods_) {
        if (method.name_ != name) continue;
        if (!HasFlag(flags, method.static_ ? BindingFlags::Static : BindingFlags::Instance)) continue;
        if (!HasFlag(flags, method.public_ ? BindingFlags::Public : BindingFlags::NonPublic)) continue;
        return &method;
    }
    return nullptr;
}

}  // namespace host
