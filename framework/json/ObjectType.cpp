/*
 * Registers the generic object type under its name, System.Object.
 */
#include "framework/json/ObjectType.h"

namespace lang {

void DescribeType(TypeBuilder<ObjectPtr>& t) {
    t.Named("System.Object");
}

}  // namespace lang
