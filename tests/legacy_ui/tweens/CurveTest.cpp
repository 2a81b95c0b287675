// The shared curve library and the curve rounding helpers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy_ui/tweens/AnimationCurveExtention.h"
#include "legacy_ui/tweens/TweensCurves.h"

namespace legacy_ui {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// Checks how the shared library names, stores and hands out curves, and how the helpers round
// values and end keys. The library is a single instance that outlives a test, so the fixture
// empties it before and after each one; the rounding tests use no shared state and need no
// fixture.
class TweensCurvesTest : public ::testing::Test {
  protected:
    TweensCurvesTest() { TweensCurves::Instance().curves.clear(); }
    ~TweensCurvesTest() override { TweensCurves::Instance().curves.clear(); }
};

TEST_F(TweensCurvesTest, NewIdsNeverTakeDefaultOrAnExistingId) {
    TweensCurves& library = TweensCurves::Instance();
    AnimationCurve steep{Keyframe(0.0f, 0.0f), Keyframe(0.5f, 0.9f), Keyframe(1.0f, 1.0f)};
    library.AddCurve("default", steep);
    library.AddCurve("default", steep);
    library.AddCurve("bounce", steep);
    library.AddCurve("bounce", steep);
    // Four additions yield five ids, because "default" is listed without being stored. The suffix
    // is added until the id is free: the second "default" finds "default_new" taken and becomes
    // "default_new_new".
    EXPECT_EQ(library.IdList(), (std::vector<std::string>{"default", "default_new", "default_new_new",
                                                          "bounce", "bounce_new"}));

    const CurvesData* data = library.FindCurve("bounce");
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->begin.value, 0.0f);
    EXPECT_FLOAT_EQ(data->end.time, 1.0f);
    EXPECT_EQ(library.FindCurve("missing"), nullptr);
}

TEST_F(TweensCurvesTest, GetCurveCopiesTheStoredKeysAndKnowsTheDefault) {
    TweensCurves& library = TweensCurves::Instance();
    AnimationCurve original{Keyframe(0.0f, 0.0f), Keyframe(1.0f, 2.0f)};
    library.AddCurve("double", original);
    // Changing the original after it was added, and the returned curve further down, would show up
    // in the library if keys were shared.
    original.AddKey(0.5f, 5.0f);
    auto stored = library.GetCurve("double");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Length(), 2) << "the library kept its own copy";
    stored->AddKey(0.25f, 1.0f);
    EXPECT_EQ(library.GetCurve("double")->Length(), 2) << "and hands out copies";

    // The fixture emptied the library, so this curve is supplied without having been added; its
    // midpoint is 0.5.
    auto fallback = library.GetCurve("default");
    ASSERT_TRUE(fallback.has_value());
    EXPECT_NEAR(fallback->Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_FALSE(library.GetCurve("missing").has_value());
}

TEST(AnimationCurveExtentionTest, RoundToRoundsHalvesToTheEvenMultiple) {
    struct Case {
        float x, step, rounded;
    };
    // The quotient is rounded, then multiplied back: 1.25 / 0.5 = 2.5 goes to the even 2, giving
    // 1, while 7 / 2 = 3.5 goes to 4, giving 8.
    const Case cases[] = {{0.25f, 0.5f, 0.0f}, {0.75f, 0.5f, 1.0f},   {1.25f, 0.5f, 1.0f},
                          {0.3f, 0.5f, 0.5f},  {-0.75f, 0.5f, -1.0f}, {7.0f, 2.0f, 8.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " to " << c.step);
        EXPECT_FLOAT_EQ(AnimationCurveExtention::RoundTo(c.x, c.step), c.rounded);
    }
}

TEST(AnimationCurveExtentionTest, RoundEdgesMovesAndRoundsOnlyTheEndKeys) {
    AnimationCurve curve{Keyframe(0.1f, 0.26f), Keyframe(0.5f, 0.33f), Keyframe(0.9f, 0.74f)};
    AnimationCurveExtention::RoundEdges(curve, 0.0f, 1.0f, 0.5f);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve[0].time, 0.0f);
    // 0.26 / 0.5 = 0.52 rounds to 1, giving 0.5. The middle value 0.33 would also become 0.5 if it
    // were rounded, so its check is a real one.
    EXPECT_FLOAT_EQ(curve[0].value, 0.5f);
    EXPECT_FLOAT_EQ(curve[1].value, 0.33f);
    EXPECT_FLOAT_EQ(curve[2].time, 1.0f);
    EXPECT_FLOAT_EQ(curve[2].value, 0.5f);

    // A single key is both first and last and could not be moved to time 0 and time 1 at once.
    AnimationCurve single{Keyframe(0.3f, 0.3f)};
    AnimationCurveExtention::RoundEdges(single, 0.0f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(single[0].time, 0.3f) << "a lone key is left as it is";
    EXPECT_FLOAT_EQ(single[0].value, 0.3f);
}

}  // namespace
}  // namespace legacy_ui
