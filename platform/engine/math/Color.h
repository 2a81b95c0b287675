/*
 * Supplies the float colour type with its named constants and channel-wise arithmetic. The
 * operators treat alpha like the other channels and do not clamp, so results can leave 0..1 until
 * a conversion to Color32 clamps them.
 */
#pragma once
// A colour of four floats, each nominally 0..1. == compares within 1e-5 per channel set, as the engine does.

namespace lang {
// The name is enough here, because DescribeType takes the builder by reference.
template <class T>
class TypeBuilder;
}

namespace engine {

// Color32.h includes this header, so Color32 can only be declared here. Each type converts
// implicitly from the other.
struct Color32;

struct Color {
    // A default Color is fully transparent black, whereas the constructor with three floats gives
    // alpha 1.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Color is incomplete inside its own body, so the constants are declared here and defined
    // after the class.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    /// (0, 0, 0, 0).
    static const Color clear;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    /// Each byte divided by 255.
    Color(const Color32& c);

    /// Per channel, t clamped into 0..1.
    static Color Lerp(const Color& x, const Color& y, float t);
    // t outside 0..1 extrapolates: from 0.2 to 0.6, t = 1.5 gives 0.8.
    static Color LerpUnclamped(const Color& x, const Color& y, float t);
    /// Perceived brightness: 0.299 r + 0.587 g + 0.114 b.
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is not considered.
    float MaxColorComponent() const;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// Not the plain sum of red and green: green is below 1 and blue slightly above 0.
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// Adding two opaque colours gives alpha 2.
inline constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
// Subtracting two opaque colours gives alpha 0.
inline constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
/// Per-channel product.
inline constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Alpha is scaled too: white * 0.5f is half transparent.
inline constexpr Color operator*(const Color& x, float s) {
    return {x.r * s, x.g * s, x.b * s, x.a * s};
}
inline constexpr Color operator*(float s, const Color& x) {
    return {x.r * s, x.g * s, x.b * s, x.a * s};
}
inline constexpr Color operator/(const Color& x, float s) {
    return {x.r / s, x.g / s, x.b / s, x.a / s};
}
// Being a tolerance test it is not transitive: a can equal b and b equal c while a differs from c.
bool operator==(const Color& x, const Color& y);
inline bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

/// "Engine.Color" in the type registry, fields r, g, b, a.
void DescribeType(lang::TypeBuilder<Color>& t);

}  // namespace engine
