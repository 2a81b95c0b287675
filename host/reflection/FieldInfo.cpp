#include "host/reflection/FieldInfo.h"

namespace host {

void* FieldInfo::Address(const lang::ObjectPtr& obj) const {
    if (static_) return static_->address;
    return field_->Get(ReflectionValues::TargetAs(obj, *listingType_).Get());
}

lang::ObjectPtr FieldInfo::GetValue(const lang::ObjectPtr& obj) const {
    void* address = Address(obj);
    std::shared_ptr<void> owner = static_ ? std::shared_ptr<void>() : obj.Shared();
    return lang::ObjectPtr(std::shared_ptr<void>(std::move(owner), address), FieldType());
}

}  // namespace host
