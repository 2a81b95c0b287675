/*
 * Describes the 3D vector to the type registry under its engine name.
 */
#include "platform/engine/math/Vector3.h"

#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<Vector3>& t) {
    t.Named("Engine.Vector3").Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
}

}  // namespace engine
