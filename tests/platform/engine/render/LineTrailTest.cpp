/*
 * Draws lines and trails through one camera and probes single pixels, or counts the stored points.
 * A line gets its points from the test. A trail gathers its own from where its object stands at
 * each drawn frame, and drops them by age, so its tests have to move the object and draw in turn.
 * Positions are in world units unless a line is switched to local space.
 */
#include <gtest/gtest.h>

#include "../../lang/ExpectThrowMessage.h"
#include "RenderFixture.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/lang/Exceptions.h"

using namespace engine;
using namespace enginetest;

namespace {

class LineTest : public ::testing::Test, protected RenderFixture {
  protected:
    LineTest() { MakeCamera(); }
    // Leaves the colour and world-space setting at their defaults, which the tests rely on: lines
    // come out white and their points are world positions.
    LineRenderer* MakeLine(std::vector<Vector3> points, float width = 1.0f) {
        auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
        line->SetPositions(std::move(points));
        line->SetWidthMultiplier(width);
        return line;
    }
};

TEST_F(LineTest, CoversItsWidthAndStopsAtItsEnds) {
    MakeLine({{-3, 0, 0}, {3, 0, 0}});
    Draw();
    struct Probe {
        float x, y;
        Color32 expected;
    };
    // A width of 1 reaches 0.5 to each side, so y = 0.3 is covered and 0.8 is not; the ends are at
    // x = -3 and 3.
    const Probe probes[] = {{0, 0, kWhite},       {0, 0.3f, kWhite},  {0, -0.3f, kWhite},
                            {0, 0.8f, kBackdrop}, {-2.8f, 0, kWhite}, {3.5f, 0, kBackdrop},
                            {-3.5f, 0, kBackdrop}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message() << "at " << p.x << ", " << p.y);
        EXPECT_TRUE(Near(PixelAt(p.x, p.y), p.expected));
    }
}

TEST_F(LineTest, WidthAndColourFollowTheLength) {
    auto* line = MakeLine({{-4, 0, 0}, {0, 0, 0}, {4, 0, 0}});
    line->SetStartWidth(2.0f);
    line->SetEndWidth(0.2f);
    line->SetStartColor(Color::red);
    line->SetEndColor(Color::blue);
    Draw();
    Color32 start = PixelAt(-3.8f, 0), middle = PixelAt(0, 0), end = PixelAt(3.8f, 0);
    EXPECT_GT(start.r, 230);
    EXPECT_LT(start.b, 25);
    EXPECT_GT(end.b, 230);
    // The middle point is halfway along, where red and blue are each at about half of 255.
    EXPECT_TRUE(Near(middle, {128, 0, 127, 255}, 6));
    // The width falls from 2 to 0.2 over 8 units. At x = -3, an eighth of the way, it is about
    // 1.78, so the edge is at 0.89 and 0.8 is inside. At x = 3 the edge is near 0.21.
    EXPECT_FALSE(Near(PixelAt(-3.0f, 0.8f), kBackdrop));  // about 1.8 wide there
    EXPECT_TRUE(Near(PixelAt(3.0f, 0.8f), kBackdrop));    // about 0.4 wide there
}

TEST_F(LineTest, LocalPointsFollowTheObjectAndLoopsClose) {
    auto* line = MakeLine({{-2, 0, 0}, {2, 0, 0}, {2, 4, 0}}, 0.4f);
    line->SetUseWorldSpace(false);
    // The object's place shifts the three points to (-2, -5), (2, -5) and (2, -1). The closing
    // edge runs from the last to the first, with its middle at (0, -3).
    line->GetTransform()->SetPosition({0, -5, 0});
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, -5), kWhite));
    EXPECT_TRUE(Near(PixelAt(0, -3), kBackdrop));  // on the closing edge, not drawn yet
    line->SetLoop(true);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, -3), kWhite));
}

TEST_F(LineTest, FewerThanTwoPointsDrawNothing) {
    auto* line = MakeLine({});
    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        line->SetPositionCount(count);
        Draw();
        // Looks at the draw list of the only camera's pass, so geometry that happens to be
        // invisible would fail too.
        EXPECT_TRUE(GetEngine().Render().LastFrame().Passes()[0].list.Empty());
    }
    // Enough points by count, but the line has no length and so no direction to give it a width.
    line->SetPositions({{1, 1, 0}, {1, 1, 0}});  // two points in one place
    Draw();
    EXPECT_TRUE(GetEngine().Render().LastFrame().Passes()[0].list.Empty());
}

