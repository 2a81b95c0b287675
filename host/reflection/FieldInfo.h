#pragma once
// One field found by name: an instance field of the type registry, or a static field declared with
// MemberDeclaration. A small value; it refers to descriptors that live as long as the program.

#include <string>
#include <utility>

#include "host/reflection/ReflectionValues.h"
#include "host/reflection/TypeMembers.h"

namespace host {

class FieldInfo {
  public:
    /// An instance field, listed by `listingType` (the type it was looked up in).
    FieldInfo(const lang::Type& listingType, const lang::Field& field)
        : listingType_(&listingType), field_(&field) {}
    /// A static field.
    explicit FieldInfo(const StaticFieldInfo& field) : static_(&field) {}

    const std::string& Name() const { return field_ ? field_->Name() : static_->name; }
    const lang::Type& FieldType() const { return field_ ? field_->FieldType() : static_->fieldType(); }
    bool IsStatic() const { return static_ != nullptr; }

    /// The field inside `obj`, or the static field (obj ignored). Throws lang::ArgumentException "Object does
    /// not match target type." when `obj` is not of the type the field was looked up in.
    void* Address(const lang::ObjectPtr& obj) const;
    /// A box viewing the field's value; it keeps `obj` alive.
    lang::ObjectPtr GetValue(const lang::ObjectPtr& obj) const;
    /// Assigns `value`: a value of exactly the field's type, or for a field holding a std::shared_ptr an
    /// object that can be seen as its element (null included). Anything else throws lang::ArgumentException
    /// "Object of type '...' cannot be converted to type '...'.".
    template <class V>
    void SetValue(const lang::ObjectPtr& obj, V value) const;

  private:
    const lang::Type* listingType_ = nullptr;
    const lang::Field* field_ = nullptr;
    const StaticFieldInfo* static_ = nullptr;
};

template <class V>
void FieldInfo::SetValue(const lang::ObjectPtr& obj, V value) const {
    void* address = Address(obj);
    const lang::Type& type = FieldType();
    constexpr bool isObject =
        std::is_same_v<V, lang::ObjectPtr> || std::is_null_pointer_v<V> || detail::IsSharedPointer<V>::value;
    if constexpr (!isObject) {
        if (&type == &lang::TypeOf<V>()) {
            *static_cast<V*>(address) = std::move(value);
            return;
        }
    }
    lang::ObjectPtr box = ReflectionValues::Box<V>(std::move(value));
    const lang::HandleInfo* handle = type.Handle();
    if (!isObject || !handle) ReflectionValues::ThrowNotConvertible(box, type);
    if (box && !box.CastTo(handle->ElementType())) ReflectionValues::ThrowNotConvertible(box, type);
    handle->Set(address, box);
}

}  // namespace host
