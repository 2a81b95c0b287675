#pragma once
// Models as compact JSON text; on a stream, that text as UTF-8 without a byte-order mark (read back as
// UTF-8 unless a byte-order mark says otherwise).

#include "host/serialization/JsonDataSerializerBase.h"

namespace host {

class JsonDataSerializer final : public JsonDataSerializerBase {
  public:
    /// With CreateDefaultSettings().
    JsonDataSerializer() = default;
    explicit JsonDataSerializer(JsonSerializerSettings settings)
        : JsonDataSerializerBase(std::move(settings)) {}

    void Serialize(Stream& stream, const lang::ObjectPtr& value) override;
    lang::ObjectPtr Deserialize(Stream& stream, const lang::Type& type) override;
    std::string Serialize(const lang::ObjectPtr& value) override;
    /// Text that is not JSON throws nlohmann::json::parse_error.
    lang::ObjectPtr Deserialize(const std::string& text, const lang::Type& type) override;
};

void DescribeType(lang::TypeBuilder<JsonDataSerializer>& t);

}  // namespace host
