/*
 * Builds, shifts and converts byte colours. The hue, saturation and brightness getters convert to
 * the float colour and leave the formulas to ColorExtension, so both colour types agree.
 */
#include "framework/util/Color32Extension.h"

#include "framework/util/ColorExtension.h"
#include "framework/util/NumericExtension.h"
#include "platform/engine/math/Random.h"
#include "platform/lang/StringFormat.h"

namespace framework {

using engine::Color32;

namespace {
uint8_t RandomByte() {
    return static_cast<uint8_t>(engine::Random::Range(0, 256));
}
// The sum is formed as int, so it can pass 255 before the clamp: 200 + 100 is 300 and becomes 255
// instead of wrapping to 44.
uint8_t ShiftChannel(uint8_t channel, uint8_t shift) {
    return static_cast<uint8_t>(NumericExtension::Clamp(channel + shift, 0, 255));
}
}  // namespace

Color32 Color32Extension::RandomColor() {
    const uint8_t r = RandomByte();
    const uint8_t g = RandomByte();
    const uint8_t b = RandomByte();
    return {r, g, b, 255};
}

Color32 Color32Extension::Set(const Color32&, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r, g, b, a};
}

Color32 Color32Extension::Shift(const Color32& c, uint8_t shift) {
    return {ShiftChannel(c.r, shift), ShiftChannel(c.g, shift), ShiftChannel(c.b, shift), c.a};
}

float Color32Extension::GetBrightness(const Color32& c) {
    return ColorExtension::GetBrightness(engine::Color(c));
}
float Color32Extension::GetHue(const Color32& c) {
    return ColorExtension::GetHue(engine::Color(c));
}
float Color32Extension::GetSaturation(const Color32& c) {
    return ColorExtension::GetSaturation(engine::Color(c));
}

std::string Color32Extension::ToHex(const Color32& c) {
    return lang::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a);
}

// Each channel is widened before its shift, which keeps an alpha of 128 or more out of the sign
// bit of an int. (1, 2, 3, 255) packs to 0xFF010203; alpha leads here, while ToHex puts it last.
uint32_t Color32Extension::ToUInt(const Color32& c) {
    return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b};
}

// The inverse of ToUInt: each cast keeps only the low eight bits of the shifted value.
Color32 Color32Extension::ToColor32(uint32_t value) {
    return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value),
            static_cast<uint8_t>(value >> 24)};
}

}  // namespace framework
