/*
 * Joins the shared serializer to JSON text: the string overloads dump and parse, and the stream
 * overloads wrap them with the byte handling.
 */
#include "host/serialization/JsonDataSerializer.h"

#include "host/TextEncoding.h"

namespace host {

void JsonDataSerializer::Serialize(Stream& stream, const lang::ObjectPtr& value) {
    std::string text = Serialize(value);
    // The span only views the text's bytes, so the local string has to outlive the write.
    WriteAllAndDispose(stream, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

lang::ObjectPtr JsonDataSerializer::Deserialize(Stream& stream, const lang::Type& type) {
    return Deserialize(TextEncoding::DecodeText(ReadToEndAndDispose(stream)), type);
}

std::string JsonDataSerializer::Serialize(const lang::ObjectPtr& value) {
    return CreateDefaultSerializer().Serialize(value).dump();
}

lang::ObjectPtr JsonDataSerializer::Deserialize(const std::string& text, const lang::Type& type) {
    return CreateDefaultSerializer().Deserialize(nlohmann::ordered_json::parse(text), type);
}

void DescribeType(lang::TypeBuilder<JsonDataSerializer>& t) {
    t.Named("Modules.Brakken.Serialization.JsonDataSerializer");
}

}  // namespace host
