#pragma once
// Custom JSON forms for some registered types, used by JsonSerializer in place of the field mapping.

#include <nlohmann/json.hpp>

#include "platform/lang/Type.h"

namespace host {

class JsonConverter {
  public:
    virtual ~JsonConverter() = default;
    virtual bool CanConvert(const lang::Type& type) const = 0;
    /// `value` points at an object of `type`.
    virtual nlohmann::ordered_json WriteJson(const void* value, const lang::Type& type) const = 0;
    /// Sets `target`, an object of `type`, from `json` (which may be null); bad data throws
    /// lang::FormatException.
    virtual void ReadJson(const nlohmann::ordered_json& json, void* target, const lang::Type& type) const = 0;
};

}  // namespace host
