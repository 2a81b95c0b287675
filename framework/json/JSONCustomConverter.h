#pragma once
// A custom converter of the framework's JSON: it replaces a value of its type by a map before writing, and
// rebuilds the value from the map read back, which carries the converter's tag under "__type".

#include <string_view>

#include "platform/lang/Type.h"

namespace framework::Tarnel {

class JSONCustomConverter {
  public:
    virtual ~JSONCustomConverter() = default;

    /// Whether a map tagged `typeTag` is this converter's.
    virtual bool IsCanBeDeserialized(std::string_view typeTag) const = 0;
    /// Whether values of `type` are this converter's.
    virtual bool IsCanBeDeserialized(const lang::Type& type) const = 0;
    /// The map the writer writes in place of `value` (a value of the converter's type).
    virtual lang::ObjectPtr Serialize(const lang::ObjectPtr& value) const = 0;
    /// The value rebuilt from a parsed map. Anything but a map of the reader's default map type throws
    /// lang::InvalidCastException; a missing key throws lang::KeyNotFoundException.
    virtual lang::ObjectPtr Deserialize(const lang::ObjectPtr& map) const = 0;

    /// The key under which a map names its converter.
    static constexpr std::string_view TypeKey = "__type";
};

}  // namespace framework::Tarnel
