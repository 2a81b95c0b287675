/*
 * Describes the 2D vector to the type registry under its engine name.
 */
#include "platform/engine/math/Vector2.h"

#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<Vector2>& t) {
    t.Named("Engine.Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
}

}  // namespace engine
