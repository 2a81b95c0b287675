#pragma once
// The outside JSON library (nlohmann-json) driven by the type registry: how stored objects are written and
// read first (the preference store's objects, the data state service). Records are objects of their fields
// in declaration order; a null field is written as null. Numbers are JSON numbers (a float as its shortest
// text); non-finite ones are the texts "NaN", "Infinity" and "-Infinity"; enums are their numbers (names are
// read too); dates are ISO 8601 texts with their kind ("Z", an offset, or none); Guids their hyphenated text;
// map keys are texts. Reading fills only the fields the text names, so the others keep the values the
// record's constructor gave them, and ignores names the record lacks. It is strict otherwise: malformed text,
// text nested deeper than the framework reader's Tarnel::Json::MaxDepth, a value of the wrong JSON kind, a
// number out of range or null for a value type throws lang::FormatException.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/json/Boxes.h"
#include "platform/lang/Type.h"

namespace framework {

class PlatformJson {
  public:
    /// The JSON of `value`, an object of `type`.
    static nlohmann::ordered_json ToJson(const lang::Type& type, const void* value);
    /// Compact text of `value`.
    static std::string Serialize(const lang::Type& type, const void* value);
    template <class T>
    static std::string Serialize(const T& value) {
        return Serialize(lang::TypeOf<T>(), &value);
    }

    /// Sets `target`, an object of `type`, from `json`.
    static void Populate(const nlohmann::ordered_json& json, const lang::Type& type, void* target);
    /// A new object of `type` read from `text`: a box of it, or the object itself for an optional or handle
    /// type (empty for null).
    static lang::ObjectPtr Deserialize(std::string_view text, const lang::Type& type);
    /// `text` read into a T made with its default constructor.
    template <class T>
    static T Deserialize(std::string_view text) {
        T value{};
        Populate(Parse(text), lang::TypeOf<T>(), &value);
        return value;
    }

    /// Parses text; lang::FormatException when it is not JSON or nests deeper than Tarnel::Json::MaxDepth.
    static nlohmann::ordered_json Parse(std::string_view text);
};

}  // namespace framework
