// Collider shapes as Box2D gets them: which points they cover, under offsets, scales, turns and parents,
// and what happens to outlines Box2D cannot take.

#include <cmath>

#include "PhysicsScene.h"
#include "platform/engine/physics/EdgeCollider2D.h"
#include "platform/engine/physics/IPhysicsShapeSource.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/lang/Log.h"

using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vector2;
using physicstest::PhysicsScene;

namespace {

enum class Shape { Box, Circle, Square, LShape, TwelveGon };

struct CoverCase {
    const char* name;
    Shape shape;
    Vector2 offset;
    engine::Vector3 scale;
    float turn;                            ///< degrees about z
    std::vector<Vector2> inside, outside;  ///< world points; the object sits at (1, 2)
};

class CoverTest : public PhysicsScene, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverTest, CoversItsPoints) {
    const CoverCase& c = GetParam();
    GameObject* g = Make("Shape", {1.0f, 2.0f});
    g->GetTransform()->SetLocalScale(c.scale);
    g->GetTransform()->SetEulerAngles({0.0f, 0.0f, c.turn});
    engine::Collider2D* collider = nullptr;
    switch (c.shape) {
        case Shape::Box:
            collider = Box(g, {2.0f, 1.0f});
            break;
        case Shape::Circle:
            collider = Circle(g, 0.5f);
            break;
        case Shape::Square:
            collider = g->AddComponent<engine::PolygonCollider2D>();
            break;  // the default outline
        case Shape::LShape:
            collider = g->AddComponent<engine::PolygonCollider2D>();
            static_cast<engine::PolygonCollider2D*>(collider)->SetPoints(
                {{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 2.0f}, {0.0f, 2.0f}});
            break;
        case Shape::TwelveGon: {
            std::vector<Vector2> ring;
            for (int i = 0; i < 12; ++i) ring.push_back({std::cos(i * 0.5235988f), std::sin(i * 0.5235988f)});
            collider = g->AddComponent<engine::PolygonCollider2D>();
            static_cast<engine::PolygonCollider2D*>(collider)->SetPoints(ring);
            break;
        }
    }
    collider->SetOffset(c.offset);
    Step();
    for (Vector2 p : c.inside) {
        SCOPED_TRACE(testing::Message() << "inside (" << p.x << ", " << p.y << ")");
        EXPECT_TRUE(collider->OverlapPoint(p));
        EXPECT_EQ(engine::Physics2D::OverlapPoint(p), collider);
    }
    for (Vector2 p : c.outside) {
        SCOPED_TRACE(testing::Message() << "outside (" << p.x << ", " << p.y << ")");
        EXPECT_FALSE(collider->OverlapPoint(p));
        EXPECT_EQ(engine::Physics2D::OverlapPoint(p), nullptr);
    }
}

const engine::Vector3 kOne{1.0f, 1.0f, 1.0f};

