/*
 * Describes the rectangle to the type registry, binding each of its four field names to a member.
 */
#include "platform/engine/math/Rect.h"

#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<Rect>& t) {
    t.Named("Engine.Rect")
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
}

}  // namespace engine
