/*
 * Routes the framework's JSON calls: text goes through a JSONParser, values through a
 * JSONSerializer. It also owns the custom converters, held in two lists that are searched
 * separately, one by exact runtime type and one by asking each converter about a tag. Both lists
 * live in one shared object built on the first lookup, so the pointers that FindConverter returns
 * are borrowed.
 */
#include "framework/json/Json.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/json/JSONAnimationCurveConverter.h"
#include "framework/json/JSONDateTimeConverter.h"
#include "framework/json/JSONKeyFrameConverter.h"
#include "framework/json/JSONParser.h"
#include "framework/json/JSONSerializer.h"
#include "framework/util/CustomDebug.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/lang/DateTime.h"

namespace framework::Tarnel {
namespace {

// The two registries, built once on first use and read-only afterwards: by runtime type for writing, by tag
// for reading. Each holds its own converter instances.
struct Converters {
    std::vector<std::pair<const lang::Type*, std::unique_ptr<JSONCustomConverter>>> JsonConverters;
    std::vector<std::pair<std::string, std::unique_ptr<JSONCustomConverter>>> JsonConvertersString;

    // A converter that should be found by type and by tag needs an entry in both lists, because
    // neither lookup falls back to the other.
    Converters() {
        JsonConverters.emplace_back(&lang::TypeOf<lang::DateTime>(),
                                    std::make_unique<JSONDateTimeConverter>());
        JsonConverters.emplace_back(&lang::TypeOf<engine::AnimationCurve>(),
                                    std::make_unique<JSONAnimationCurveConverter>());
        JsonConverters.emplace_back(&lang::TypeOf<engine::Keyframe>(),
                                    std::make_unique<JSONKeyFrameConverter>());
        JsonConvertersString.emplace_back(std::string(JSONDateTimeConverter::Tag),
                                          std::make_unique<JSONDateTimeConverter>());
        JsonConvertersString.emplace_back(std::string(JSONAnimationCurveConverter::Tag),
                                          std::make_unique<JSONAnimationCurveConverter>());
        JsonConvertersString.emplace_back(std::string(JSONKeyFrameConverter::Tag),
                                          std::make_unique<JSONKeyFrameConverter>());
    }

    static const Converters& Get() {
        // A function-local static is initialised once even when several threads arrive together.
        static const Converters converters;
        return converters;
    }
};

}  // namespace

lang::ObjectPtr Json::Deserialize(std::string_view text, const lang::Type& type) {
    JSONParser parser(text);
    return parser.ParseValue(type);
}

std::string Json::Serialize(const lang::ObjectPtr& value) {
    // Passes the address of the box itself under the generic object type, so an empty box needs no
    // special case here.
    return Serialize(ObjectType(), &value);
}

std::string Json::Serialize(const lang::Type& type, const void* value) {
    return JSONSerializer::Serialize(type, value);
}

const JSONCustomConverter* Json::FindConverter(const lang::Type& type) {
    // Descriptors are compared by address, so a type related to a registered one does not match.
    for (const auto& [t, converter] : Converters::Get().JsonConverters)
        if (t == &type) return converter.get();
    return nullptr;
}

const JSONCustomConverter* Json::FindConverter(std::string_view typeTag) {
    // The converter decides whether it accepts the tag; the first one to agree, in registration
    // order, wins.
    for (const auto& [tag, converter] : Converters::Get().JsonConvertersString)
        if (converter->IsCanBeDeserialized(typeTag)) return converter.get();
    return nullptr;
}

void Json::LogTest(const std::string& text, const lang::ObjectPtr& result, const std::string& again) {
    CustomDebug::Log(text);
    // An empty box has no type to name, so it is tested before PointerType is used.
    CustomDebug::Log(result ? "read back as " + result.PointerType()->FullName()
                            : std::string("read back as null"));
    CustomDebug::Log(again);
}

namespace detail {

// Reached from the typed Deserialize when T can hold no null, as in Deserialize<int32_t>("null").
void ThrowNullForValueType(const lang::Type& type) {
    throw lang::InvalidCastException("The JSON text gives null, which " + type.DisplayName() +
                                     " cannot hold.");
}

}  // namespace detail

}  // namespace framework::Tarnel
