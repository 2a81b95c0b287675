/*
 * Checks the colour and vector helpers against values worked out by hand. Most tests walk a table
 * of cases, naming the row through SCOPED_TRACE, and the rest make direct calls whose numbers sit
 * in the assertion. Colours, float vectors and integer vectors are separate groups, and small
 * comparison functions spare the first two from repeating a check per component. The tests share
 * no variables, but the random one works on a process-wide generator and so seeds it itself before
 * drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/util/Color32Extension.h"
#include "framework/util/ColorExtension.h"
#include "framework/util/Vector2i.h"
#include "framework/util/VectorExtension.h"
#include "platform/engine/math/Random.h"
#include "platform/lang/OverflowException.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using framework::Color32Extension;
using framework::ColorExtension;
using framework::Vector2i;
using framework::VectorExtension;

// Compares channel by channel with EXPECT, not ASSERT, so that one run reports each channel that
// differs.
void ExpectColor32(const Color32& actual, const Color32& expected) {
    EXPECT_EQ(actual.r, expected.r);
    EXPECT_EQ(actual.g, expected.g);
    EXPECT_EQ(actual.b, expected.b);
    EXPECT_EQ(actual.a, expected.a);
}

// ---- colours ------------------------------------------------------------------------------------

TEST(ColorExtension, HueSaturationBrightness) {
    struct Case {
        std::string name;
        Color c;
        float hue, saturation, brightness;
    };
    const std::vector<Case> cases = {
        {"red", {1, 0, 0}, 0, 1, 0.5f},
        {"green", {0, 1, 0}, 120, 1, 0.5f},
        {"blue", {0, 0, 1}, 240, 1, 0.5f},
        {"magenta", {1, 0, 1}, 300, 1, 0.5f},
        {"rose", {1, 0, 0.5f}, 330, 1, 0.5f},  // negative before the wrap
        {"orange", {1, 0.5f, 0}, 30, 1, 0.5f},
        {"grey", {0.4f, 0.4f, 0.4f}, 0, 0, 0.4f},
        {"black", {0, 0, 0}, 0, 0, 0},
        {"pale", {0.8f, 0.6f, 0.6f}, 0, 1.0f / 3.0f, 0.7f},  // the light half of the saturation formula
        {"dark", {0.2f, 0.1f, 0.1f}, 0, 1.0f / 3.0f, 0.15f},
    };
    // Worked rows: rose has red as its largest channel, so the hue is 60 * (0 - 0.5) / 1 = -30,
    // wrapped to 330. Pale has brightness (0.8 + 0.6) / 2 = 0.7 and saturation 0.2 / (2 - 1.4) =
    // 1/3, while dark divides by the plain sum, 0.1 / 0.3. Grey and black have no spread between
    // channels, and both hue and saturation must then come out as 0 instead of a division by zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ColorExtension::GetHue(c.c), c.hue, 1e-3f);
        EXPECT_NEAR(ColorExtension::GetSaturation(c.c), c.saturation, 1e-5f);
        EXPECT_NEAR(ColorExtension::GetBrightness(c.c), c.brightness, 1e-6f);
    }
    // The byte versions must agree with the float ones: 204 and 153 are 0.8 and 0.6 of 255, which
    // is the pale row again. The odd alphas, 9 and 0, must not affect the result.
    EXPECT_NEAR(Color32Extension::GetHue(Color32(0, 255, 0, 9)), 120.0f, 1e-3f);
    EXPECT_NEAR(Color32Extension::GetSaturation(Color32(204, 153, 153, 255)), 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(Color32Extension::GetBrightness(Color32(255, 0, 0, 0)), 0.5f, 1e-6f);
}

// The text is a hash sign and two upper-case digits per channel in the order red, green, blue,
// alpha. Small values keep their leading zero, so 1 becomes 01.
TEST(ColorExtension, ToHexRoundsHalvesToEven) {
    EXPECT_EQ(ColorExtension::ToHex(Color(0.5f, 0, 1, 1)), "#8000FFFF");    // 127.5 -> 128
    EXPECT_EQ(ColorExtension::ToHex(Color(2, -1, 0.25f, 0)), "#FF004000");  // clamped; 63.75 -> 64
    EXPECT_EQ(Color32Extension::ToHex(Color32(1, 171, 205, 239)), "#01ABCDEF");
}

// The same amount is added to red, green and blue, each held within 0 to 1, and alpha stays as it
// was. Here 0.9 + 0.2 stops at 1, and 0.1 - 0.2 stops at 0.
TEST(ColorExtension, Shift) {
    const Color shifted = ColorExtension::Shift(Color(0.9f, 0.5f, 0.05f, 0.3f), 0.2f);
    EXPECT_FLOAT_EQ(shifted.r, 1.0f);
    EXPECT_FLOAT_EQ(shifted.g, 0.7f);
    EXPECT_FLOAT_EQ(shifted.b, 0.25f);
    EXPECT_FLOAT_EQ(shifted.a, 0.3f);
    const Color down = ColorExtension::Shift(Color(0.1f, 0.5f, 1, 1), -0.2f);
    EXPECT_FLOAT_EQ(down.r, 0.0f);
    EXPECT_FLOAT_EQ(down.g, 0.3f);

    // Bytes must saturate: 250 + 10 is 260, which would wrap to 4 if the sum were simply cut to
    // eight bits.
    ExpectColor32(Color32Extension::Shift(Color32(250, 10, 0, 7), 10), Color32(255, 20, 10, 7));
    ExpectColor32(Color32Extension::Shift(Color32(1, 2, 3, 4), 255), Color32(255, 255, 255, 4));
}

TEST(Color32Extension, PackedIntegerRoundTrips) {
    // Alpha takes the top byte, followed by red, green and blue, so the number does not follow the
    // channel order of the constructor.
    EXPECT_EQ(Color32Extension::ToUInt(Color32(0x11, 0x22, 0x33, 0x44)), 0x44112233u);
    // Full alpha sets the sign bit, so the signed form of opaque black is negative. The bits are
    // the same as in the unsigned form.
    EXPECT_EQ(Color32Extension::ToInt(Color32(0, 0, 0, 0xFF)), static_cast<int32_t>(0xFF000000u));
    ExpectColor32(Color32Extension::ToColor32(0x80FF0001u), Color32(0xFF, 0x00, 0x01, 0x80));
    for (const Color32& c :
         {Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), Color32(1, 2, 3, 4), Color32(200, 0, 99, 128)}) {
        ExpectColor32(Color32Extension::ToColor32(Color32Extension::ToUInt(c)), c);
    }
}

TEST(ColorExtension, RandomColorsAreOpaque) {
    engine::Random::InitState(3);
    for (int i = 0; i < 50; ++i) {
        const Color c = ColorExtension::RandomColor();
        EXPECT_EQ(c.a, 1.0f);
        EXPECT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1);
        EXPECT_EQ(Color32Extension::RandomColor().a, 255);
    }
    // r, g, b are drawn in that order from the shared generator.
    engine::Random::InitState(11);
    // Declarators in one declaration are initialised from left to right, so the three draws happen
    // in a fixed order. As arguments of a single call their order would be unspecified.
    const float r = engine::Random::Value(), g = engine::Random::Value(), b = engine::Random::Value();
    // The same seed restarts the sequence. Without it RandomColor would get the fourth to sixth
    // numbers and the exact comparisons below would fail.
    engine::Random::InitState(11);
    const Color c = ColorExtension::RandomColor();
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
}

// ---- vectors ------------------------------------------------------------------------------------

void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}
void ExpectVector(const Vector2& actual, const Vector2& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

TEST(VectorExtension, MixedDimensions) {
    const Vector3 v3(1, 2, 3);
    const Vector2 v2(10, 20);
    // The first operand decides the dimension of the result: a Vector3 keeps its own z when a
    // Vector2 is added or subtracted, and a Vector2 ignores the z of a Vector3.
    ExpectVector(VectorExtension::Add(v3, v2), Vector3(11, 22, 3));
    ExpectVector(VectorExtension::Sub(v3, v2), Vector3(-9, -18, 3));
    ExpectVector(VectorExtension::Add(v2, v3), Vector2(11, 22));
    ExpectVector(VectorExtension::Sub(v2, v3), Vector2(9, 18));
    ExpectVector(VectorExtension::Translate(v3, v2), Vector3(11, 22, 3));
    ExpectVector(VectorExtension::Translate(v3, Vector3(1, 1, 1)), Vector3(2, 3, 4));
    ExpectVector(VectorExtension::Translate(v2, 1.0f, 2.0f), Vector2(11, 22));
    ExpectVector(VectorExtension::Translate(v2, 1.0f, 2.0f, 5.0f), Vector3(11, 22, 5));  // z is the delta
    ExpectVector(VectorExtension::ToVector3(v2), Vector3(10, 20, 0));
    ExpectVector(VectorExtension::ToVector2(v3), Vector2(1, 2));
    ExpectVector(VectorExtension::FlipY(v3), Vector3(1, -2, 3));
    ExpectVector(VectorExtension::SetZ(v3, 9), Vector3(1, 2, 9));
}

TEST(VectorExtension, CompareToIsStrict) {
    struct Case {
        Vector3 a, b;
        float epsilon;
        bool close;
    };
    // The comparison is strictly less than epsilon, so an epsilon of 0 rejects even identical
    // vectors. The row with -0.9 makes sure that the size of a difference counts and not its sign.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1, true},
        {{0, 0, 0}, {0, 0, 1}, 1, false},  // a difference equal to epsilon is not less
        {{0, 0, 0}, {0, 0, -0.9f}, 1, true},
        {{1, 1, 1}, {1, 1, 1}, 0, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        EXPECT_EQ(VectorExtension::CompareTo(c.a, c.b, c.epsilon), c.close);
        // The two-dimensional overload gets x and z because the deciding difference in the second
        // and third rows lies in z. With x and y the second row would compare equal vectors and
        // give true.
        EXPECT_EQ(VectorExtension::CompareTo(Vector2(c.a.x, c.a.z), Vector2(c.b.x, c.b.z), c.epsilon),
                  c.close);
    }
}

TEST(VectorExtension, Clamp) {
    ExpectVector(VectorExtension::Clamp(Vector3(-1, 0.5f, 2), 0, 1), Vector3(0, 0.5f, 1));
    ExpectVector(VectorExtension::Clamp(Vector2(-1, 2), -0.5f, 0.5f), Vector2(-0.5f, 0.5f));
}

// ---- integer vectors ----------------------------------------------------------------------------

TEST(Vector2i, FromText) {
    struct Case {
        std::string text;
        Vector2i expected;
    };
    // Text must split into exactly two parts, with runs of spaces counting as one separator;
    // otherwise both components are 0. Within two parts each is read on its own, so "1.5 2" loses
    // only its x and gives (0, 2).
    const std::vector<Case> cases = {
        {"5 x", {5, 0}},   {"1 2 3", {0, 0}}, {"   7   8  ", {7, 8}},   {"3  -4", {3, -4}},
        {"", {0, 0}},      {"9", {0, 0}},     {"2147483648 1", {0, 1}},  // out of range: that component only
        {"1.5 2", {0, 2}}, {"1,5 2", {0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Vector2i(c.text), c.expected);
    }
}

TEST(Vector2i, TextRoundTrips) {
    // INT32_MIN is the hard value here: its digits without the sign, 2147483648, do not fit in an
    // int32_t, so they cannot be read as a positive number and negated afterwards.
    for (const Vector2i& v : {Vector2i(3, -4), Vector2i::zero, Vector2i(INT32_MIN, INT32_MAX)}) {
        SCOPED_TRACE(v.ToString());
        EXPECT_EQ(Vector2i(v.ToString()), v);
    }
    // The components are separated by two spaces, which the text constructor accepts as one gap.
    EXPECT_EQ(Vector2i(3, -4).ToString(), "3  -4");
}

TEST(Vector2i, Arithmetic) {
    // The distance is the sum of the absolute differences, 4 + 3 = 7, not the straight-line length
    // of 5.
    EXPECT_EQ(Vector2i::Distance(Vector2i(1, 2), Vector2i(-3, 5)), 7);
    // The difference is -2147483647, whose absolute value just fits. One step further, in the next
    // check, it is -2147483648, which has no positive int32_t counterpart, and the call throws.
    EXPECT_EQ(Vector2i::Distance(Vector2i(INT32_MIN, 0), Vector2i(-1, 0)), INT32_MAX);
    EXPECT_THROW(Vector2i::Distance(Vector2i(INT32_MIN, 0), Vector2i(0, 0)), lang::OverflowException);
    EXPECT_EQ(Vector2i::left + Vector2i::up, Vector2i(-1, 1));
    EXPECT_EQ(Vector2i(INT32_MAX, 0) + Vector2i::one, Vector2i(INT32_MIN, 1));  // wraps
    EXPECT_TRUE(Vector2i(1, 2) != Vector2i(2, 1));
    // 5 is what 6 xor 3 gives.
    EXPECT_EQ(Vector2i(6, 3).GetHashCode(), 5);
    const Vector3 v = Vector2i(2, -3).ConvertToV3();
    EXPECT_EQ(v.x, 2.0f);
    EXPECT_EQ(v.y, -3.0f);
    EXPECT_EQ(v.z, 0.0f);
}

}  // namespace