const CoverCase kCoverCases[] = {
    CoverCase{"Box", Shape::Box, {}, kOne, 0.0f, {{1.9f, 2.4f}, {0.1f, 1.6f}}, {{2.1f, 2.0f}, {1.0f, 2.6f}}},
    CoverCase{"BoxOffset", Shape::Box, {1.0f, 0.0f}, kOne, 0.0f, {{2.9f, 2.0f}}, {{0.1f, 2.0f}}},
    CoverCase{
        "BoxScaled", Shape::Box, {}, {2.0f, 3.0f, 1.0f}, 0.0f, {{2.9f, 3.4f}}, {{3.1f, 2.0f}, {1.0f, 3.6f}}},
    CoverCase{
        "BoxMirrored", Shape::Box, {1.0f, 0.0f}, {-1.0f, 1.0f, 1.0f}, 0.0f, {{-0.9f, 2.0f}}, {{2.9f, 2.0f}}},
    CoverCase{"BoxTurned", Shape::Box, {}, kOne, 90.0f, {{1.4f, 2.9f}}, {{1.9f, 2.0f}}},
    CoverCase{"BoxTurnedOffset", Shape::Box, {1.0f, 0.0f}, kOne, 90.0f, {{1.0f, 3.9f}}, {{2.5f, 2.0f}}},
    CoverCase{"Circle", Shape::Circle, {}, kOne, 0.0f, {{1.45f, 2.0f}}, {{1.4f, 2.4f}}},
    CoverCase{"CircleScaledTakesLargerAxis",
              Shape::Circle,
              {},
              {1.0f, 3.0f, 1.0f},
              0.0f,
              {{2.4f, 2.0f}},
              {{2.6f, 2.0f}}},
    CoverCase{"DefaultPolygonIsUnitSquare", Shape::Square, {}, kOne, 0.0f, {{1.45f, 2.45f}}, {{1.55f, 2.0f}}},
    CoverCase{"ConcavePolygon",
              Shape::LShape,
              {},
              kOne,
              0.0f,
              {{2.9f, 2.5f}, {1.5f, 3.9f}, {1.9f, 2.9f}},
              {{2.5f, 3.5f}, {3.1f, 2.5f}}},
    CoverCase{"PolygonOfTwelvePoints",
              Shape::TwelveGon,
              {},
              kOne,
              0.0f,
              {{1.95f, 2.0f}, {1.0f, 2.95f}, {1.6f, 2.6f}},
              {{1.75f, 2.75f}, {2.05f, 2.0f}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CoverTest, ::testing::ValuesIn(kCoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A resized box covers its new size at once (a touch area following a laid-out rectangle).
TEST_F(PhysicsScene, BoxResizedAtRunTime) {
    GameObject* g = Make("Button", {0.0f, 0.0f});
    auto* box = Box(g, {1.0f, 1.0f});
    Step();
    EXPECT_FALSE(box->OverlapPoint({1.0f, 0.0f}));
    box->SetSize({3.0f, 1.0f});
    EXPECT_TRUE(box->OverlapPoint({1.0f, 0.0f}));
    box->SetOffset({-2.0f, 0.0f});
    EXPECT_FALSE(box->OverlapPoint({1.0f, 0.0f}));
    EXPECT_TRUE(box->OverlapPoint({-3.4f, 0.0f}));
}

// An edge path is a solid wall from both sides: balls dropped from above and thrown from below stop at it.
TEST_F(PhysicsScene, EdgeStopsBodiesFromBothSides) {
    GameObject* ground = Make("Ground", {0.0f, 0.0f});
    auto* edge = ground->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints({{-5.0f, 0.0f}, {0.0f, -0.5f}, {5.0f, 0.0f}});
    GameObject* above = Make("Above", {-2.0f, 2.0f});
    Body(above, RigidbodyType2D::Dynamic);
    Circle(above, 0.25f);
    GameObject* below = Make("Below", {2.0f, -3.0f});
    auto* thrown = Body(below, RigidbodyType2D::Dynamic, 0.0f);
    Circle(below, 0.25f);
    thrown->SetVelocity({0.0f, 8.0f});
    Step(100);
    EXPECT_GT(PositionOf(above).y, -0.5f);
    EXPECT_LT(PositionOf(below).y, -0.2f);
    EXPECT_FALSE(edge->OverlapPoint({0.0f, -0.5f}));  // a line has no inside
}

// A polygon without points of its own takes its object's outline.
class Outline : public engine::Behaviour, public engine::IPhysicsShapeSource {
  public:
    bool GetPhysicsShape(std::vector<Vector2>& points) const override {
        points = {{0.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}};
        return true;
    }
};

TEST_F(PhysicsScene, PolygonTakesItsObjectsOutline) {
    GameObject* g = Make("Obstacle", {0.0f, 0.0f});
    g->AddComponent<Outline>();
    auto* polygon = g->AddComponent<engine::PolygonCollider2D>();
    EXPECT_EQ(polygon->Points().size(), 3u);
    EXPECT_TRUE(polygon->OverlapPoint({0.0f, 0.8f}));
    EXPECT_FALSE(polygon->OverlapPoint({0.45f, 0.45f}));  // inside the unit square, outside the triangle
}

struct BadOutlineCase {
    const char* name;
    std::vector<Vector2> points;
    const char* message;
};

class BadOutlineTest : public PhysicsScene, public ::testing::WithParamInterface<BadOutlineCase> {};

// Outlines Box2D cannot take are reported once and touch nothing; nothing reaches Box2D's asserts.
TEST_P(BadOutlineTest, ReportedOnceAndTouchesNothing) {
    lang::LogCapture log;
    GameObject* g = Make("Shape", {0.0f, 0.0f});
    Body(g, RigidbodyType2D::Dynamic, 0.0f);
    auto* polygon = g->AddComponent<engine::PolygonCollider2D>();
    polygon->SetPoints(GetParam().points);
    Step(3);
    polygon->SetOffset({0.1f, 0.0f});  // rebuilt: not reported again
    EXPECT_EQ(log.Count(GetParam().message), 1u);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.3f, 0.3f}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadOutlineTest,
    ::testing::Values(
        BadOutlineCase{"OnePointRepeated",
                       {{0.0f, 0.0f}, {0.001f, 0.0f}, {0.0f, 0.001f}},
                       "PolygonCollider2D on 'Shape': the outline has fewer than three points apart; the "
                       "collider touches nothing."},
        BadOutlineCase{
            "Collinear",
            {{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}},
            "PolygonCollider2D on 'Shape': the outline encloses no area; the collider touches nothing."},
        BadOutlineCase{
            "Bowtie",
            {{0.0f, 0.0f}, {2.0f, 1.0f}, {2.0f, 0.0f}, {0.0f, 1.5f}},
            "PolygonCollider2D on 'Shape': the outline crosses itself; the collider touches nothing."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsScene, EdgeWithoutTwoPointsIsReported) {
    lang::LogCapture log;
    auto* edge = Make("Line", {0.0f, 0.0f})->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints({{1.0f, 1.0f}, {1.001f, 1.0f}});
    EXPECT_EQ(
        log.Count("EdgeCollider2D on 'Line': fewer than two points apart; the collider touches nothing."),
        1u);
}

// Colliders find their body: one added before its Rigidbody2D moves onto the body when it comes; when the
// Rigidbody2D is destroyed alone, the collider stays where it is on a static body of its own.
TEST_F(PhysicsScene, CollidersMoveBetweenBodies) {
    GameObject* g = Make("Crate", {0.0f, 0.0f});
    auto* box = Box(g, {1.0f, 1.0f});
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    auto* rb = Body(g, RigidbodyType2D::Dynamic);
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    Step(25);  // falls with its body
    Vector2 fallen = PositionOf(g);
    EXPECT_LT(fallen.y, -0.5f);
    EXPECT_TRUE(box->OverlapPoint(fallen));
    engine::Object::DestroyImmediate(rb);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    Step(25);
    EXPECT_NEAR(PositionOf(g).y, fallen.y, 1e-5f);
    EXPECT_TRUE(box->OverlapPoint(fallen));
}

// A collider on a child rides on its parent's body and follows the child when it moves on that body.
TEST_F(PhysicsScene, ChildColliderFollowsItsPlaceOnTheBody) {
    GameObject* cart = Make("Cart", {0.0f, 0.0f});
    auto* rb = Body(cart, RigidbodyType2D::Kinematic);
    GameObject* flag = Make("Flag", {0.0f, 0.0f});
    flag->GetTransform()->SetParent(cart->GetTransform());
    flag->GetTransform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto* box = Box(flag, {0.5f, 0.5f});
    rb->SetVelocity({1.0f, 0.0f});
    Step(50);
    EXPECT_NEAR(PositionOf(flag).x, 2.0f, 1e-3f);
    EXPECT_TRUE(box->OverlapPoint({2.0f, 0.0f}));
    flag->GetTransform()->SetLocalPosition({0.0f, 3.0f, 0.0f});
    Step();
    EXPECT_TRUE(box->OverlapPoint({1.02f, 3.0f}));
    EXPECT_FALSE(box->OverlapPoint({2.02f, 0.0f}));
}

// Moved under another body's object, a collider rides on that body from the next step; taken out to the
// scene root, it stays where it is on a body of its own.
TEST_F(PhysicsScene, ReparentedColliderChangesBody) {
    GameObject* left = Make("Left", {-3.0f, 0.0f});
    auto* leftBody = Body(left, RigidbodyType2D::Kinematic);
    GameObject* right = Make("Right", {3.0f, 0.0f});
    auto* rightBody = Body(right, RigidbodyType2D::Kinematic);
    GameObject* flag = Make("Flag", {-3.0f, 1.0f});
    flag->GetTransform()->SetParent(left->GetTransform());
    auto* box = Box(flag, {0.5f, 0.5f});
    EXPECT_EQ(box->AttachedRigidbody(), leftBody);
    flag->GetTransform()->SetParent(right->GetTransform(), false);  // local (0, 1): above Right now
    Step();
    EXPECT_EQ(box->AttachedRigidbody(), rightBody);
    rightBody->SetVelocity({0.0f, 1.0f});
    Step(50);
    EXPECT_TRUE(box->OverlapPoint({3.0f, 2.0f}));
    flag->GetTransform()->SetParent(nullptr);
    Step();
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    Step(10);
    EXPECT_TRUE(box->OverlapPoint(PositionOf(flag)));
    EXPECT_NEAR(PositionOf(flag).y, 2.02f, 0.03f);  // no longer carried up
}

// A disabled collider touches nothing; enabled again, it does.
TEST_F(PhysicsScene, DisabledColliderIsGone) {
    GameObject* g = Make("Pad", {0.0f, 0.0f});
    auto* box = Box(g, {1.0f, 1.0f});
    box->SetEnabled(false);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.0f, 0.0f}), box);
}

}  // namespace
