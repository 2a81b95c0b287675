/*
 * Gives converters checked access to the map they read, throwing where a box or key does not fit.
 */
#include "framework/json/JsonMap.h"

#include "platform/lang/Exceptions.h"

namespace framework::Tarnel {

const JsonMap& ConverterMap(const lang::ObjectPtr& map) {
    if (!map || map.PointerType() != &lang::TypeOf<JsonMap>())
        throw lang::InvalidCastException("A JSON converter reads a map of member names to values.");
    // The reference points into the box, which must outlive it.
    return *static_cast<const JsonMap*>(map.Get());
}

const lang::ObjectPtr& ConverterEntry(const JsonMap& map, std::string_view key) {
    const lang::ObjectPtr* value = map.find(key);
    // A key holding JSON null passes: its entry is an empty box.
    if (!value)
        throw lang::KeyNotFoundException("The given key '" + std::string(key) +
                                         "' was not present in the dictionary.");
    return *value;
}

}  // namespace framework::Tarnel
