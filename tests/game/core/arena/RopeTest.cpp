// The rope: its line passes through every link with smooth steps between them, a one-link line is its one
// point, the drawing ends with the links; in the arena a rope of ten links hangs from the hook to the
// figure, turns into a straight line while the figure rises, and goes with its links.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/core/arena/CurvedLineRenderer.h"
#include "game/core/arena/Rope.h"
#include "game/core/arena/RopeSegment.h"
#include "game/core/arena/Tumblet.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/LineRenderer.h"
#include "tests/game/GameFixture.h"
#include "tests/game/core/arena/ArenaFixture.h"

namespace game {
namespace {

// The rope's line is checked in two settings: on links placed by hand and fed straight to the
// curve renderer, and on the real rope of a running arena. The renderer is given the address of
// the link list and reads it again as frames pass, so the tests move or clear links, step, and
// look at the line's positions. Those positions are indexed by a fixed number of steps between
// neighbouring entries.
class CurvedLineTest : public testing::GameTest {
  protected:
    CurvedLineTest() {
        engine::GameObject* object = engine::GameObject::Create("Rope");
        line = object->AddComponent<engine::LineRenderer>();
        curve = object->AddComponent<CurvedLineRenderer>();
    }
    /// Links at the given points; the last is listed twice, as the rope lists it.
    void Links(const std::vector<engine::Vector3>& at, bool lastTwice = true) {
        // With lastTwice set there must be at least one point, since the last link is read back
        // from the list.
        for (const engine::Vector3& p : at) {
            engine::GameObject* link = engine::GameObject::Create("Link");
            link->GetTransform()->SetPosition(p);
            links.emplace_back(link->AddComponent<RopeSegment>());
        }
        if (lastTwice) links.push_back(links.back());
    }

    engine::LineRenderer* line = nullptr;
    CurvedLineRenderer* curve = nullptr;
    // Handed to the renderer by address, so it has to outlive the drawing; changes made here reach
    // the line on a later frame.
    std::vector<engine::Ref<RopeSegment>> links;
};

TEST_F(CurvedLineTest, TheLinePassesThroughEveryLinkAndStepsSmoothlyBetweenThem) {
    std::vector<engine::Vector3> at;
    for (int i = 0; i < 10; ++i) {
        float x = 0.3f * static_cast<float>(i);
        // The squared term bends the row, so a curve that cut corners would miss the links. The z
        // of 0.5 tells a link's own position from the points between, which lie at z 0.
        at.push_back({x, 7.0f - 0.5f * static_cast<float>(i) - 0.2f * x * x, 0.5f});
    }
    Links(at);
    curve->StartRendering(line, &links);
    EXPECT_EQ(curve->SegmentsBetweenTwoPoints(), 10);
    StepFrames(2);
    ASSERT_EQ(line->PositionCount(), 101) << "ten links, the last twice: 10 steps between 11 entries";
    // Link k sits at position 10k, so link 3 is at 30 and link 9 at 90; the repeated last entry
    // closes the line at 100.
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(line->GetPosition(k * 10), at[static_cast<size_t>(k)]) << "the link itself, its z kept";
    }
    EXPECT_EQ(line->GetPosition(100), at.back());
    // The pairs run from links 0 and 1 up to 7 and 8. The last span, next to the doubled end, is
    // not held to these bounds.
    for (int k = 0; k + 1 < 9; ++k)
        for (int l = 1; l < 10; ++l) {
            engine::Vector3 p = line->GetPosition(k * 10 + l);
            const engine::Vector3 &a = at[static_cast<size_t>(k)], &b = at[static_cast<size_t>(k) + 1];
            EXPECT_EQ(p.z, 0.0f);
            // Between two links, near the chord between them, in order along it.
            EXPECT_GT(p.x, a.x - 1e-4f);
            EXPECT_LT(p.x, b.x + 1e-4f);
            // The share of the way along the chord, measured in x: between 0.3 and 0.6, a point at
            // 0.45 gives 0.5 and should lie near the middle height.
            float t = (p.x - a.x) / (b.x - a.x);
            EXPECT_NEAR(p.y, a.y + (b.y - a.y) * t, 0.05f);
        }
    // Links in a straight even row draw a straight even line.
    links.clear();
    Links({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}}, false);
    curve->StartRendering(line, &links);
    StepFrames(2);
    // Four links without the repeat leave three gaps of 33 steps, 99 in all, plus the starting
    // point. Position 33 is therefore at x = 1 and position 99 at x = 3.
    ASSERT_EQ(line->PositionCount(), 100);
    for (int i = 0; i < 100; ++i) {
        engine::Vector3 p = line->GetPosition(i);
        EXPECT_NEAR(p.x, p.y, 1e-4f);
        EXPECT_NEAR(p.x, static_cast<float>(i) / 33.0f, 1e-4f);
    }
}

