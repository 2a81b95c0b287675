#pragma once
// The kinds of parameter value a SerializedValue can be tagged with (stored as their numbers). Only Boolean
// to Vector3 carry a value.

#include <cstdint>

namespace lang {
template <class T>
class TypeBuilder;
}

namespace framework {

enum class SerializedType : int32_t {
    Boolean = 1,
    Integer = 2,
    Float = 3,
    String = 4,
    ObjectReference = 5,
    Vector2 = 6,
    Vector3 = 7,
    Vector4 = 8,
    Rect = 9,
    AnimationCurve = 10,
    Bounds = 11,
    Gradient = 12,
    Quaternion = 13,
    Generic = 14,
};

void DescribeType(lang::TypeBuilder<SerializedType>& t);

}  // namespace framework