TEST_F(LineTest, PointIndicesAreChecked) {
    auto* line = MakeLine({{0, 0, 0}, {1, 0, 0}});
    // With two points the valid indices are 0 and 1; these are the nearest ones outside, and both
    // the getter and the setter refuse them.
    for (int bad : {-1, 2}) {
        SCOPED_TRACE(bad);
        ExpectThrowMessage<lang::ArgumentOutOfRangeException>(
            [&] { line->GetPosition(bad); },
            "LineRenderer: the index is outside the points. (Parameter 'index')");
        ExpectThrowMessage<lang::ArgumentOutOfRangeException>(
            [&] { line->SetPosition(bad, {}); },
            "LineRenderer: the index is outside the points. (Parameter 'index')");
    }
    ExpectThrowMessage<lang::ArgumentOutOfRangeException>(
        [&] { line->SetPositionCount(-1); },
        "LineRenderer: the point count must not be negative. (Parameter 'count')");
    // Growing keeps the existing points and fills the new place with zero.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 0, 0));
    EXPECT_EQ(line->GetPosition(2), Vector3::zero);
}

class TrailTest : public ::testing::Test, protected RenderFixture {
  protected:
    TrailTest() {
        MakeCamera();
        trail = GameObject::Create("Shell")->AddComponent<TrailRenderer>();
        trail->SetWidthMultiplier(0.6f);
    }
    // The object moves before the frame is drawn, so the frame records the new place.
    void MoveTo(float x) {
        trail->GetTransform()->SetPosition({x, 0, 0});
        Draw(0.1f);
    }
    TrailRenderer* trail;
};

TEST_F(TrailTest, KeepsWhereTheObjectWasUntilThePointsAgeOut) {
    trail->SetTime(0.35f);
    for (float x : {-4.0f, -3.0f, -2.0f, -1.0f}) MoveTo(x);
    // The ages are now 0.3, 0.2, 0.1 and 0 s, all under 0.35. Index 0 is the oldest point.
    ASSERT_EQ(trail->PositionCount(), 4);
    EXPECT_EQ(trail->GetPosition(0), Vector3(-4, 0, 0));
    EXPECT_EQ(trail->GetPosition(3), Vector3(-1, 0, 0));
    // Each frame is 0.1 s: the oldest are 0.4 s and 0.3 s old after the next one.
    MoveTo(0.0f);
    EXPECT_EQ(trail->PositionCount(), 4);
    EXPECT_EQ(trail->GetPosition(0), Vector3(-3, 0, 0));
    // After four more frames even the newest point is 0.4 s old, so the trail empties itself.
    for (int i = 0; i < 4; ++i) Draw(0.1f);  // standing still adds nothing
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(TrailTest, DrawsFromTheObjectBackAlongItsPath) {
    Gradient g;
    // Key 0 is the end at the object and key 1 the old end, so the trail has to be red at x = 4
    // and turn blue towards -4. This is the reverse of the point indices, where 0 is the oldest.
    g.SetKeys({{Color::red, 0.0f}, {Color::blue, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    trail->SetColorGradient(g);
    trail->SetTime(1.0f);
    for (float x : {-4.0f, -3.0f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) MoveTo(x);
    // Points 0.1 s apart over a 1 s life: the oldest kept (x = -4) is 0.8 s old.
    Color32 head = PixelAt(3.8f, 0), tail = PixelAt(-3.8f, 0);
    EXPECT_GT(head.r, 200);
    EXPECT_LT(head.b, 60);
    EXPECT_GT(tail.b, 150);
    EXPECT_TRUE(Near(PixelAt(0, 1.0f), kBackdrop));
}

TEST_F(TrailTest, ClearAndEmittingControlThePoints) {
    MoveTo(0);
    MoveTo(1);
    EXPECT_EQ(trail->PositionCount(), 2);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
    // While this is off, moving records nothing, so the way from 1 to 3 leaves no points.
    trail->SetEmitting(false);
    MoveTo(2);
    MoveTo(3);
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->SetEmitting(true);
    MoveTo(3.05f);  // with no point kept, the first always is
    MoveTo(3.1f);   // 0.05 from it: not kept
    EXPECT_EQ(trail->PositionCount(), 1);
}

}  // namespace
