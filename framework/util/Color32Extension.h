#pragma once
// Helpers on the byte colour: channel setters, shifting, hue/saturation/brightness, hex text and the
// packed 0xAARRGGBB integer. Pure except RandomColor (the engine's shared generator, main thread).

#include <cstdint>
#include <string>

#include "platform/engine/math/Color32.h"

namespace framework {

class Color32Extension {
  public:
    /// Random r, g, b in 0..255 (drawn in that order), alpha 255.
    static engine::Color32 RandomColor();

    /// A new colour (r, g, b, a); `c` is ignored.
    static engine::Color32 Set(const engine::Color32& c, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    static engine::Color32 SetR(engine::Color32 c, uint8_t value) {
        c.r = value;
        return c;
    }
    static engine::Color32 SetG(engine::Color32 c, uint8_t value) {
        c.g = value;
        return c;
    }
    static engine::Color32 SetB(engine::Color32 c, uint8_t value) {
        c.b = value;
        return c;
    }
    static engine::Color32 SetA(engine::Color32 c, uint8_t value) {
        c.a = value;
        return c;
    }

    /// r, g and b each + shift, at most 255; alpha unchanged: (250, 10, 0, 7) by 10 gives (255, 20, 10, 7).
    static engine::Color32 Shift(const engine::Color32& c, uint8_t shift);
    /// The float colour's values on the channels divided by 255.
    static float GetBrightness(const engine::Color32& c);
    static float GetHue(const engine::Color32& c);
    static float GetSaturation(const engine::Color32& c);
    /// "#RRGGBBAA" in upper-case hex.
    static std::string ToHex(const engine::Color32& c);

    /// Packed 0xAARRGGBB.
    static uint32_t ToUInt(const engine::Color32& c);
    static int32_t ToInt(const engine::Color32& c) { return static_cast<int32_t>(ToUInt(c)); }
    /// From packed 0xAARRGGBB.
    static engine::Color32 ToColor32(uint32_t value);
};

}  // namespace framework
