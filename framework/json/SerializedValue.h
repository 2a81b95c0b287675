#pragma once
// A named parameter value of one of a few basic kinds, tagged with its SerializedType; one slot per kind.
// The tag comes from the value's C++ type through a fixed table: bool, int32_t, float, std::string,
// engine::Ref<engine::Object>, engine::Vector2 and engine::Vector3. Any other type, enums included, is not in
// the table and throws lang::KeyNotFoundException.

#include <any>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "framework/json/SerializedType.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lang/Type.h"

namespace framework {

class SerializedValue {
  public:
    bool boolValue = false;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    engine::Ref<engine::Object> objectValue;
    engine::Vector2 vector2Value;
    engine::Vector3 vector3Value;
    SerializedType parameterType{};
    std::string parameterName;

    SerializedValue() = default;
    /// Tagged by T, named, holding `value`.
    template <class T>
    SerializedValue(const T& value, std::string name)
        : parameterType(TypeOf(typeid(T))), parameterName(std::move(name)) {
        SetValue(std::any(value));
    }
    /// Tagged by `type` (through its C++ type), named, holding nothing yet.
    SerializedValue(const lang::Type& type, std::string name);

    void SetParameterType(const lang::Type& type);
    void SetParameterType(const std::type_info& type) { parameterType = TypeOf(type); }

    /// The slot of the current kind; empty for the kinds without a slot.
    std::any Value() const;
    /// Sets the slot of the current kind (the other kinds ignore it); a value of another type than the slot's
    /// throws lang::InvalidCastException.
    void SetValue(const std::any& value);

    /// The kind of a C++ type; lang::KeyNotFoundException when the table has none.
    static SerializedType TypeOf(const std::type_info& type);
};

}  // namespace framework
