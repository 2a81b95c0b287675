/*
 * Checks the ribbon mesh that trails a moving object: which points it keeps, where their edges
 * lie, which way the triangles face, and what texture coordinates and colours they carry. Each
 * test wakes a ribbon with its fields set, steps frames with or without moving the object, and
 * reads the mesh back. Points run from the object to the tail with two vertices each, so n points
 * give 2n vertices and 6(n - 1) triangle indices. Vertices are relative to the object, so older
 * points show up as offsets behind it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/core/effects/MeshPath.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

class MeshPathTest : public testing::GameTest {
  protected:
    /// A ribbon on an object at `start`, woken with the given fields.
    MeshPath* MakeRibbon(engine::Vector3 start, float rotationAngle, float size, float lifetime,
                         bool gradient = false) {
        engine::GameObject* object = engine::GameObject::Create("Shell");
        // Inactive until every field is set, because activation is what wakes the ribbon.
        object->SetActive(false);
        object->GetTransform()->SetPosition(start);
        auto* ribbon = object->AddComponent<MeshPath>();
        ribbon->rotationAngle = rotationAngle;
        ribbon->size = size;
        ribbon->lifetime = lifetime;
        ribbon->shouldUseGradient = gradient;
        // White to black, and opaque to clear. The alpha of 1 in the colour keys does not count:
        // the second list gives the alpha, which is why the tail is expected at 0.
        ribbon->color.SetKeys({{engine::Color(1, 1, 1, 1), 0.0f}, {engine::Color(0, 0, 0, 1), 1.0f}},
                              {{1.0f, 0.0f}, {0.0f, 1.0f}});
        object->SetActive(true);
        return ribbon;
    }
    /// Steps `frames` frames, moving the object by `step` before each.
    void Move(MeshPath* ribbon, engine::Vector3 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Transform* t = ribbon->GetTransform();
            // Moved before the step, so each frame lays its point at a new place and three frames
            // give three points.
            t->SetPosition(t->Position() + step);
            StepFrame();
        }
    }
};

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(MeshPathTest, TheFirstFrameHasOnePointTwoVerticesNoTrianglesAndATextureCoordinateOfZero) {
    MeshPath* ribbon = MakeRibbon({2, 3, 0}, 0.0f, 0.5f, 0.5f);
    ASSERT_NE(ribbon->GetMesh(), nullptr);
    EXPECT_EQ(ribbon->GetComponent<engine::MeshFilter>()->GetSharedMesh(), ribbon->GetMesh());
    EXPECT_TRUE(ribbon->GetMesh()->IsDynamic());
    StepFrame();
    const engine::Mesh& mesh = *ribbon->GetMesh();
    ASSERT_EQ(ribbon->Points().size(), 1u);
    ASSERT_EQ(mesh.VertexCount(), 2);
    // The object stands at (2, 3, 0), yet the edges lie around zero. An angle of 0 puts them along
    // x, `size` to either side.
    ExpectNear(mesh.Vertices()[0], {0.5f, 0, 0});
    ExpectNear(mesh.Vertices()[1], {-0.5f, 0, 0});
    EXPECT_TRUE(mesh.Triangles().empty());
    ASSERT_EQ(mesh.Uv().size(), 2u);
    // The coordinate along the ribbon is k / (n - 1), which for a single point would be 0 / 0.
    EXPECT_EQ(mesh.Uv()[0].y, 0.0f);  // not NaN
    EXPECT_EQ(mesh.Uv()[1].y, 0.0f);
    EXPECT_TRUE(mesh.Colors().empty());
}

TEST_F(MeshPathTest, APointLivesForItsLifetimeOfGameTime) {
    MeshPath* ribbon = MakeRibbon({0, 0, 0}, 0.0f, 0.1f, 0.5f);
    // 120 frames are four lifetimes, so old points have long been dropping off and the count has
    // settled. The tolerance of one point leaves room for rounding in the summed frame times.
    StepFrames(120);  // 60 frames a second: a point lives about 30 frames
    EXPECT_NEAR(static_cast<double>(ribbon->Points().size()), 30.0, 1.0);
    // The front point is the newest and still has its whole lifetime left; the one at the back has
    // the least, but never below zero.
    EXPECT_FLOAT_EQ(ribbon->Points().front().time, 0.5f);
    EXPECT_GE(ribbon->Points().back().time, 0.0f);
}

TEST_F(MeshPathTest, ABandFollowsThePathWithBothTrianglesOfASegmentFacingTheSameWay) {
    struct Case {
        const char* name;
        float stepX;
        std::vector<int> triangles;
    };
    // Vertices 0 and 1 are the upper and lower edge at the object, 2 and 3 those one step behind.
    // Moving left mirrors the band in x, so the index order has to change with the direction to
    // keep every triangle clockwise with x to the right and y up.
    const Case cases[] = {
        {"moving right", 1.0f, {1, 2, 0, 1, 3, 2, 3, 4, 2, 3, 5, 4}},
        {"moving left", -1.0f, {0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 90 degrees turns the edges from x to y, across the path, and ten seconds of life keep
        // all the points.
        MeshPath* ribbon = MakeRibbon({0, 1, 0}, 90.0f, 0.25f, 10.0f);
        Move(ribbon, {c.stepX, 0, 0}, 3);
        const engine::Mesh& mesh = *ribbon->GetMesh();
        ASSERT_EQ(mesh.VertexCount(), 6);
        for (int k = 0; k < 3; ++k) {  // edges `size` above and below the path, relative to the object
            ExpectNear(mesh.Vertices()[2 * k], {-c.stepX * static_cast<float>(k), 0.25f, 0});
            ExpectNear(mesh.Vertices()[2 * k + 1], {-c.stepX * static_cast<float>(k), -0.25f, 0});
            EXPECT_FLOAT_EQ(mesh.Uv()[2 * k].x, 0.0f);
            EXPECT_FLOAT_EQ(mesh.Uv()[2 * k + 1].x, 1.0f);
            EXPECT_FLOAT_EQ(mesh.Uv()[2 * k].y,
                            static_cast<float>(k) / 2.0f);  // 0 at the object, 1 at the tail
        }
        EXPECT_EQ(mesh.Triangles(), c.triangles);
    }
}

TEST_F(MeshPathTest, TheGradientRunsFromItsColourAtTheObjectToItsColourAtTheTail) {
    MeshPath* ribbon = MakeRibbon({0, 0, 0}, 90.0f, 0.2f, 10.0f, true);
    Move(ribbon, {0.5f, 0, 0}, 3);
    const std::vector<engine::Color>& colors = ribbon->GetMesh()->Colors();
    ASSERT_EQ(colors.size(), 6u);
    // Rounding to the nearest would give 128 instead, as half of 255 is 127.5.
    const float half = 127.0f / 255.0f;  // 255 + (0 - 255) x 0.5, cut to a whole byte
    const engine::Color expected[] = {{1, 1, 1, 1}, {half, half, half, half}, {0, 0, 0, 0}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        for (int side = 0; side < 2; ++side) {
            const engine::Color& got = colors[static_cast<size_t>(2 * k + side)];
            EXPECT_FLOAT_EQ(got.r, expected[k].r);
            EXPECT_FLOAT_EQ(got.g, expected[k].g);
            EXPECT_FLOAT_EQ(got.b, expected[k].b);
            EXPECT_FLOAT_EQ(got.a, expected[k].a);
        }
    }
}

}  // namespace
}  // namespace game
