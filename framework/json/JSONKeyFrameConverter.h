#pragma once
// Key frames as { "inTangent", "outTangent", "inWeight", "outWeight", "weightedMode", "time", "value" }, in
// that order and without a tag: a curve's map holds them.

#include "framework/json/JSONCustomConverter.h"

namespace framework::Tarnel {

class JSONKeyFrameConverter final : public JSONCustomConverter {
  public:
    bool IsCanBeDeserialized(std::string_view typeTag) const override;
    bool IsCanBeDeserialized(const lang::Type& type) const override;
    lang::ObjectPtr Serialize(const lang::ObjectPtr& value) const override;
    lang::ObjectPtr Deserialize(const lang::ObjectPtr& map) const override;

    /// The tag of its maps.
    static constexpr std::string_view Tag = "Keyframe";
};

}  // namespace framework::Tarnel
