// Springs and hinges: where they hold bodies, and what happens when they are switched or taken away.

#include <cmath>

#include "PhysicsScene.h"
#include "platform/engine/physics/HingeJoint2D.h"
#include "platform/engine/physics/SpringJoint2D.h"
#include "platform/lang/Log.h"

using engine::RigidbodyType2D;
using engine::Vector2;
using physicstest::PhysicsScene;

namespace {

constexpr float kPi = 3.14159265f;

struct SpringCase {
    const char* name;
    float gravityScale;
    float frequency;
    float dampingRatio;
    float mass;
    float distance = 0.0f;  ///< above 0.005: a spring along its length, started straight below the point
};

class SpringTest : public PhysicsScene, public ::testing::WithParamInterface<SpringCase> {};

// A figure on a spring to a world point comes to rest there, from wherever it starts; under gravity it
// sags by g / (2 pi f)^2 below it (or below the spring's length), whatever its mass.
TEST_P(SpringTest, FigureSettlesAtTheWorldPoint) {
    const SpringCase& c = GetParam();
    const Vector2 point{1.0f, 2.0f};
    auto* figure = Make("Figure", c.distance > 0.0f ? Vector2(point.x, -1.0f) : Vector2(3.0f, -1.0f));
    auto* rb = Body(figure, RigidbodyType2D::Dynamic, c.gravityScale);
    rb->SetMass(c.mass);
    Circle(figure, 0.5f);
    auto* spring = figure->AddComponent<engine::SpringJoint2D>();
    spring->SetAutoConfigureConnectedAnchor(false);
    spring->SetConnectedAnchor(point);
    spring->SetAutoConfigureDistance(false);
    spring->SetDistance(c.distance);
    spring->SetFrequency(c.frequency);
    spring->SetDampingRatio(c.dampingRatio);
    Step(500);  // ten seconds
    float omega = 2.0f * kPi * c.frequency;
    float sag = 9.81f * c.gravityScale / (omega * omega);
    EXPECT_NEAR(PositionOf(figure).x, point.x, 1e-3f);
    EXPECT_NEAR(PositionOf(figure).y, point.y - c.distance - sag, 1e-3f);
    EXPECT_NEAR(rb->Velocity().Magnitude(), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpringTest,
                         ::testing::Values(SpringCase{"NoGravity", 0.0f, 2.0f, 0.7f, 1.0f},
                                           SpringCase{"Gravity", 1.0f, 3.0f, 0.7f, 1.0f},
                                           SpringCase{"HeavyFigure", 1.0f, 3.0f, 0.5f, 40.0f},
                                           SpringCase{"Stiff", 1.0f, 10.0f, 1.0f, 2.0f},
                                           SpringCase{"AlongItsLength", 1.0f, 2.0f, 0.7f, 1.0f, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frequency 0 makes a rigid rod: the body swings at the rod's length from the point.
TEST_F(PhysicsScene, SpringOfFrequencyZeroIsRigid) {
    auto* bob = Make("Bob", {2.0f, 0.0f});
    Body(bob, RigidbodyType2D::Dynamic);
    Circle(bob, 0.1f);
    auto* rod = bob->AddComponent<engine::SpringJoint2D>();
    rod->SetFrequency(0.0f);
    rod->SetAutoConfigureConnectedAnchor(false);  // the distance follows from where the bob is now
    float furthest = 0.0f, nearest = 10.0f;
    for (int i = 0; i < 100; ++i) {
        Step();
        float d = PositionOf(bob).Magnitude();
        furthest = std::fmax(furthest, d);
        nearest = std::fmin(nearest, d);
    }
    EXPECT_NEAR(rod->Distance(), 2.0f, 1e-5f);
    EXPECT_NEAR(furthest, 2.0f, 0.02f);
    EXPECT_NEAR(nearest, 2.0f, 0.02f);
    EXPECT_LT(PositionOf(bob).y, -0.5f);  // it swung down
}

// Switching the spring off lets the figure fall; on again, it is pulled back.
TEST_F(PhysicsScene, DisabledSpringDoesNotHold) {
    auto* figure = Make("Figure", {0.0f, 0.0f});
    Body(figure, RigidbodyType2D::Dynamic);
    Circle(figure, 0.5f);
    auto* spring = figure->AddComponent<engine::SpringJoint2D>();
    spring->SetAutoConfigureConnectedAnchor(false);
    spring->SetAutoConfigureDistance(false);
    spring->SetFrequency(4.0f);
    spring->SetDampingRatio(1.0f);
    Step(100);
    float held = PositionOf(figure).y;
    EXPECT_GT(held, -0.05f);
    spring->SetEnabled(false);
    Step(50);
    EXPECT_LT(PositionOf(figure).y, -4.0f);  // one second of free fall
    spring->SetEnabled(true);
    Step(250);
    EXPECT_NEAR(PositionOf(figure).y, held, 0.02f);
}

struct ChainCase {
    const char* name;
    float figureMass;
    float linkMass;
    float kick;   ///< sideways impulse on the figure once the chain hangs
    bool spring;  ///< the figure also hangs on a spring at its rest place, as in the arena
};

class ChainTest : public PhysicsScene, public ::testing::WithParamInterface<ChainCase> {};

// The rope of the arena: ten links hinged one below the other from a static hook, all made at the figure's
// place and pulled into line by their joints, the figure hinged to the last one. The chain keeps its length
// within 5 % while it hangs and while it swings (with the figure up to 25 times as heavy as a link).
TEST_P(ChainTest, TenLinksHoldTheirLength) {
    const ChainCase& c = GetParam();
    const int links = 10;
    const Vector2 hookAt{0.0f, 4.0f}, figureAt{0.0f, 0.0f};
    const float length = (hookAt - figureAt).Magnitude();
    auto* hook = Make("Hook", hookAt);
    auto* hookBody = Body(hook, RigidbodyType2D::Static);
    auto* hookHinge = hook->AddComponent<engine::HingeJoint2D>();
    hookHinge->SetAutoConfigureConnectedAnchor(false);
    hookHinge->SetConnectedAnchor(hookAt);

    auto* figure = Make("Figure", figureAt);
    auto* figureBody = Body(figure, RigidbodyType2D::Dynamic);
    figureBody->SetMass(c.figureMass);
    Circle(figure, 0.5f);

    std::vector<engine::GameObject*> chain;
    engine::Rigidbody2D* previous = hookBody;
    for (int i = 0; i < links; ++i) {
        auto* link = Make("Link" + std::to_string(i), figureAt);
        auto* rb = Body(link, RigidbodyType2D::Dynamic);
        rb->SetMass(c.linkMass);
        Circle(link, 0.05f);
        auto* hinge = link->AddComponent<engine::HingeJoint2D>();
        hinge->SetAutoConfigureConnectedAnchor(false);
        hinge->SetConnectedBody(previous);
        hinge->SetConnectedAnchor({0.0f, -length / links});  // each link hangs below the body before
        chain.push_back(link);
        previous = rb;
    }
    auto* end = figure->AddComponent<engine::HingeJoint2D>();
    end->SetAutoConfigureConnectedAnchor(false);
    end->SetConnectedBody(previous);
    if (c.spring) {
        auto* spring = figure->AddComponent<engine::SpringJoint2D>();
        spring->SetAutoConfigureDistance(false);
        spring->SetFrequency(1.0f);
        spring->SetDampingRatio(0.3f);
    }

    auto measure = [&] {
        float total = (PositionOf(chain[0]) - hookAt).Magnitude();
        for (int i = 1; i < links; ++i)
            total += (PositionOf(chain[i]) - PositionOf(chain[i - 1])).Magnitude();
        return total + (PositionOf(figure) - PositionOf(chain.back())).Magnitude();
    };
    Step(150);
    EXPECT_NEAR(measure(), length, 0.05f * length);
    EXPECT_NEAR(PositionOf(figure).x, figureAt.x, 0.05f);  // hanging straight down
    figureBody->AddForce({c.kick, 0.0f}, engine::ForceMode2D::Impulse);
    float longest = 0.0f, shortest = 1e9f;
    for (int i = 0; i < 200; ++i) {
        Step();
        longest = std::fmax(longest, measure());
        shortest = std::fmin(shortest, (PositionOf(figure) - hookAt).Magnitude());
    }
    EXPECT_LT(longest, 1.05f * length);
    EXPECT_LT((PositionOf(figure) - hookAt).Magnitude(), 1.05f * length);
    EXPECT_GT(shortest, 0.0f);
    EXPECT_GT(std::fabs(PositionOf(figure).x) + std::fabs(figureBody->Velocity().x), 0.0f);  // it swung
}

INSTANTIATE_TEST_SUITE_P(Cases, ChainTest,
                         ::testing::Values(ChainCase{"ArenaRope", 1.0f, 0.1f, 5.0f, true},
                                           ChainCase{"HeavyFigure", 5.0f, 0.2f, 20.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Joints come and go at run time: a hinge added later pins the body; destroyed, it lets it go.
TEST_F(PhysicsScene, HingeAddedAndRemovedAtRunTime) {
    auto* anchor = Make("Anchor", {0.0f, 0.0f});
    auto* anchorBody = Body(anchor, RigidbodyType2D::Kinematic);
    auto* bob = Make("Bob", {1.0f, 0.0f});
    Body(bob, RigidbodyType2D::Dynamic);
    Circle(bob, 0.1f);
    Step(10);
    EXPECT_LT(PositionOf(bob).y, -0.01f);  // falling
    auto* hinge = bob->AddComponent<engine::HingeJoint2D>();
    hinge->SetConnectedBody(anchorBody);  // automatic connected anchor: pinned where it is now
    Vector2 pinned = PositionOf(bob);
    Step(50);
    EXPECT_NEAR((PositionOf(bob) - pinned).Magnitude(), 0.0f, 0.01f);
    anchor->GetTransform()->SetPosition({0.0f, 3.0f, 0.0f});  // the kinematic anchor moved by its transform
    Step(25);
    EXPECT_NEAR(PositionOf(bob).y, pinned.y + 3.0f, 0.05f);
    engine::Object::Destroy(hinge);
    Step(25);
    EXPECT_LT(PositionOf(bob).y, pinned.y + 3.0f - 0.5f);
}

// A joint connected to a body that is destroyed stays pinned to the world where it was.
TEST_F(PhysicsScene, JointOutlivesItsConnectedBody) {
    auto* holder = Make("Holder", {0.0f, 0.0f});
    auto* holderBody = Body(holder, RigidbodyType2D::Static);
    auto* bob = Make("Bob", {1.0f, 0.0f});
    Body(bob, RigidbodyType2D::Dynamic, 0.0f);
    Circle(bob, 0.1f);
    auto* hinge = bob->AddComponent<engine::HingeJoint2D>();
    hinge->SetConnectedBody(holderBody);
    Step();
    engine::Object::DestroyImmediate(holder);
    EXPECT_EQ(hinge->ConnectedBody(), nullptr);
    bob->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1.0f);
    Step(50);
    EXPECT_NEAR((PositionOf(bob) - Vector2(1.0f, 0.0f)).Magnitude(), 0.0f, 0.02f);
}

TEST_F(PhysicsScene, JointWithoutItsOwnBodyIsReported) {
    lang::LogCapture log;
    auto* g = Make("Loose", {0.0f, 0.0f});
    g->AddComponent<engine::HingeJoint2D>();
    Step(3);
    EXPECT_EQ(
        log.Count("engine::HingeJoint2D on 'Loose' needs a Rigidbody2D on its object; it does nothing."), 1u);
    auto* self = g->AddComponent<engine::Rigidbody2D>();
    auto* spring = g->AddComponent<engine::SpringJoint2D>();
    spring->SetConnectedBody(self);
    Step();
    EXPECT_TRUE(
        log.Contains("engine::SpringJoint2D on 'Loose' is connected to its own body; it does nothing."));
}

}  // namespace
