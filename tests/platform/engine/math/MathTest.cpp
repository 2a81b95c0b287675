/*
 * Checks the engine's scalar, rotation, vector and colour arithmetic by calling it with fixed
 * inputs, without an engine fixture or state shared between tests. Several tests loop over a table
 * or list of inputs and use SCOPED_TRACE to name the failing entry. Scalars are mostly compared
 * within an explicit tolerance, while vectors rely on their own operator ==. The quaternion tests
 * therefore depend on the vector tolerance that a later test pins down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

TEST(Mathf, WrappingAndAngles) {
    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // The calls run while the list is being built; the loop only compares the stored results.
    for (Case c : {
             // Negative input wraps upward, so -0.5 becomes 1.5 where fmod would keep the sign.
             // PingPong with length 2 repeats every 4: 5 falls on 1, and -1 falls on 3, which
             // folds back to 1. LerpAngle takes the short way, 20 degrees up from 350, and does
             // not wrap its 360 to 0. InverseLerp over an empty range gives 0 instead of dividing
             // by zero.
             Case{"Repeat(5.5, 2)", Mathf::Repeat(5.5f, 2.0f), 1.5f},
             Case{"Repeat(-0.5, 2)", Mathf::Repeat(-0.5f, 2.0f), 1.5f},
             Case{"PingPong(3, 2)", Mathf::PingPong(3.0f, 2.0f), 1.0f},
             Case{"PingPong(5, 2)", Mathf::PingPong(5.0f, 2.0f), 1.0f},
             Case{"PingPong(-1, 2)", Mathf::PingPong(-1.0f, 2.0f), 1.0f},
             Case{"DeltaAngle(350, 10)", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
             Case{"DeltaAngle(10, 350)", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
             Case{"DeltaAngle(0, 540)", Mathf::DeltaAngle(0.0f, 540.0f), 180.0f},
             Case{"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
             Case{"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
             Case{"MoveTowards(0, 10, 3)", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
             Case{"MoveTowards(9, 10, 3)", Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
             Case{"Lerp(0, 10, 1.5) clamps", Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f},
             Case{"LerpUnclamped(0, 10, 1.5)", Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f},
             Case{"InverseLerp(10, 20, 15)", Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f},
             Case{"InverseLerp(5, 5, 5)", Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f},
             Case{"SmoothStep(0, 1, 0.25)", Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
             Case{"Round(2.5) to even", Mathf::Round(2.5f), 2.0f},
             Case{"Round(3.5) to even", Mathf::Round(3.5f), 4.0f},
             Case{"Round(-2.5) to even", Mathf::Round(-2.5f), -2.0f},
             Case{"Sign(0)", Mathf::Sign(0.0f), 1.0f},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.actual, c.expected, 1e-5f);
    }
    EXPECT_EQ(Mathf::RoundToInt(0.5f), 0);
    EXPECT_EQ(Mathf::RoundToInt(1.5f), 2);
    // Floor goes down, not toward zero as a cast to int would.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
}

TEST(Mathf, ApproximatelyUsesARelativeToleranceWithATinyFloor) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The gap of 0.5 is the same fraction of 1e6 as 5e-7 is of 1, so a fixed tolerance could not
    // accept both and still tell 1 from 1.00001.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon * 7.0f));
    // 1e-40 is below the smallest normal float, so this holds only while such values are not
    // flushed to zero.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
}

// The spring reaches the target without ever passing it, and a zero delta changes nothing.
TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
    for (float target : {10.0f, -3.0f}) {
        SCOPED_TRACE("target " + std::to_string(target));
        float value = 0.0f, velocity = 0.0f, previousGap = std::fabs(target);
        // 200 steps of 1/60 second are about 3.3 seconds, eleven times the smoothing time. The
        // velocity is passed by reference and carries the motion from one call to the next.
        for (int i = 0; i < 200; ++i) {
            value = Mathf::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
            float gap = std::fabs(target - value);
            ASSERT_LE(gap, previousGap);
            // The shrinking gap alone would miss an overshoot: going from 1 short of the target to
            // 0.5 past it also narrows the gap.
            ASSERT_EQ(target > 0 ? value <= target : value >= target, true);
            previousGap = gap;
        }
        EXPECT_NEAR(value, target, 0.01f);
    }
    float v = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, v, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(v, 2.0f);
    float speedCapped = 0.0f, capVelocity = 0.0f;
    // The target is far away, so the speed limit decides the step: 1 * 0.1 = 0.1.
    speedCapped = Mathf::SmoothDamp(0.0f, 100.0f, capVelocity, 0.1f, 1.0f, 0.1f);
    EXPECT_LE(speedCapped, 0.1f + 1e-6f);  // at most maxSpeed * dt
}

TEST(Quaternion, EulerAnglesRebuildTheRotation) {
    // At 90 degrees about x, the y and z turns share an axis and many angle triples give the same
    // rotation. The test therefore compares the rebuilt rotation with the first one, not the
    // angles themselves.
    for (Vector3 e : {Vector3{0, 0, 0}, Vector3{0, 0, 90}, Vector3{0, 0, 270}, Vector3{30, 0, 0},
                      Vector3{0, 45, 0}, Vector3{10, 20, 30}, Vector3{80, 200, 350}, Vector3{90, 0, 0}}) {
        SCOPED_TRACE(std::to_string(e.x) + " " + std::to_string(e.y) + " " + std::to_string(e.z));
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.EulerAngles();
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.01f);
    }
    EXPECT_NEAR(Quaternion::Euler(0, 0, -90).EulerAngles().z, 270.0f, 1e-3f);
}

TEST(Quaternion, RotatesAboutZCounterClockwiseAndComposes) {
    Vector3 v = Quaternion::Euler(0, 0, 90) * Vector3::right;
    EXPECT_EQ(v, Vector3::up);
    // z is applied first, then x, then y.
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // Turning about x takes up to forward, and turning about y then takes that to right. In the
    // reverse order the y turn would leave up unchanged and the result would be forward, so the
    // check depends on the order.
    EXPECT_EQ(q * Vector3::up, Quaternion::AngleAxis(90, Vector3::up) *
                                   (Quaternion::AngleAxis(90, Vector3::right) * Vector3::up));
    Quaternion r = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(Quaternion::Inverse(r) * (r * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0, 30)), 30.0f, 1e-3f);
    // A zero axis has no direction to normalise and must give no rotation.
    EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::zero) == Quaternion::identity);
}

TEST(Vectors, EqualityIsWithinTheEnginesTolerance) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
    EXPECT_TRUE(Vector2(0.5f, 0) == Vector2(0.5f, 0.000005f));
    // The conversion to Vector2 is implicit and drops z; the one back fills z with 0.
    Vector2 flat = Vector3(1, 2, 3);
    EXPECT_EQ(flat, Vector2(1, 2));
    EXPECT_EQ(Vector3(Vector2(4, 5)), Vector3(4, 5, 0));
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), Vector3(4, 0, 0));
}

TEST(Colors, ByteConversionRoundsHalvesToEven) {
    struct Case {
        float channel;
        uint8_t byte;
    };
    // 0.5 * 255 = 127.5 goes to the even 128, and the last case scales to 1.5, which goes to 2.
    // Channels outside 0..1 are clamped and do not wrap around the byte.
    for (Case c : {Case{0.0f, 0}, Case{1.0f, 255}, Case{0.5f, 128}, Case{1.5f, 255}, Case{-0.2f, 0},
                   Case{0.5f / 255.0f * 3.0f, 2}}) {
        SCOPED_TRACE(std::to_string(c.channel));
        EXPECT_EQ(engine::Color32(engine::Color(c.channel, 0, 0, 1)).r, c.byte);
    }
    engine::Color32 c32(250, 10, 0, 7);
    // Bytes survive the trip through float channels, as rounding absorbs the small error of
    // dividing by 255.
    EXPECT_EQ(engine::Color32(engine::Color(c32)), c32);
    EXPECT_EQ(engine::Color::Lerp(engine::Color::black, engine::Color::white, 0.5f),
              engine::Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
