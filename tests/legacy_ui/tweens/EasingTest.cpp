// The easing of a tween's progress: the four methods with and without steeper curves, the clamp of the
// progress and the optional curve after the easing.

#include <gtest/gtest.h>

#include <ostream>

#include "platform/engine/resources/JsonFieldReader.h"
#include "tests/legacy_ui/tweens/TweenTesting.h"

namespace legacy_ui::testing {
namespace {

struct EaseCase {
    Method method;
    bool steeper;
    float progress;
    float eased;
};

std::ostream& operator<<(std::ostream& out, const EaseCase& c) {
    return out << "method " << static_cast<int>(c.method) << (c.steeper ? " steeper" : " plain") << " at "
               << c.progress;
}

class EasingTest : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EasingTest, SampleEasesTheProgress) {
    const EaseCase& c = GetParam();
    ProbeTween* tween = MakeProbe();
    tween->method = c.method;
    tween->steeperCurves = c.steeper;
    tween->Sample(c.progress, false);
    EXPECT_NEAR(tween->LastEased(), c.eased, 2e-6f);
}

// Expected values from the closed forms: ease-in 1 - cos(t pi/2), ease-out sin(t pi/2), ease-in-out
// t - sin(2 pi t) / (2 pi); steeper squares toward the slow end (both halves for ease-in-out).
INSTANTIATE_TEST_SUITE_P(
    Table, EasingTest,
    ::testing::Values(
        EaseCase{Method::Linear, true, 0.25f, 0.25f}, EaseCase{Method::Linear, false, 0.75f, 0.75f},
        EaseCase{Method::Linear, true, -0.5f, 0.0f}, EaseCase{Method::Linear, true, 1.5f, 1.0f},
        EaseCase{Method::EaseIn, false, 0.0f, 0.0f}, EaseCase{Method::EaseIn, false, 0.25f, 0.0761205f},
        EaseCase{Method::EaseIn, false, 0.5f, 0.2928932f}, EaseCase{Method::EaseIn, false, 0.75f, 0.6173166f},
        EaseCase{Method::EaseIn, false, 1.0f, 1.0f}, EaseCase{Method::EaseIn, true, 0.25f, 0.0057943f},
        EaseCase{Method::EaseIn, true, 0.5f, 0.0857864f}, EaseCase{Method::EaseIn, true, 0.75f, 0.3810797f},
        EaseCase{Method::EaseIn, true, 1.0f, 1.0f}, EaseCase{Method::EaseOut, false, 0.25f, 0.3826834f},
        EaseCase{Method::EaseOut, false, 0.5f, 0.7071068f},
        EaseCase{Method::EaseOut, false, 0.75f, 0.9238795f}, EaseCase{Method::EaseOut, true, 0.0f, 0.0f},
        EaseCase{Method::EaseOut, true, 0.25f, 0.6189203f}, EaseCase{Method::EaseOut, true, 0.5f, 0.9142136f},
        EaseCase{Method::EaseOut, true, 0.75f, 0.9942057f}, EaseCase{Method::EaseOut, true, 1.0f, 1.0f},
        EaseCase{Method::EaseInOut, false, 0.25f, 0.0908451f}, EaseCase{Method::EaseInOut, false, 0.5f, 0.5f},
        EaseCase{Method::EaseInOut, false, 0.75f, 0.9091549f}, EaseCase{Method::EaseInOut, true, 0.0f, 0.0f},
        EaseCase{Method::EaseInOut, true, 0.25f, 0.0165056f}, EaseCase{Method::EaseInOut, true, 0.5f, 0.5f},
        EaseCase{Method::EaseInOut, true, 0.75f, 0.9834944f}, EaseCase{Method::EaseInOut, true, 1.0f, 1.0f},
        EaseCase{Method::EaseIn, true, 2.0f, 1.0f}));

TEST_F(TweenTest, CurveRemapsTheEasedValueWithoutClamping) {
    ProbeTween* tween = MakeProbe();
    tween->method = Method::Linear;
    tween->animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);

    tween->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(tween->LastEased(), 0.5f) << "the curve is used only when switched on";

    tween->SwitchOnCurve();
    tween->Sample(0.5f, false);
    EXPECT_NEAR(tween->LastEased(), 1.0f, 1e-5f);
    tween->Sample(1.0f, true);
    EXPECT_NEAR(tween->LastEased(), 2.0f, 1e-5f) << "a curve may push the value past 1";
}

// Regression: the curve was not in the type description, so a curve given in data was dropped.
TEST_F(TweenTest, ACurveInDataIsKept) {
    ProbeTween* tween = MakeProbe();
    engine::JsonFieldReader reader(nullptr, nullptr);
    ASSERT_TRUE(reader.ReadFields(nlohmann::json::parse(R"({"useCurve": true, "animationCurve": {"keys": [
        {"time": 0, "value": 0, "inTangent": 2, "outTangent": 2},
        {"time": 1, "value": 2, "inTangent": 2, "outTangent": 2}]}})"),
                                  lang::TypeOf<Tweener>(), static_cast<Tweener*>(tween)))
        << reader.Error();
    tween->Sample(0.5f, false);
    EXPECT_NEAR(tween->LastEased(), 1.0f, 1e-5f);
}

// Its keys have slope 1 on the inner sides, so the default curve is the identity and switching it on
// changes nothing.
TEST_F(TweenTest, DefaultCurveIsTheIdentity) {
    ProbeTween* tween = MakeProbe();
    tween->SwitchOnCurve();
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        SCOPED_TRACE(t);
        tween->Sample(t, false);
        EXPECT_NEAR(tween->LastEased(), t, 1e-6f);
    }
}

}  // namespace
}  // namespace legacy_ui::testing
