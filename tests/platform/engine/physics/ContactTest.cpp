// Trigger and collision callbacks: which pairs meet, how often each side hears of it, in which order, and
// what an earlier callback's destroy or deactivation does to the later ones.

#include <stdexcept>

#include "PhysicsScene.h"
#include "platform/engine/physics/HingeJoint2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/lang/Log.h"

using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vector2;
using physicstest::ContactLog;
using physicstest::Count;
using physicstest::Journal;
using physicstest::PhysicsScene;

namespace {

enum class Target { StaticWall, StaticTriggerWall, StaticBodyWall, KinematicObstacle, DynamicObstacle };

struct MeetCase {
    const char* name;
    Target target;
    bool shellHasBody;  ///< a kinematic Rigidbody2D; without one the shell is a static collider moved around
    bool ignoreLayers;  ///< the shell's layer and the target's do not collide
    int expected;       ///< enters (and exits) on each side
};

class ShellMeetsTest : public PhysicsScene, public ::testing::WithParamInterface<MeetCase> {};

// A shell (a trigger moved by its transform every frame, as the game moves it) flies up through a target:
// each side hears one enter and one exit, whatever the target's body; two colliders that are both static
// never meet, nor do layers that ignore each other.
TEST_P(ShellMeetsTest, BothSidesHearItOnce) {
    const MeetCase& c = GetParam();
    GameObject* target = Make("Target", {0.0f, 3.0f});
    switch (c.target) {
        case Target::StaticWall:
            Box(target, {2.0f, 0.2f});
            break;
        case Target::StaticTriggerWall:
            Box(target, {2.0f, 0.2f}, true);
            break;
        case Target::StaticBodyWall:
            Body(target, RigidbodyType2D::Static);
            Box(target, {2.0f, 0.2f});
            break;
        case Target::KinematicObstacle:
            Body(target, RigidbodyType2D::Kinematic);
            Box(target, {2.0f, 0.2f});
            break;
        case Target::DynamicObstacle:
            Body(target, RigidbodyType2D::Dynamic, 0.0f);
            Box(target, {2.0f, 0.2f});
            break;
    }
    Log(target);
    GameObject* shell = Make("Shell", {0.0f, 0.0f});
    if (c.shellHasBody) Body(shell, RigidbodyType2D::Kinematic);
    Circle(shell, 0.1f, true);
    Log(shell);
    if (c.ignoreLayers) {
        shell->SetLayer(8);
        target->SetLayer(9);
        engine::Physics2D::IgnoreLayerCollision(8, 9);
    }
    bool moving = c.target == Target::KinematicObstacle;
    for (int frame = 0; frame < 60; ++frame) {
        MoveBy(shell, {0.0f, 0.1f});
        if (moving) MoveBy(target, {frame % 2 ? 0.05f : -0.05f, 0.0f});  // the obstacle moves too
        Step();
    }
    EXPECT_EQ(Count(journal, "Shell.TriggerEnter(Target)"), c.expected);
    EXPECT_EQ(Count(journal, "Target.TriggerEnter(Shell)"), c.expected);
    EXPECT_EQ(Count(journal, "Shell.TriggerExit(Target)"), c.expected);
    EXPECT_EQ(Count(journal, "Target.TriggerExit(Shell)"), c.expected);
    EXPECT_EQ(journal.size(), static_cast<size_t>(4 * c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShellMeetsTest,
    ::testing::Values(MeetCase{"StaticWall", Target::StaticWall, true, false, 1},
                      MeetCase{"StaticTriggerWall", Target::StaticTriggerWall, true, false, 1},
                      MeetCase{"StaticBodyWall", Target::StaticBodyWall, true, false, 1},
                      MeetCase{"KinematicObstacle", Target::KinematicObstacle, true, false, 1},
                      MeetCase{"DynamicObstacle", Target::DynamicObstacle, true, false, 1},
                      MeetCase{"KinematicShellWithoutBodyHitsKinematic", Target::KinematicObstacle, false,
                               false, 1},
                      MeetCase{"BothStatic", Target::StaticWall, false, false, 0},
                      MeetCase{"IgnoredLayers", Target::StaticWall, true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Overlaps that stay put are kept while everything sleeps, and end or begin however the bodies are moved
// or reshaped afterwards: by their transforms (a static zone too), by Rigidbody2D.SetPosition or a new
// scale while asleep, or by their own velocity. A trigger-only kinematic body keeps behaving as one: no
// gravity, no push, no drag.
TEST_F(PhysicsScene, TriggerPairsFollowSleepingAndMovingBodies) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    Box(zone, {2.0f, 2.0f}, true);
    Log(zone);
    GameObject* crate = Make("Crate", {0.0f, 0.0f});
    auto* crateBody = Body(crate, RigidbodyType2D::Kinematic);
    Box(crate, {0.5f, 0.5f});
    EXPECT_EQ(Record(), (Journal{"Zone.TriggerEnter(Crate)"}));
    EXPECT_EQ(Record(100), Journal{});  // two seconds: both asleep, the pair stays
    EXPECT_TRUE(crateBody->IsSleeping());
    MoveBy(zone, {5.0f, 0.0f});
    EXPECT_EQ(Record(), (Journal{"Zone.TriggerExit(Crate)"}));
    MoveBy(zone, {-5.0f, 0.0f});
    EXPECT_EQ(Record(), (Journal{"Zone.TriggerEnter(Crate)"}));
    EXPECT_EQ(Record(100), Journal{});
    crateBody->SetPosition({0.0f, 4.0f});
    EXPECT_EQ(Record(), (Journal{"Zone.TriggerExit(Crate)"}));
    EXPECT_EQ(Record(100), Journal{});
    crate->GetTransform()->SetLocalScale({12.0f, 12.0f, 1.0f});  // grows over the zone while both sleep
    EXPECT_EQ(Record(), (Journal{"Zone.TriggerEnter(Crate)"}));
    EXPECT_EQ(Record(100), Journal{});

    // A trigger-only kinematic shell flying on its own velocity through a static wall, and back once jointed
    // (then it is simulated as the kinematic body it is).
    GameObject* wall = Make("Wall", {6.0f, 0.0f});
    Box(wall, {0.2f, 4.0f});
    Log(wall);
    GameObject* shell = Make("Shell", {4.0f, 0.0f});
    auto* shellBody = Body(shell, RigidbodyType2D::Kinematic);
    Circle(shell, 0.1f, true);
    shellBody->SetDrag(5.0f);
    shellBody->SetVelocity({10.0f, 0.0f});
    shellBody->AddForce({0.0f, 100.0f}, engine::ForceMode2D::Impulse);
    EXPECT_EQ(Record(30), (Journal{"Wall.TriggerEnter(Shell)", "Wall.TriggerExit(Shell)"}));
    EXPECT_NEAR(PositionOf(shell).x, 10.0f, 1e-3f);
    EXPECT_NEAR(PositionOf(shell).y, 0.0f, 1e-5f);
    EXPECT_NEAR(shellBody->Velocity().x, 10.0f, 1e-4f);
    GameObject* anchor = Make("Anchor", {12.0f, 0.0f});
    Body(anchor, RigidbodyType2D::Dynamic, 0.0f);
    anchor->AddComponent<engine::HingeJoint2D>()->SetConnectedBody(shellBody);
    shellBody->SetVelocity({-10.0f, 0.0f});
    EXPECT_EQ(Record(30), (Journal{"Wall.TriggerEnter(Shell)", "Wall.TriggerExit(Shell)"}));
    EXPECT_NEAR(shellBody->Velocity().x, -10.0f, 1e-4f);
}

// A layer change takes effect at the next step: the pair ends, and begins again when the layers collide.
TEST_F(PhysicsScene, LayerChangeEndsAndRestoresAPair) {
    engine::Physics2D::IgnoreLayerCollision(0, 5);
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    Box(zone, {4.0f, 4.0f}, true);
    Log(zone);
    GameObject* body = Make("Body", {0.0f, 0.0f});
    Body(body, RigidbodyType2D::Kinematic);
    Circle(body, 0.5f);
    EXPECT_EQ(Record(2), (Journal{"Zone.TriggerEnter(Body)"}));
    body->SetLayer(5);
    EXPECT_EQ(Record(), (Journal{"Zone.TriggerExit(Body)"}));
    engine::Physics2D::IgnoreLayerCollision(0, 5, false);
    EXPECT_EQ(Record(), (Journal{"Zone.TriggerEnter(Body)"}));
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(5, 0));
}

// The documented order: per step all exits (in the order their pairs began), then all enters (oldest
// first collider, then its partner); the first collider's side before the second's; components of one
// object in component order.
TEST_F(PhysicsScene, CallbacksComeInTheDocumentedOrder) {
    GameObject* a = Make("A", {0.0f, 0.0f});
    Body(a, RigidbodyType2D::Kinematic);
    Box(a, {1.0f, 1.0f}, true);
    Log(a, "A1");
    Log(a, "A2");
    GameObject* c = Make("C", {10.0f, 0.0f});
    Box(c, {1.0f, 1.0f});
    Log(c);
    GameObject* b = Make("B", {10.0f, 0.0f});
    Box(b, {1.0f, 1.0f});
    Log(b);
    Step();
    // C and B come onto A in one step; B is moved there first, C is older.
    b->GetTransform()->SetPosition({0.2f, 0.0f, 0.0f});
    c->GetTransform()->SetPosition({-0.2f, 0.0f, 0.0f});
    EXPECT_EQ(Record(), (Journal{"A1.TriggerEnter(C)", "A2.TriggerEnter(C)", "C.TriggerEnter(A)",
                                 "A1.TriggerEnter(B)", "A2.TriggerEnter(B)", "B.TriggerEnter(A)"}));
    // B and C leave while a new D arrives: the exits first, C's pair (it began first) before B's.
    GameObject* d = Make("D", {10.0f, 0.0f});
    Box(d, {1.0f, 1.0f});
    Log(d);
    Step();
    d->GetTransform()->SetPosition({0.0f, 0.3f, 0.0f});
    b->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    c->GetTransform()->SetPosition({-10.0f, 0.0f, 0.0f});
    EXPECT_EQ(Record(), (Journal{"A1.TriggerExit(C)", "A2.TriggerExit(C)", "C.TriggerExit(A)",
                                 "A1.TriggerExit(B)", "A2.TriggerExit(B)", "B.TriggerExit(A)",
                                 "A1.TriggerEnter(D)", "A2.TriggerEnter(D)", "D.TriggerEnter(A)"}));
}

// The collider's body may sit on a parent object: both objects hear of the contact, the collider's first.
TEST_F(PhysicsScene, ParentWithTheBodyHearsItsChildrensContacts) {
    GameObject* ship = Make("Ship", {0.0f, 0.0f});
    Body(ship, RigidbodyType2D::Kinematic);
    Log(ship);
    GameObject* wing = Make("Wing", {0.0f, 0.0f});
    wing->GetTransform()->SetParent(ship->GetTransform());
    wing->GetTransform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    Box(wing, {1.0f, 1.0f}, true);
    Log(wing);
    GameObject* rock = Make("Rock", {2.0f, 0.0f});
    Circle(rock, 0.2f);
    EXPECT_EQ(Record(), (Journal{"Wing.TriggerEnter(Rock)", "Ship.TriggerEnter(Rock)"}));
    EXPECT_EQ(wing->GetComponent<engine::Collider2D>()->AttachedRigidbody(),
              ship->GetComponent<engine::Rigidbody2D>());
}

enum class Ending { Destroy, DestroyImmediate, Deactivate };

struct EndingCase {
    const char* name;
    Ending ending;
    Journal atOnce;  ///< the step the shell arrives
    Journal later;   ///< the steps after
};

class CallbackEndsOtherTest : public PhysicsScene, public ::testing::WithParamInterface<EndingCase> {};

// The wall (first: older) ends the shell in its enter callback: the shell's components hear nothing, in this
// step or later, though two of its pairs began in the same step. The others hear the shell leave in the
// next step (with null once it is destroyed); a zone that never heard it arrive (it was destroyed at once)
// does not hear it leave.
TEST_P(CallbackEndsOtherTest, EndedObjectGetsNoFurtherCallbacks) {
    const EndingCase& c = GetParam();
    GameObject* wall = Make("Wall", {0.0f, 0.0f});
    Box(wall, {1.0f, 1.0f});
    ContactLog* wallLog = Log(wall);
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    Box(zone, {3.0f, 3.0f}, true);
    Log(zone);
    GameObject* shell = Make("Shell", {5.0f, 0.0f});
    Body(shell, RigidbodyType2D::Kinematic);
    Circle(shell, 0.1f, true);
    Log(shell, "Shell1");
    Log(shell, "Shell2");
    wallLog->react = [&](ContactLog&, const std::string& callback, engine::Collider2D* other) {
        if (callback != "TriggerEnter" || !other) return;
        GameObject* g = other->GetGameObject();
        if (c.ending == Ending::Destroy) engine::Object::Destroy(g);
        if (c.ending == Ending::DestroyImmediate) engine::Object::DestroyImmediate(g);
        if (c.ending == Ending::Deactivate) g->SetActive(false);
    };
    Step();
    shell->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Record(), c.atOnce);
    EXPECT_EQ(Record(3), c.later);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallbackEndsOtherTest,
    ::testing::Values(EndingCase{"Destroy",
                                 Ending::Destroy,
                                 {"Wall.TriggerEnter(Shell)", "Zone.TriggerEnter(Shell)"},
                                 {"Wall.TriggerExit(null)", "Zone.TriggerExit(null)"}},
                      EndingCase{"DestroyImmediate",
                                 Ending::DestroyImmediate,
                                 {"Wall.TriggerEnter(Shell)"},
                                 {"Wall.TriggerExit(null)"}},
                      EndingCase{"Deactivate",
                                 Ending::Deactivate,
                                 {"Wall.TriggerEnter(Shell)", "Zone.TriggerEnter(Shell)"},
                                 {"Wall.TriggerExit(Shell)", "Zone.TriggerExit(Shell)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's order: the shell (first) returns itself to its pool in its enter; the figure still hears the
// contact, with the shell's collider, and the shell's second component does not.
TEST_F(PhysicsScene, PartnerStillHearsAContactTheFirstSideEnded) {
    GameObject* shell = Make("Shell", {5.0f, 0.0f});
    Body(shell, RigidbodyType2D::Kinematic);
    Circle(shell, 0.1f, true);
    Log(shell, "Shell1")->react = [](ContactLog& self, const std::string& callback, engine::Collider2D*) {
        if (callback == "TriggerEnter") self.GetGameObject()->SetActive(false);
    };
    Log(shell, "Shell2");
    GameObject* figure = Make("Figure", {0.0f, 0.0f});
    Body(figure, RigidbodyType2D::Dynamic, 0.0f);
    Circle(figure, 0.5f);
    engine::Collider2D* seen = nullptr;
    Log(figure)->react = [&](ContactLog&, const std::string&, engine::Collider2D* other) { seen = other; };
    Step();
    shell->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Record(), (Journal{"Shell1.TriggerEnter(Figure)", "Figure.TriggerEnter(Shell)"}));
    EXPECT_EQ(seen, shell->GetComponent<engine::Collider2D>());
    EXPECT_EQ(Record(), (Journal{"Figure.TriggerExit(Shell)"}));
    // Back from the pool somewhere else: a fresh pair when it meets the figure again, the figure first now
    // (the shell's collider was enabled again after it).
    shell->GetTransform()->SetPosition({0.3f, 0.0f, 0.0f});
    shell->SetActive(true);
    EXPECT_EQ(Record(), (Journal{"Figure.TriggerEnter(Shell)", "Shell1.TriggerEnter(Figure)"}));
}

// A solid ball lands on a floor: each side hears one enter with the impact seen from its side; the floor
// taken away ends the contact for the ball.
TEST_F(PhysicsScene, CollisionReportsTheImpactToBothSides) {
    GameObject* floor = Make("Floor", {0.0f, -0.5f});
    Box(floor, {10.0f, 1.0f});
    ContactLog* floorLog = Log(floor);
    GameObject* ball = Make("Ball", {0.0f, 2.0f});
    auto* rb = Body(ball, RigidbodyType2D::Dynamic);
    Circle(ball, 0.5f);
    ContactLog* ballLog = Log(ball);
    Step(60);
    EXPECT_EQ(journal, (Journal{"Floor.CollisionEnter(Ball)", "Ball.CollisionEnter(Floor)"}));
    ASSERT_EQ(ballLog->collisions.size(), 1u);
    const engine::Collision2D& hit = ballLog->collisions[0];
    EXPECT_GT(hit.relativeVelocity.y, 3.0f);  // the floor comes up at the falling ball
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor toward the ball
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.otherRigidbody, rb);
    EXPECT_NEAR(floorLog->collisions[0].contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_LT(floorLog->collisions[0].relativeVelocity.y, -3.0f);
    floor->SetActive(false);
    EXPECT_EQ(Record(), (Journal{"Ball.CollisionExit(Floor)"}));
}

// Resizing a collider under a resting body rebuilds its shape without ending the contact.
TEST_F(PhysicsScene, ResizingKeepsAContactThatGoesOn) {
    GameObject* floor = Make("Floor", {0.0f, -0.5f});
    auto* box = Box(floor, {10.0f, 1.0f});
    Log(floor);
    GameObject* ball = Make("Ball", {0.0f, 0.5f});
    Body(ball, RigidbodyType2D::Dynamic);
    Circle(ball, 0.5f);
    Step(30);
    ASSERT_EQ(Count(journal, "Floor.CollisionEnter(Ball)"), 1);
    for (int i = 0; i < 5; ++i) {
        box->SetSize({10.0f + i, 1.0f});
        EXPECT_EQ(Record(), Journal{});
    }
    box->SetSize({0.2f, 1.0f});
    box->GetTransform()->SetPosition({5.0f, -0.5f, 0.0f});  // gone from under the ball
    EXPECT_EQ(Record(2), (Journal{"Floor.CollisionExit(Ball)"}));
}

// Growing from scale 0 (an obstacle appearing): shells pass while it is too small to have a shape.
TEST_F(PhysicsScene, ColliderGrowsWithItsObject) {
    GameObject* obstacle = Make("Obstacle", {0.0f, 0.0f});
    obstacle->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    Box(obstacle, {2.0f, 2.0f});
    GameObject* probe = Make("Probe", {0.7f, 0.0f});
    Body(probe, RigidbodyType2D::Kinematic);
    Circle(probe, 0.1f, true);
    Log(probe);
    EXPECT_EQ(Record(), Journal{});
    obstacle->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});  // reaches 0.5 from the centre
    EXPECT_EQ(Record(), Journal{});
    obstacle->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(Record(), (Journal{"Probe.TriggerEnter(Obstacle)"}));
}

// A callback that throws is logged and the others still run.
TEST_F(PhysicsScene, ThrowingCallbackDoesNotStopTheOthers) {
    lang::LogCapture log;
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    Box(zone, {2.0f, 2.0f}, true);
    Log(zone, "Z1")->react = [](ContactLog&, const std::string&, engine::Collider2D*) {
        throw std::runtime_error("boom");
    };
    Log(zone, "Z2");
    GameObject* body = Make("Body", {0.0f, 0.0f});
    Body(body, RigidbodyType2D::Kinematic);
    Circle(body, 0.5f);
    Step();
    EXPECT_EQ(journal, (Journal{"Z1.TriggerEnter(Body)", "Z2.TriggerEnter(Body)"}));
    EXPECT_TRUE(log.Contains("OnTriggerEnter2D"));
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
