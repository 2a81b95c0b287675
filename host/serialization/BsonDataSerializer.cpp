/*
 * Turns a model into JSON through the shared serializer and that JSON into BSON bytes, and back.
 * The text overloads run the stream ones over a MemoryStream and add only the base64 step.
 */
#include "host/serialization/BsonDataSerializer.h"

#include "host/Base64Convert.h"
#include "host/MemoryStream.h"

namespace host {

void BsonDataSerializer::Serialize(Stream& stream, const lang::ObjectPtr& value) {
    std::vector<uint8_t> bytes;
    try {
        bytes = nlohmann::ordered_json::to_bson(CreateDefaultSerializer().Serialize(value));
    } catch (...) {
        // The conversion failed before WriteAllAndDispose was reached, so the stream is disposed
        // here.
        stream.Dispose();
        throw;
    }
    WriteAllAndDispose(stream, bytes);
}

lang::ObjectPtr BsonDataSerializer::Deserialize(Stream& stream, const lang::Type& type) {
    std::vector<uint8_t> bytes = ReadToEndAndDispose(stream);
    return CreateDefaultSerializer().Deserialize(nlohmann::ordered_json::from_bson(bytes), type);
}

std::string BsonDataSerializer::Serialize(const lang::ObjectPtr& value) {
    MemoryStream buffer;
    Serialize(buffer, value);
    // Bytes() is read after the stream overload has disposed the buffer, so the bytes must outlast
    // disposal.
    return Base64Convert::ToBase64String(buffer.Bytes());
}

lang::ObjectPtr BsonDataSerializer::Deserialize(const std::string& text, const lang::Type& type) {
    MemoryStream buffer(Base64Convert::FromBase64String(text));
    return Deserialize(buffer, type);
}

void DescribeType(lang::TypeBuilder<BsonDataSerializer>& t) {
    t.Named("Modules.Brakken.Serialization.BsonDataSerializer");
}

}  // namespace host
