/*
 * Registers the settings base under its type name, deriving from Asset.
 */
#include "platform/engine/resources/ScriptableObject.h"

#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<ScriptableObject>& t) {
    t.Named("Engine.ScriptableObject").Base<Asset>();
}

}  // namespace engine
