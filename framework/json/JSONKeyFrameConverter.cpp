/*
 * Turns a key frame into a plain map of numbers and back. Both directions use the same seven key
 * names, so a key renamed in one must be renamed in the other, and a map lacking one of them
 * cannot be read.
 */
#include "framework/json/JSONKeyFrameConverter.h"

#include <string>

#include "framework/json/Boxes.h"
#include "framework/json/JsonMap.h"
#include "framework/json/ValueConversion.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/lang/Exceptions.h"

namespace framework::Tarnel {
namespace {

// The parser picks a number's type from its text: 1 arrives as int32_t, 0.1 as float. Converting
// first makes either usable, as the cast by As needs an exact float.
float FloatOf(const JsonMap& map, std::string_view key) {
    return *ValueConversion::ChangeType(ConverterEntry(map, key), lang::TypeOf<float>()).As<float>();
}

}  // namespace

bool JSONKeyFrameConverter::IsCanBeDeserialized(std::string_view typeTag) const {
    return typeTag == Tag;
}

bool JSONKeyFrameConverter::IsCanBeDeserialized(const lang::Type& type) const {
    return &type == &lang::TypeOf<engine::Keyframe>();
}

lang::ObjectPtr JSONKeyFrameConverter::Serialize(const lang::ObjectPtr& value) const {
    auto key = value.As<engine::Keyframe>();
    if (!key) throw lang::InvalidCastException();
    JsonMap map;
    map["inTangent"] = Box(key->inTangent);
    map["outTangent"] = Box(key->outTangent);
    map["inWeight"] = Box(key->inWeight);
    map["outWeight"] = Box(key->outWeight);
    // Boxed as an integer, the mode is written as a number even while enums are being written by
    // name.
    map["weightedMode"] = Box(static_cast<int16_t>(key->weightedMode));
    map["time"] = Box(key->time);
    map["value"] = Box(key->value);
    return Box(std::move(map));
}

lang::ObjectPtr JSONKeyFrameConverter::Deserialize(const lang::ObjectPtr& map) const {
    const JsonMap& m = ConverterMap(map);
    engine::Keyframe key;
    key.inTangent = FloatOf(m, "inTangent");
    key.outTangent = FloatOf(m, "outTangent");
    key.inWeight = FloatOf(m, "inWeight");
    key.outWeight = FloatOf(m, "outWeight");
    // The number is converted to int16_t, the type it was written from, and then cast to the enum
    // without a check that it names a mode.
    key.weightedMode = static_cast<engine::WeightedMode>(
        *ValueConversion::ChangeType(ConverterEntry(m, "weightedMode"), lang::TypeOf<int16_t>())
             .As<int16_t>());
    key.time = FloatOf(m, "time");
    key.value = FloatOf(m, "value");
    return Box(key);
}

}  // namespace framework::Tarnel
