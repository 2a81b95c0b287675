#pragma once
// Models as one BSON document (the published binary JSON format); the text form is the standard base64 of
// those bytes, without line breaks. A value that is not an object cannot be a BSON document and throws.

#include "host/serialization/JsonDataSerializerBase.h"

namespace host {

class BsonDataSerializer final : public JsonDataSerializerBase {
  public:
    /// With CreateDefaultSettings().
    BsonDataSerializer() = default;
    explicit BsonDataSerializer(JsonSerializerSettings settings)
        : JsonDataSerializerBase(std::move(settings)) {}

    void Serialize(Stream& stream, const lang::ObjectPtr& value) override;
    /// Bytes that are not one BSON document throw nlohmann::json::parse_error.
    lang::ObjectPtr Deserialize(Stream& stream, const lang::Type& type) override;
    std::string Serialize(const lang::ObjectPtr& value) override;
    /// Text that is not base64 throws lang::FormatException (or lang::EndOfStreamException when cut short).
    lang::ObjectPtr Deserialize(const std::string& text, const lang::Type& type) override;
};

void DescribeType(lang::TypeBuilder<BsonDataSerializer>& t);

}  // namespace host
