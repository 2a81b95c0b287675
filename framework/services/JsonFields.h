#pragma once
// Private to the framework library: writes a JSON value into an object through the type registry's field
// descriptors (the settings assets' reader). Fields are matched by name; fields the JSON leaves out keep
// their values. A field the type does not have, or a value of the wrong kind or out of range, throws
// JsonFieldError naming the field's path ("serviceBindings[2].serviceClass"); what was written before the
// error stays written, so callers read into a fresh object and drop it on error.
//
// Kinds: booleans, integers of every width (range-checked), floats, text, enums (a member's name, or for flags
// names joined by ", ", or the number), sequences, maps (keys from the member names' text), optionals and
// handles (null resets; an object makes a new element, of the registered class its "__type" names if given),
// and records (objects).

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/lang/Type.h"

namespace framework::detail {

class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(std::string field, const std::string& problem)
        : std::runtime_error(problem), field_(std::move(field)) {}
    /// The path of the offending field, empty for the top-level value.
    const std::string& Field() const { return field_; }

private:
    std::string field_;
};

/// Writes `json` into `value`, an object of `type`. `path` names `value` in errors.
void ReadJsonValue(const nlohmann::json& json, void* value, const lang::Type& type, const std::string& path = "");

}  // namespace framework::detail
