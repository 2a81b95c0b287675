#pragma once
// The reader's default map type: what an untyped JSON object becomes (member name -> any value, in the
// text's order), and the map that the converters write and read.

#include <string>
#include <string_view>

#include "framework/json/ObjectType.h"
#include "framework/json/OrderedMap.h"
#include "platform/lang/Type.h"

namespace framework::Tarnel {

using JsonMap = OrderedMap<std::string, lang::ObjectPtr>;
/// An untyped JSON array: the generic values in order.
using JsonArray = std::vector<lang::ObjectPtr>;

/// The map inside `map`, a value that a converter received; lang::InvalidCastException when it is not a
/// JsonMap.
const JsonMap& ConverterMap(const lang::ObjectPtr& map);
/// The value under `key`; lang::KeyNotFoundException when it is missing.
const lang::ObjectPtr& ConverterEntry(const JsonMap& map, std::string_view key);

}  // namespace framework::Tarnel
