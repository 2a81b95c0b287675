/*
 * Computes hue, saturation and brightness of a float colour from its largest and smallest channel,
 * and offers random, shifted and hex forms. Color32Extension calls these formulas for byte
 * colours, while ToHex goes the other way and uses the byte colour's text.
 */
#include "framework/util/ColorExtension.h"

#include <algorithm>

#include "framework/util/Color32Extension.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"

namespace framework {

using engine::Color;
using engine::Mathf;

Color ColorExtension::RandomColor() {
    const float r = engine::Random::Value();
    const float g = engine::Random::Value();
    const float b = engine::Random::Value();
    return {r, g, b, 1.0f};
}

Color ColorExtension::Set(const Color&, float r, float g, float b, float a) {
    return {r, g, b, a};
}

Color ColorExtension::Shift(const Color& c, float shift) {
    return {Mathf::Clamp01(c.r + shift), Mathf::Clamp01(c.g + shift), Mathf::Clamp01(c.b + shift), c.a};
}

float ColorExtension::GetBrightness(const Color& c) {
    return (std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b})) / 2.0f;
}

// The largest channel picks the base angle (red 0, green 120, blue 240) and the other two move it
// by up to 60 degrees. (0, 0.5, 1) gives -0.5 + 4 = 3.5, so 210. Greys leave first because their
// delta would be a zero divisor.
float ColorExtension::GetHue(const Color& c) {
    if (Mathf::Approximately(c.r, c.g) && Mathf::Approximately(c.g, c.b)) return 0.0f;
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    float h = 0.0f;
    if (Mathf::Approximately(max, c.r))
        h = (c.g - c.b) / delta;
    else if (Mathf::Approximately(max, c.g))
        h = (c.b - c.r) / delta + 2.0f;
    else if (Mathf::Approximately(max, c.b))
        h = (c.r - c.g) / delta + 4.0f;
    h *= 60.0f;
    // Red with more blue than green comes out negative: (1, 0, 0.5) gives -30, which becomes 330.
    if (h < 0.0f) h += 360.0f;
    return h;
}

float ColorExtension::GetSaturation(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    // Also keeps black and white from dividing zero by zero below.
    if (Mathf::Approximately(min, max)) return 0.0f;
    if ((max + min) / 2.0f <= 0.5f) return (max - min) / (max + min);
    return (max - min) / (2.0f - max - min);
}

std::string ColorExtension::ToHex(const Color& c) {
    return Color32Extension::ToHex(engine::Color32(c));
}

}  // namespace framework
