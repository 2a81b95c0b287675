// Bodies move as Box2D integrates them, and their transforms follow.

#include <cmath>

#include "PhysicsScene.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"
#include "tests/platform/lang/ExpectThrowMessage.h"

using engine::ForceMode2D;
using engine::RigidbodyType2D;
using engine::Vector2;
using physicstest::PhysicsScene;

namespace {

struct DragCase {
    const char* name;
    float drag;
    float gravityScale;
    Vector2 start;
};

class DragTest : public PhysicsScene, public ::testing::WithParamInterface<DragCase> {};

// Box2D's step: v = (v + h g s) / (1 + h drag), then x += h v. The body and its transform end where that
// integration puts them.
TEST_P(DragTest, BodySlowsAsBox2DPredicts) {
    const DragCase& c = GetParam();
    auto* g = Make("Body", {0.0f, 0.0f});
    auto* rb = Body(g, RigidbodyType2D::Dynamic, c.gravityScale);
    Circle(g, 0.25f);
    rb->SetDrag(c.drag);
    rb->SetVelocity(c.start);
    const float h = kStep, gravity = -9.81f;
    float vx = c.start.x, vy = c.start.y, x = 0.0f, y = 0.0f;
    for (int i = 0; i < 50; ++i) {
        vx = vx / (1.0f + h * c.drag);
        vy = (vy + h * gravity * c.gravityScale) / (1.0f + h * c.drag);
        x += h * vx;
        y += h * vy;
    }
    Step(50);
    Vector2 v = rb->Velocity();
    EXPECT_NEAR(v.x, vx, 1e-3f + 1e-4f * std::fabs(vx));
    EXPECT_NEAR(v.y, vy, 1e-3f + 1e-4f * std::fabs(vy));
    Vector2 p = PositionOf(g);
    EXPECT_NEAR(p.x, x, 1e-3f);
    EXPECT_NEAR(p.y, y, 1e-3f);
    EXPECT_NEAR(rb->Position().x, p.x, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, DragTest,
                         ::testing::Values(DragCase{"NoDragNoGravity", 0.0f, 0.0f, {10.0f, 0.0f}},
                                           DragCase{"LightDrag", 0.5f, 0.0f, {10.0f, 4.0f}},
                                           DragCase{"HeavyDrag", 10.0f, 0.0f, {10.0f, 0.0f}},
                                           DragCase{"DragAndGravity", 2.0f, 1.0f, {3.0f, 5.0f}},
                                           DragCase{"DoubleGravity", 0.0f, 2.0f, {0.0f, 0.0f}},
                                           DragCase{"NegativeGravityScale", 1.0f, -0.5f, {0.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PushCase {
    const char* name;
    RigidbodyType2D type;
    ForceMode2D mode;
    float mass;
    Vector2 push;
    Vector2 expected;  ///< velocity after one step, gravity off
};

class PushTest : public PhysicsScene, public ::testing::WithParamInterface<PushCase> {};

// An impulse changes the velocity by J / m at once; a force by F / m over one step; bodies that are not
// dynamic ignore both.
TEST_P(PushTest, VelocityAfterOneStep) {
    const PushCase& c = GetParam();
    auto* g = Make("Body", {0.0f, 0.0f});
    auto* rb = Body(g, c.type, 0.0f);
    Box(g, {1.0f, 1.0f});
    rb->SetMass(c.mass);
    Step();  // the body exists and is awake
    rb->AddForce(c.push, c.mode);
    Step();
    EXPECT_NEAR(rb->Velocity().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(rb->Velocity().y, c.expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PushTest,
    ::testing::Values(
        PushCase{"Impulse", RigidbodyType2D::Dynamic, ForceMode2D::Impulse, 2.0f, {4.0f, 0.0f}, {2.0f, 0.0f}},
        PushCase{"Force", RigidbodyType2D::Dynamic, ForceMode2D::Force, 2.0f, {0.0f, 100.0f}, {0.0f, 1.0f}},
        PushCase{"HeavyImpulse",
                 RigidbodyType2D::Dynamic,
                 ForceMode2D::Impulse,
                 50.0f,
                 {0.0f, -5.0f},
                 {0.0f, -0.1f}},
        PushCase{"KinematicIgnores",
                 RigidbodyType2D::Kinematic,
                 ForceMode2D::Impulse,
                 1.0f,
                 {4.0f, 0.0f},
                 {0.0f, 0.0f}},
        PushCase{
            "StaticIgnores", RigidbodyType2D::Static, ForceMode2D::Force, 1.0f, {4.0f, 0.0f}, {0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The mass is the whole body's mass whatever its colliders' areas: two bodies of the same mass but
// different sizes take the same impulse alike.
TEST_F(PhysicsScene, MassDoesNotDependOnColliderSize) {
    auto* small = Make("Small", {0.0f, 0.0f});
    auto* large = Make("Large", {10.0f, 0.0f});
    auto* a = Body(small, RigidbodyType2D::Dynamic, 0.0f);
    auto* b = Body(large, RigidbodyType2D::Dynamic, 0.0f);
    Circle(small, 0.1f);
    Box(large, {3.0f, 2.0f});
    Circle(large, 1.0f)->SetOffset({2.0f, 0.0f});  // a second shape adds area, not mass
    a->SetMass(3.0f);
    b->SetMass(3.0f);
    Step();
    a->AddForce({6.0f, 0.0f}, ForceMode2D::Impulse);
    b->AddForce({6.0f, 0.0f}, ForceMode2D::Impulse);
    Step();
    EXPECT_NEAR(a->Velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(b->Velocity().x, 2.0f, 1e-4f);
}

// Moving a body's transform moves the body (static, kinematic and dynamic alike); setting the body's
// position moves the transform at once.
TEST_F(PhysicsScene, TransformAndBodyFollowEachOther) {
    for (RigidbodyType2D type :
         {RigidbodyType2D::Static, RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto* g = Make("Body", {0.0f, 0.0f});
        auto* rb = Body(g, type, 0.0f);
        Box(g, {1.0f, 1.0f});
        Step();
        g->GetTransform()->SetPosition({4.0f, -2.0f, 7.0f});
        g->GetTransform()->SetEulerAngles({0.0f, 0.0f, 30.0f});
        Step();
        EXPECT_NEAR(rb->Position().x, 4.0f, 1e-5f);
        EXPECT_NEAR(rb->Position().y, -2.0f, 1e-5f);
        EXPECT_NEAR(rb->Rotation(), 30.0f, 1e-3f);
        EXPECT_TRUE(rb->GetGameObject()->GetComponent<engine::BoxCollider2D>()->OverlapPoint(
            {4.52f, -2.2f}));  // inside only when turned
        rb->SetPosition({-1.0f, 1.0f});
        EXPECT_NEAR(PositionOf(g).x, -1.0f, 1e-5f);
        EXPECT_NEAR(g->GetTransform()->Position().z, 7.0f, 1e-5f);  // z is the transform's own
        engine::Object::DestroyImmediate(g);
    }
}

// MovePosition moves a body in the next step as motion: a kinematic paddle sweeping 3 units in one step
// knocks the ball in its way (a jump there would pass it by), arrives exactly and keeps its own velocity;
// a dynamic body gets there too. A static or inactive body is put there at once.
TEST_F(PhysicsScene, MovePositionSweepsThroughTheStep) {
    auto* ball = Make("Ball", {1.0f, 0.0f});
    auto* ballBody = Body(ball, RigidbodyType2D::Dynamic, 0.0f);
    Circle(ball, 0.25f);
    auto* paddle = Make("Paddle", {0.0f, 0.0f});
    auto* paddleBody = Body(paddle, RigidbodyType2D::Kinematic);
    Box(paddle, {0.5f, 2.0f});
    paddleBody->SetVelocity({0.0f, 0.5f});
    Step();
    paddleBody->MovePosition({5.0f, 4.0f});
    paddleBody->MovePosition({3.0f, 0.01f});         // the last call counts
    EXPECT_NEAR(PositionOf(paddle).x, 0.0f, 1e-6f);  // nothing before the step
    Step();
    EXPECT_EQ(PositionOf(paddle), Vector2(3.0f, 0.01f));
    EXPECT_EQ(paddleBody->Velocity(), Vector2(0.0f, 0.5f));
    EXPECT_GT(ballBody->Velocity().x, 1.0f);
    Step();
    EXPECT_NEAR(PositionOf(paddle).y, 0.02f, 1e-5f);  // on its own velocity again

    auto* crate = Make("Crate", {-5.0f, 0.0f});
    auto* crateBody = Body(crate, RigidbodyType2D::Dynamic, 0.0f);
    Box(crate, {0.5f, 0.5f});
    Step();
    crateBody->MovePosition({-4.0f, 1.0f});
    Step();
    EXPECT_NEAR(PositionOf(crate).x, -4.0f, 1e-4f);
    EXPECT_NEAR(PositionOf(crate).y, 1.0f, 1e-4f);
    EXPECT_NEAR(crateBody->Velocity().x, 0.0f, 1e-6f);

    auto* post = Make("Post", {0.0f, -5.0f});
    auto* postBody = Body(post, RigidbodyType2D::Static);
    Box(post, {0.5f, 0.5f});
    postBody->MovePosition({1.0f, -5.0f});
    EXPECT_EQ(PositionOf(post), Vector2(1.0f, -5.0f));
    crate->SetActive(false);
    crateBody->MovePosition({-6.0f, 0.0f});
    EXPECT_EQ(PositionOf(crate), Vector2(-6.0f, 0.0f));
    Step();
    ExpectThrowMessage<lang::ArgumentOutOfRangeException>(
        [&] {
            paddleBody->MovePosition({0.0f, INFINITY});
        },
        "Rigidbody2D: the value must be a finite number. (Parameter 'position')");
}

// A spinning body turns its transform about z.
TEST_F(PhysicsScene, RotationIsWrittenBack) {
    auto* g = Make("Wheel", {0.0f, 0.0f});
    auto* rb = Body(g, RigidbodyType2D::Dynamic, 0.0f);
    Circle(g, 0.5f);
    rb->SetAngularDrag(0.0f);
    rb->SetAngularVelocity(90.0f);
    Step(50);  // one second
    EXPECT_NEAR(rb->Rotation(), 90.0f, 0.01f);
    EXPECT_NEAR(g->GetTransform()->EulerAngles().z, 90.0f, 0.01f);
}

// A body at rest falls asleep; a push or WakeUp wakes it.
TEST_F(PhysicsScene, RestingBodySleepsAndWakes) {
    auto* floor = Make("Floor", {0.0f, -0.5f});
    Box(floor, {10.0f, 1.0f});
    auto* g = Make("Crate", {0.0f, 0.5f});
    auto* rb = Body(g, RigidbodyType2D::Dynamic);
    Box(g, {1.0f, 1.0f});
    Step(100);
    EXPECT_TRUE(rb->IsSleeping());
    rb->AddForce({0.0f, 1.0f}, ForceMode2D::Impulse);
    EXPECT_TRUE(rb->IsAwake());
    Step(100);
    ASSERT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_TRUE(rb->IsAwake());
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(PhysicsScene, BadValuesAreRefused) {
    auto* rb = Body(Make("Body", {0.0f, 0.0f}), RigidbodyType2D::Dynamic);
    using E = lang::ArgumentOutOfRangeException;
    ExpectThrowMessage<E>([&] { rb->SetMass(0.0f); },
                          "Rigidbody2D: the mass must be above 0 and finite. (Parameter 'mass')");
    ExpectThrowMessage<E>([&] { rb->SetDrag(-1.0f); },
                          "Rigidbody2D: the drag must be 0 or more and finite. (Parameter 'drag')");
    ExpectThrowMessage<E>(
        [&] {
            rb->SetVelocity({NAN, 0.0f});
        },
        "Rigidbody2D: the value must be a finite number. (Parameter 'velocity')");
    ExpectThrowMessage<E>([&] { engine::Physics2D::IgnoreLayerCollision(0, 32); },
                          "Physics2D: layers are 0 to 31. (Parameter 'layerB')");
    EXPECT_NEAR(rb->Mass(), 1.0f, 0.0f);
}

// Template values skip the setters; a bad one is logged and replaced before Box2D sees it.
TEST_F(PhysicsScene, BadTemplateValuesFallBackToDefaults) {
    lang::LogCapture log;
    auto* g = engine::GameObject::Create("Body");
    g->SetActive(false);
    auto* rb = g->AddComponent<engine::Rigidbody2D>();
    const lang::Type& type = lang::TypeOf<engine::Rigidbody2D>();
    *static_cast<float*>(type.FindField("drag")->Get(static_cast<void*>(rb))) = -3.0f;
    g->SetActive(true);
    EXPECT_TRUE(log.Contains("Rigidbody2D on 'Body': drag must be 0 or more; the default is used."));
    EXPECT_NEAR(rb->Drag(), 0.0f, 0.0f);
}

}  // namespace
