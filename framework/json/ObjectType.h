#pragma once
// The generic object type: a field or element declared as `lang::ObjectPtr` holds any registered value
// together with its type, as a field of type object does. Numbers, texts and records that the JSON readers
// produce for it are "boxes": shared objects of their exact type. In the type registry it is "System.Object"
// (this declaration must be visible wherever TypeOf<lang::ObjectPtr>() is asked for).

#include "platform/lang/Type.h"

namespace lang {
void DescribeType(TypeBuilder<ObjectPtr>& t);
}

namespace framework {

/// The descriptor of the generic object type.
inline const lang::Type& ObjectType() {
    return lang::TypeOf<lang::ObjectPtr>();
}

}  // namespace framework
