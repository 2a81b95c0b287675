#pragma once
// What the JSON and BSON data serializers share: their settings, by default the mapping's defaults except
// that stored lists and objects replace what a model's constructor made, and the colour converter.

#include <memory>

#include "host/serialization/ISerializer.h"
#include "host/serialization/JsonSerializer.h"

namespace host {

class JsonDataSerializerBase : public ISerializer, public IStreamSerializer, public IStringSerializer {
  public:
    using IStreamSerializer::Deserialize;
    using IStreamSerializer::Serialize;
    using IStringSerializer::Deserialize;
    using IStringSerializer::Serialize;

    /// Object creation Replace and one ColorConverter.
    static JsonSerializerSettings CreateDefaultSettings();

    const JsonSerializerSettings& SerializerSettings() const { return serializerSettings_; }

  protected:
    JsonDataSerializerBase() : serializerSettings_(CreateDefaultSettings()) {}
    explicit JsonDataSerializerBase(JsonSerializerSettings settings)
        : serializerSettings_(std::move(settings)) {}

    /// A serializer over the settings, made for each call.
    virtual JsonSerializer CreateDefaultSerializer() const { return JsonSerializer(serializerSettings_); }

  private:
    JsonSerializerSettings serializerSettings_;
};

}  // namespace host
