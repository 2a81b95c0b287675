#pragma once
// Helpers on the float colour: channel setters, shifting, hue/saturation/brightness and hex text.
// Pure except RandomColor (the engine's shared generator, main thread).

#include <string>

#include "platform/engine/math/Color.h"

namespace framework {

class ColorExtension {
  public:
    /// Uniform random r, g, b (drawn in that order), alpha 1.
    static engine::Color RandomColor();

    /// A new colour (r, g, b, a); `c` is ignored.
    static engine::Color Set(const engine::Color& c, float r, float g, float b, float a);
    static engine::Color SetR(engine::Color c, float value) {
        c.r = value;
        return c;
    }
    static engine::Color SetG(engine::Color c, float value) {
        c.g = value;
        return c;
    }
    static engine::Color SetB(engine::Color c, float value) {
        c.b = value;
        return c;
    }
    static engine::Color SetA(engine::Color c, float value) {
        c.a = value;
        return c;
    }

    /// r, g and b each + shift (may be negative), clamped into 0..1; alpha unchanged.
    static engine::Color Shift(const engine::Color& c, float shift);
    /// (max + min) / 2 of r, g, b.
    static float GetBrightness(const engine::Color& c);
    /// The sum of the squared differences of the four channels: how far apart two colours are, for "is this
    /// a change" tests.
    static float SquaredDistance(const engine::Color& a, const engine::Color& b) {
        const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
        return r * r + g * g + bl * bl + al * al;
    }
    /// Degrees, 0 <= h < 360; 0 for a grey.
    static float GetHue(const engine::Color& c);
    /// 0..1; 0 for a grey.
    static float GetSaturation(const engine::Color& c);
    /// "#RRGGBBAA": each channel clamped into 0..1, times 255, rounded half to even; (0.5, 0, 1, 1) gives
    /// "#8000FFFF".
    static std::string ToHex(const engine::Color& c);
};

}  // namespace framework
