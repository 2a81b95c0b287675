/*
 * Registers the asset base type under Object, adding no fields.
 */
#include "platform/engine/resources/Asset.h"

#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<Asset>& t) {
    t.Named("Engine.Asset").Base<Object>();
}

}  // namespace engine
