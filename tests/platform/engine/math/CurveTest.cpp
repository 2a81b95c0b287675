#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Gradient.h"
#include "platform/lang/Exceptions.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

struct Sample {
    float time;
    float value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (Sample s : samples) {
        SCOPED_TRACE("t = " + std::to_string(s.time));
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f);
    }
}

TEST(AnimationCurve, LinearKeysGiveStraightSegments) {
    ExpectSamples(AnimationCurve::Linear(0, 0, 2, 4), {{0, 0}, {0.5f, 1}, {1, 2}, {2, 4}, {-1, 0}, {3, 4}});
    AnimationCurve zigzag({Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, -1), Keyframe(2, 0, -1, -1)});
    ExpectSamples(zigzag, {{0.25f, 0.25f}, {1, 1}, {1.5f, 0.5f}});
    ExpectSamples(AnimationCurve(), {{0.3f, 0}});
    ExpectSamples(AnimationCurve({Keyframe(5, 7)}), {{0, 7}, {9, 7}});
}

// Hermite segments honour the tangents: flat tangents ease, and the ease-in-out of 0..1 passes 0.5 at 0.5.
TEST(AnimationCurve, TangentsShapeTheSegment) {
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    ExpectSamples(ease, {{0.5f, 0.5f}, {0.25f, 0.15625f}, {0.75f, 0.84375f}});
    // The default easing curve of a tween: out-tangent 1 at the start, in-tangent 1 at the end: a line.
    AnimationCurve tween({Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)});
    ExpectSamples(tween, {{0.3f, 0.3f}, {0.8f, 0.8f}});
    // An infinite tangent makes a step.
    AnimationCurve step({Keyframe(0, 2, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 5)});
    ExpectSamples(step, {{0.5f, 2}, {0.99f, 2}, {1, 5}});
}

// Weights of 1/3 are the plain Hermite curve; other weights move the handles.
TEST(AnimationCurve, WeightedTangents) {
    AnimationCurve plain({Keyframe(0, 0, 0, 3), Keyframe(1, 1, 0, 0)});
    AnimationCurve third(
        {Keyframe(0, 0, 0, 3, 1.0f / 3, 1.0f / 3), Keyframe(1, 1, 0, 0, 1.0f / 3, 1.0f / 3)});
    for (float t : {0.1f, 0.3f, 0.5f, 0.9f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(third.Evaluate(t), plain.Evaluate(t), 1e-4f);
    }
    AnimationCurve heavy({Keyframe(0, 0, 0, 3, 0, 0.9f), Keyframe(1, 1, 0, 0, 0.9f, 0)});
    EXPECT_GT(heavy.Evaluate(0.3f), plain.Evaluate(0.3f));
}

// The smoothing the rope uses: an inner key gets the mean of the slopes to its neighbours,
// an end key the slope to its one neighbour.
TEST(AnimationCurve, SmoothTangents) {
    AnimationCurve c({Keyframe(0, 0), Keyframe(1, 2), Keyframe(3, 0)});
    for (int i = 0; i < c.Length(); ++i) c.SmoothTangents(i, 0);
    EXPECT_FLOAT_EQ(c[0].outTangent, 2.0f);
    EXPECT_FLOAT_EQ(c[1].inTangent, 0.5f);  // (2 + -1) / 2
    EXPECT_FLOAT_EQ(c[1].outTangent, 0.5f);
    EXPECT_FLOAT_EQ(c[2].inTangent, -1.0f);
    c.SmoothTangents(1, 1.0f);
    EXPECT_FLOAT_EQ(c[1].outTangent, 2.0f);  // all incoming
    c.SmoothTangents(1, -1.0f);
    EXPECT_FLOAT_EQ(c[1].outTangent, -1.0f);  // all outgoing
    // Keys on a line stay on the line once smoothed.
    AnimationCurve line({Keyframe(0, 1), Keyframe(1, 3), Keyframe(2, 5), Keyframe(3, 7)});
    for (int i = 0; i < line.Length(); ++i) line.SmoothTangents(i, 0);
    ExpectSamples(line, {{0.5f, 2}, {1.25f, 3.5f}, {2.9f, 6.8f}});
    EXPECT_THROW(line.SmoothTangents(4, 0), lang::ArgumentOutOfRangeException);
}

TEST(AnimationCurve, WrapModes) {
    struct Case {
        WrapMode pre, post;
        float time, value;
    };
    // Keys (1, 0) and (3, 2) on a line: length 2.
    for (Case c :
         {Case{WrapMode::Clamp, WrapMode::Clamp, 0, 0}, Case{WrapMode::Clamp, WrapMode::Clamp, 5, 2},
          Case{WrapMode::Loop, WrapMode::Loop, 3.5f, 0.5f}, Case{WrapMode::Loop, WrapMode::Loop, 0.5f, 1.5f},
          Case{WrapMode::Loop, WrapMode::Loop, 7.25f, 0.25f},
          Case{WrapMode::PingPong, WrapMode::PingPong, 3.5f, 1.5f},
          Case{WrapMode::PingPong, WrapMode::PingPong, 5.5f, 0.5f},
          Case{WrapMode::PingPong, WrapMode::PingPong, 0.5f, 0.5f},
          Case{WrapMode::Clamp, WrapMode::Loop, 0, 0}, Case{WrapMode::Loop, WrapMode::Clamp, 4, 2}}) {
        SCOPED_TRACE("t = " + std::to_string(c.time));
        AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
        curve.SetPreWrapMode(c.pre);
        curve.SetPostWrapMode(c.post);
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f);
    }
}

