#pragma once
// Objects of registered types to JSON and back, through the type registry: a record is an object of its
// fields by their registered names (each name once, the most derived field first), with no type names
// added; a handle (std::shared_ptr) holds its object's runtime type's fields; lists are arrays, maps are
// objects whose keys are texts (numbers, enum values and booleans in text), optionals are null or their
// value, enums their number (names are read too), char16_t its code. Unknown keys are skipped; a value of
// the wrong kind or out of range throws lang::FormatException naming where it is ("items[2].count").
// A serializer keeps no state between calls besides its settings; any thread.

#include <nlohmann/json.hpp>

#include "host/serialization/JsonSerializerSettings.h"
#include "platform/lang/Type.h"

namespace host {

class JsonSerializer {
  public:
    explicit JsonSerializer(JsonSerializerSettings settings = {}) : settings_(std::move(settings)) {}

    const JsonSerializerSettings& Settings() const { return settings_; }

    /// The value's JSON, by its runtime type; null for an empty value.
    nlohmann::ordered_json Serialize(const lang::ObjectPtr& value) const;
    /// `value` points at an object of `type`.
    nlohmann::ordered_json Serialize(const void* value, const lang::Type& type) const;
    /// A new object of `type` read from `json` (made with its parameterless constructor). JSON null gives an
    /// empty value, unless a converter handles the type: it then reads the null into a new object.
    lang::ObjectPtr Deserialize(const nlohmann::ordered_json& json, const lang::Type& type) const;
    /// Reads `json` into `target`, an object of `type`.
    void Populate(const nlohmann::ordered_json& json, void* target, const lang::Type& type) const;

  private:
    class Reader;
    const JsonConverter* ConverterFor(const lang::Type& type) const;

    JsonSerializerSettings settings_;
};

}  // namespace host
