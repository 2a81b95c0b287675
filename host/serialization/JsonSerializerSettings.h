#pragma once
// How JsonSerializer maps objects.

#include <cstdint>
#include <memory>
#include <vector>

#include "host/serialization/JsonConverter.h"

namespace host {

/// What reading does with a list, map or object a member already holds.
enum class ObjectCreationHandling : int32_t {
    /// Reuse what is there: stored list entries are appended, stored fields set on the existing object.
    Auto = 0,
    Reuse = 1,
    /// The stored value replaces what the constructor made.
    Replace = 2,
};

struct JsonSerializerSettings {
    ObjectCreationHandling objectCreationHandling = ObjectCreationHandling::Auto;
    /// Tried in order before the field mapping.
    std::vector<std::shared_ptr<JsonConverter>> converters;
};

}  // namespace host
