/*
 * Builds the starting settings afresh on each call, with a new converter, so serializers made with
 * the defaults share neither.
 */
#include "host/serialization/JsonDataSerializerBase.h"

#include "host/serialization/ColorConverter.h"

namespace host {

JsonSerializerSettings JsonDataSerializerBase::CreateDefaultSettings() {
    JsonSerializerSettings settings;
    settings.objectCreationHandling = ObjectCreationHandling::Replace;
    settings.converters.push_back(std::make_shared<ColorConverter>());
    return settings;
}

}  // namespace host
