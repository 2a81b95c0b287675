/*
 * Keeps a parameter's tag and its typed slots in step. TypeOf turns a C++ type into a tag, and
 * Value and SetValue switch on that tag to pick the slot they read or write. The tag must
 * therefore be set before SetValue, as the value constructor in the header does.
 */
#include "framework/json/SerializedValue.h"

#include <typeindex>
#include <unordered_map>

#include "platform/lang/Exceptions.h"

namespace framework {
namespace {

template <class T>
T Slot(const std::any& value) {
    // The pointer form of any_cast gives null for another type and for an empty any, and both end
    // in the cast exception. The match is exact: an int64_t is not narrowed for the Integer slot.
    const T* typed = std::any_cast<T>(&value);
    if (!typed) throw lang::InvalidCastException();
    return *typed;
}

}  // namespace

SerializedType SerializedValue::TypeOf(const std::type_info& type) {
    // Built once, on the first call. The keys are exact C++ types, so a string literal, whose type
    // is a char array, is not found where a std::string is.
    static const std::unordered_map<std::type_index, SerializedType> typeDict = {
        {typeid(bool), SerializedType::Boolean},
        {typeid(int32_t), SerializedType::Integer},
        {typeid(float), SerializedType::Float},
        {typeid(std::string), SerializedType::String},
        {typeid(engine::Ref<engine::Object>), SerializedType::ObjectReference},
        {typeid(engine::Vector2), SerializedType::Vector2},
        {typeid(engine::Vector3), SerializedType::Vector3},
    };
    auto it = typeDict.find(type);
    if (it == typeDict.end()) throw lang::KeyNotFoundException();
    return it->second;
}

SerializedValue::SerializedValue(const lang::Type& type, std::string name) : parameterName(std::move(name)) {
    SetParameterType(type);
}

void SerializedValue::SetParameterType(const lang::Type& type) {
    // A registered type without a C++ type fails with the same exception as one the table lacks.
    if (!type.CppType()) throw lang::KeyNotFoundException();
    // Changes the tag alone; the slots keep their contents. An Integer holding 5 that is retagged
    // Float yields floatValue, and retagged Integer yields 5 again.
    parameterType = TypeOf(*type.CppType());
}

std::any SerializedValue::Value() const {
    switch (parameterType) {
        case SerializedType::Boolean:
            return boolValue;
        case SerializedType::Integer:
            return intValue;
        case SerializedType::Float:
            return floatValue;
        case SerializedType::String:
            return stringValue;
        case SerializedType::ObjectReference:
            return objectValue;
        case SerializedType::Vector2:
            return vector2Value;
        case SerializedType::Vector3:
            return vector3Value;
        // Also taken by the zero tag of a default-constructed value, which is none of the
        // enumerators.
        default:
            return {};
    }
}

void SerializedValue::SetValue(const std::any& value) {
    switch (parameterType) {
        case SerializedType::Boolean:
            boolValue = Slot<bool>(value);
            break;
        case SerializedType::Integer:
            intValue = Slot<int32_t>(value);
            break;
        case SerializedType::Float:
            floatValue = Slot<float>(value);
            break;
        case SerializedType::String:
            stringValue = Slot<std::string>(value);
            break;
        case SerializedType::ObjectReference:
            objectValue = Slot<engine::Ref<engine::Object>>(value);
            break;
        case SerializedType::Vector2:
            vector2Value = Slot<engine::Vector2>(value);
            break;
        case SerializedType::Vector3:
            vector3Value = Slot<engine::Vector3>(value);
            break;
        // The value's type is not looked at here, so nothing throws.
        default:
            break;
    }
}

void DescribeType(lang::TypeBuilder<SerializedType>& t) {
    t.Named("Modules.General.Serialization.SerializedType")
        .Value("Boolean", SerializedType::Boolean)
        .Value("Integer", SerializedType::Integer)
        .Value("Float", SerializedType::Float)
        .Value("String", SerializedType::String)
        .Value("ObjectReference", SerializedType::ObjectReference)
        .Value("Vector2", SerializedType::Vector2)
        .Value("Vector3", SerializedType::Vector3)
        .Value("Vector4", SerializedType::Vector4)
        .Value("Rect", SerializedType::Rect)
        .Value("AnimationCurve", SerializedType::AnimationCurve)
        .Value("Bounds", SerializedType::Bounds)
        .Value("Gradient", SerializedType::Gradient)
        .Value("Quaternion", SerializedType::Quaternion)
        .Value("Generic", SerializedType::Generic);
}

}  // namespace framework
