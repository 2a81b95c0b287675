/*
 * Stores a date-time as a tagged map holding one text and rebuilds it from that text. Serialize
 * writes the tag that leads the parser back to this converter, and Deserialize then needs only the
 * "iso" entry.
 */
#include "framework/json/JSONDateTimeConverter.h"

#include <string>

#include "framework/json/Boxes.h"
#include "framework/json/JsonMap.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"

namespace framework::Tarnel {

bool JSONDateTimeConverter::IsCanBeDeserialized(std::string_view typeTag) const {
    return typeTag == Tag;
}

bool JSONDateTimeConverter::IsCanBeDeserialized(const lang::Type& type) const {
    // Types are compared by address, so this relies on one descriptor per type.
    return &type == &lang::TypeOf<lang::DateTime>();
}

lang::ObjectPtr JSONDateTimeConverter::Serialize(const lang::ObjectPtr& value) const {
    auto date = value.As<lang::DateTime>();
    if (!date) throw lang::InvalidCastException();
    JsonMap map;
    map[std::string(TypeKey)] = Box(std::string(Tag));
    // The pattern has no fraction, so 12:30:15.750 is written with :15Z and the milliseconds are
    // lost.
    map["iso"] = Box(date->ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ssZ"));
    return Box(std::move(map));
}

lang::ObjectPtr JSONDateTimeConverter::Deserialize(const lang::ObjectPtr& map) const {
    const lang::ObjectPtr& iso = ConverterEntry(ConverterMap(map), "iso");
    // A null entry has no type to compare, so it is tested first.
    if (!iso || iso.PointerType() != &lang::TypeOf<std::string>())
        throw lang::InvalidCastException("The \"iso\" entry of a date-time is not a text.");
    // The text ends in Z, so it reads as the local time of that universal instant.
    return Box(lang::DateTime::Parse(*static_cast<const std::string*>(iso.Get())));
}

}  // namespace framework::Tarnel
