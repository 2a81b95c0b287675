#pragma once
// Decoding the JSON text of a callback into a registered record, with the JSON mapping's defaults. No text
// or text that is not JSON of T throws (lang::ArgumentNullException, nlohmann::json's or
// lang::FormatException).

#include <memory>
#include <optional>
#include <string>

#include "host/serialization/JsonSerializer.h"
#include "platform/lang/Exceptions.h"

namespace host {

template <class T>
std::shared_ptr<T> DecodeCallbackJson(const std::optional<std::string>& text) {
    if (!text) throw lang::ArgumentNullException("value");
    return JsonSerializer()
        .Deserialize(nlohmann::ordered_json::parse(*text), lang::TypeOf<T>())
        .template As<T>();
}

}  // namespace host
