#include "host/reflection/ReflectionValues.h"

namespace host {

std::string ReflectionValues::TypeNameOf(const lang::ObjectPtr& box) {
    if (!box) return "null";
    if (const lang::HandleInfo* handle = box.PointerType()->Handle()) {
        lang::ObjectPtr object = handle->Get(box.Get());
        return object ? object.RuntimeType()->DisplayName() : "null";
    }
    return box.RuntimeType()->DisplayName();
}

void ReflectionValues::ThrowNotConvertible(const lang::ObjectPtr& box, const lang::Type& target) {
    throw lang::ArgumentException("Object of type '" + TypeNameOf(box) + "' cannot be converted to type '" +
                                  target.DisplayName() + "'.");
}

lang::ObjectPtr ReflectionValues::TargetAs(const lang::ObjectPtr& obj, const lang::Type& type) {
    lang::ObjectPtr target = obj.CastTo(type);
    if (!target) throw lang::ArgumentException("Object does not match target type.");
    return target;
}

}  // namespace host
