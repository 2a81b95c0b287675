/*
 * Converts between float and byte colours, blends both kinds and describes them to the type
 * registry. Float blends may leave 0..1, while byte results are kept in range by clamping before
 * the cast.
 */
#include "platform/engine/math/Color.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/Color32.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

// Clamping first keeps the cast within a byte: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The cast drops the fraction, unlike ToByte: halfway from 0 to 255 is 127. t must be in 0..1,
// which Color32::Lerp ensures.
uint8_t LerpByte(uint8_t x, uint8_t y, float t) {
    return static_cast<uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
}

}  // namespace

Color::Color(const Color32& c)
    : r(static_cast<float>(c.r) / 255.0f),
      g(static_cast<float>(c.g) / 255.0f),
      b(static_cast<float>(c.b) / 255.0f),
      a(static_cast<float>(c.a) / 255.0f) {}

Color Color::Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, std::clamp(t, 0.0f, 1.0f));
}

Color Color::LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

float Color::MaxColorComponent() const {
    return std::max({r, g, b});
}

// The limit applies to the summed squares: a difference of 8e-6 in r alone is equal, but in both r
// and g it is not (1.28e-10).
bool operator==(const Color& x, const Color& y) {
    float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

void DescribeType(lang::TypeBuilder<Color>& t) {
    t.Named("Engine.Color")
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a);
}

void DescribeType(lang::TypeBuilder<Color32>& t) {
    t.Named("Engine.Color32")
        .Field("r", &Color32::r)
        .Field("g", &Color32::g)
        .Field("b", &Color32::b)
        .Field("a", &Color32::a);
}

}  // namespace engine
