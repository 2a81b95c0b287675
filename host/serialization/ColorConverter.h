#pragma once
// The JSON form of the engine's two colour types, engine::Color (four floats, nominally 0..1) and
// engine::Color32 (four bytes):
//   - written as one object with "a", "r", "g", "b" in that order: floats for a Color, whole numbers 0..255
//     for a Color32;
//   - read by name ("r", "g", "b", "a"; a missing one is 0): any numbers for a Color; for a Color32 JSON
//     integers 0..255 are bytes, and JSON numbers with a decimal point from 0 to 1 are fractions of 255 (the
//     form older data was written in: 1.0 is 255), rounded to the nearest byte;
//   - JSON null reads as the asked colour type with all four components 0.

#include "host/serialization/JsonConverter.h"

namespace host {

class ColorConverter final : public JsonConverter {
  public:
    bool CanConvert(const lang::Type& type) const override;
    nlohmann::ordered_json WriteJson(const void* value, const lang::Type& type) const override;
    void ReadJson(const nlohmann::ordered_json& json, void* target, const lang::Type& type) const override;
};

}  // namespace host
