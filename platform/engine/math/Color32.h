#pragma once
// A colour of four bytes, r, g, b, a in that order in memory.

#include <cstdint>

#include "platform/engine/math/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    /// Each channel clamped into 0..1, times 255, rounded to the nearest byte (halves to even).
    Color32(const Color& c);

    /// Per channel, t clamped into 0..1.
    static Color32 Lerp(const Color32& x, const Color32& y, float t);

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

/// "Engine.Color32" in the type registry.
void DescribeType(lang::TypeBuilder<Color32>& t);

}  // namespace engine
