/*
 * Converts the two engine colour types to and from a JSON object, choosing the form by the
 * registered type passed beside an untyped pointer. ReadJson fetches the components by name
 * through ReadFloat or ReadByte, which share Component for the lookup. Another type throws in both
 * directions, so CanConvert has to be asked first.
 */
#include "host/serialization/ColorConverter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/lang/Exceptions.h"

namespace host {

using json = nlohmann::ordered_json;

namespace {

bool IsColor(const lang::Type& type) {
    return type == lang::TypeOf<engine::Color>();
}
bool IsColor32(const lang::Type& type) {
    return type == lang::TypeOf<engine::Color32>();
}

const json* Component(const json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// A missing component is 0, but one stored as null is not a number and throws. Values are not
// clamped, so 1.5 is kept.
float ReadFloat(const json& object, const char* name) {
    const json* v = Component(object, name);
    if (!v) return 0.0f;
    if (!v->is_number())
        throw lang::FormatException(std::string("expected a number for the colour's \"") + name + "\", got " +
                                    v->dump());
    return static_cast<float>(v->get<double>());
}

uint8_t ReadByte(const json& object, const char* name) {
    const json* v = Component(object, name);
    if (!v) return 0;
    auto bad = [&]() -> uint8_t {
        throw lang::FormatException(
            std::string("expected a byte (0 to 255) or a fraction (0 to 1) for the colour's \"") + name +
            "\", got " + v->dump());
    };
    // The JSON kind decides the meaning: the integer 1 is byte 1, while 1.0 goes to the floating
    // branch and becomes 255.
    if (v->is_number_unsigned() || v->is_number_integer()) {
        // Capping at 256 keeps a huge unsigned value within int64_t and still out of range: 300
        // becomes 256 and is refused below.
        int64_t i = v->is_number_unsigned()
                        ? static_cast<int64_t>(std::min<uint64_t>(v->get<uint64_t>(), 256))
                        : v->get<int64_t>();
        if (i < 0 || i > 255) return bad();
        return static_cast<uint8_t>(i);
    }
    // For a fraction of 0.5, 0.5 * 255 is 127.5, which lround makes 128.
    if (v->is_number_float()) {
        double d = v->get<double>();
        if (!std::isfinite(d)) return bad();
        // Older data holds fractions of 255 (1.0 is 255); a whole number beyond 1 can only be a byte.
        if (d >= 0 && d <= 1) return static_cast<uint8_t>(std::lround(d * 255.0));
        if (std::trunc(d) == d && d <= 255) return static_cast<uint8_t>(d);
        return bad();
    }
    return bad();
}

}  // namespace

bool ColorConverter::CanConvert(const lang::Type& type) const {
    return IsColor(type) || IsColor32(type);
}

json ColorConverter::WriteJson(const void* value, const lang::Type& type) const {
    // ordered_json keeps insertion order, so the assignments below fix the order of the members.
    json out = json::object();
    if (IsColor(type)) {
        const auto& c = *static_cast<const engine::Color*>(value);
        out["a"] = c.a;
        out["r"] = c.r;
        out["g"] = c.g;
        out["b"] = c.b;
    } else if (IsColor32(type)) {
        const auto& c = *static_cast<const engine::Color32*>(value);
        out["a"] = c.a;
        out["r"] = c.r;
        out["g"] = c.g;
        out["b"] = c.b;
    } else {
        throw lang::NotSupportedException("ColorConverter converts engine colours only, not '" +
                                          type.FullName() + "'.");
    }
    return out;
}

void ColorConverter::ReadJson(const json& v, void* target, const lang::Type& type) const {
    if (!v.is_null() && !v.is_object())
        throw lang::FormatException("expected an object or null for a colour, got " + v.dump());
    // Null is read as an object without members, so each component takes its missing value, 0.
    const json empty = json::object();
    const json& object = v.is_null() ? empty : v;
    // The new colour is complete before it is assigned, so a bad component throws with the target
    // unchanged.
    if (IsColor(type)) {
        *static_cast<engine::Color*>(target) = engine::Color(ReadFloat(object, "r"), ReadFloat(object, "g"),
                                                             ReadFloat(object, "b"), ReadFloat(object, "a"));
    } else if (IsColor32(type)) {
        *static_cast<engine::Color32*>(target) = engine::Color32(
            ReadByte(object, "r"), ReadByte(object, "g"), ReadByte(object, "b"), ReadByte(object, "a"));
    } else {
        throw lang::NotSupportedException("ColorConverter converts engine colours only, not '" +
                                          type.FullName() + "'.");
    }
}

}  // namespace host