TEST(AnimationCurve, KeyEditing) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(2, 20), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 15), 1);
    EXPECT_EQ(c.AddKey(1, 99), -1);  // a key sits there already
    EXPECT_EQ(c.Length(), 3);
    EXPECT_FLOAT_EQ(c[1].inTangent, 10.0f);  // added keys are smoothed: (15 + 5) / 2
    EXPECT_EQ(c.MoveKey(0, Keyframe(5, 50)), 2);
    EXPECT_FLOAT_EQ(c[2].time, 5.0f);
    EXPECT_EQ(c.MoveKey(2, Keyframe(1, 7)), 2);  // time taken: the old time stays
    EXPECT_FLOAT_EQ(c[2].time, 5.0f);
    EXPECT_FLOAT_EQ(c[2].value, 7.0f);
    c.RemoveKey(0);
    EXPECT_EQ(c.Length(), 2);
    EXPECT_FLOAT_EQ(c[0].time, 2.0f);
    EXPECT_THROW(c.RemoveKey(2), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(c.MoveKey(-1, Keyframe()), lang::ArgumentOutOfRangeException);
    c.SetKeys({Keyframe(3, 0), Keyframe(1, 0)});
    EXPECT_FLOAT_EQ(c.Keys().front().time, 1.0f);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    engine::Gradient g;
    EXPECT_EQ(g.Evaluate(0.4f), engine::Color::white);
    g.SetKeys({{engine::Color::red, 0.0f}, {engine::Color::blue, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    struct Case {
        float t;
        engine::Color expected;
    };
    for (Case c : {Case{0.0f, {1, 0, 0, 1}}, Case{0.25f, {0.75f, 0, 0.25f, 0.5f}},
                   Case{0.75f, {0.25f, 0, 0.75f, 0}}, Case{-1.0f, {1, 0, 0, 1}}, Case{2.0f, {0, 0, 1, 0}}}) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(g.Evaluate(c.t), c.expected);
    }
    g.SetMode(engine::GradientMode::Fixed);
    EXPECT_EQ(g.Evaluate(0.25f), engine::Color(0, 0, 1, 0));  // the next key's values
    EXPECT_EQ(g.Evaluate(0.0f), engine::Color(1, 0, 0, 1));
}

TEST(Gradient, KeysAreSortedByTime) {
    engine::Gradient g;
    g.SetColorKeys({{engine::Color::green, 1.0f}, {engine::Color::black, 0.0f}});
    EXPECT_FLOAT_EQ(g.ColorKeys().front().time, 0.0f);
    EXPECT_EQ(g.Evaluate(0.5f), engine::Color(0, 0.5f, 0, 1));
}

}  // namespace
