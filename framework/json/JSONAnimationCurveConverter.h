#pragma once
// Curves as { "__type": "AnimationCurve", "keys": [key frames] }; read back key by key.

#include "framework/json/JSONCustomConverter.h"

namespace framework::Tarnel {

class JSONAnimationCurveConverter final : public JSONCustomConverter {
  public:
    bool IsCanBeDeserialized(std::string_view typeTag) const override;
    bool IsCanBeDeserialized(const lang::Type& type) const override;
    lang::ObjectPtr Serialize(const lang::ObjectPtr& value) const override;
    lang::ObjectPtr Deserialize(const lang::ObjectPtr& map) const override;

    /// The tag of its maps.
    static constexpr std::string_view Tag = "AnimationCurve";
};

}  // namespace framework::Tarnel