TEST_F(CurvedLineTest, ALineOfOneLinkIsItsOnePointAndTheDrawingEndsWithTheLinks) {
    Links({{1.0f, 2.0f, 0.0f}}, false);
    curve->StartRendering(line, &links);
    // A single link has no gap to divide, so there are no steps and only the link itself is drawn.
    EXPECT_EQ(curve->SegmentsBetweenTwoPoints(), 0);
    StepFrames(2);
    ASSERT_EQ(line->PositionCount(), 1);
    EXPECT_EQ(line->GetPosition(0), (engine::Vector3{1.0f, 2.0f, 0.0f}));
    links.front()->GetTransform()->SetPosition({1.5f, 2.0f, 0.0f});
    StepFrame();
    EXPECT_EQ(line->GetPosition(0), (engine::Vector3{1.5f, 2.0f, 0.0f})) << "redrawn every frame";

    // Emptying the list is enough to end the drawing; the next frame notices it without a stop
    // call.
    links.clear();
    StepFrame();
    EXPECT_EQ(line->PositionCount(), 0);
    EXPECT_FALSE(curve->IsRendering());
}

class RopeTest : public testing::ArenaFixture {};

TEST_F(RopeTest, TheRopeHangsFromTheHookToTheFigureStraightensAsItRisesAndGoesWithItsLinks) {
    ASSERT_NE(StartArena(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return FigureReady(); }, 3.0f));
    Rope* rope = arena->rope.Get();
    ASSERT_NE(rope, nullptr);
    // Ten links with the last listed twice, the same doubling that CurvedLineTest builds by hand.
    ASSERT_EQ(rope->RopeSegments().size(), 11u);
    EXPECT_EQ(rope->RopeSegments()[9].Get(), rope->RopeSegments()[10].Get());
    auto* line = rope->GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 101);
    engine::Vector3 hook = rope->hook->GetTransform()->Position(),
                    figure = Figure()->GetTransform()->Position();
    EXPECT_NEAR(line->GetPosition(0).y, hook.y, 0.8f) << "from the hook";
    EXPECT_NEAR((line->GetPosition(100) - figure).Magnitude(), 0.0f, 0.5f) << "to the figure";
    for (int i = 0; i + 1 < 101; ++i)
        EXPECT_LT((line->GetPosition(i + 1) - line->GetPosition(i)).Magnitude(), 0.6f) << "no jumps";

    // Only the event is raised, which does not stand for the figure's own movement, so the test
    // moves the figure itself and checks that the straight line's end follows.
    Tumblet::OnTumbletLeaveTween.Raise();  // the figure starts rising out
    EXPECT_TRUE(rope->IsFakeRopeGenerated());
    Figure()->GetTransform()->SetPosition(figure + engine::Vector3{0.4f, 1.0f, 0.0f});
    StepFrames(3);
    ASSERT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), hook);
    EXPECT_NEAR((line->GetPosition(1) - Figure()->GetTransform()->Position()).Magnitude(), 0.0f, 0.05f);

    // Copied first, so the links can still be asked about after the rope is destroyed; a reference
    // to a destroyed link tests false.
    std::vector<engine::Ref<RopeSegment>> links = rope->RopeSegments();
    rope->DestroyRope();
    StepFrame();
    EXPECT_EQ(line->PositionCount(), 0);
    EXPECT_FALSE(rope->IsFakeRopeGenerated());
    for (const auto& link : links) EXPECT_FALSE(link);
}

}  // namespace
}  // namespace game
