#pragma once
// Date-times as { "__type": "DateTime", "iso": "yyyy-MM-ddTHH:mm:ssZ" } in universal time, whole
// seconds; read back as the local time of that instant.

#include "framework/json/JSONCustomConverter.h"

namespace framework::Tarnel {

class JSONDateTimeConverter final : public JSONCustomConverter {
  public:
    bool IsCanBeDeserialized(std::string_view typeTag) const override;
    bool IsCanBeDeserialized(const lang::Type& type) const override;
    lang::ObjectPtr Serialize(const lang::ObjectPtr& value) const override;
    lang::ObjectPtr Deserialize(const lang::ObjectPtr& map) const override;

    /// The tag of its maps.
    static constexpr std::string_view Tag = "DateTime";
};

}  // namespace framework::Tarnel
