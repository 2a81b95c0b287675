// Obstacles: what a hit pays and breaks, the cracks it reveals, the bar's legs with their stop, the slow-down
// against the shooter's walk, and the figure's orbiters that let shells pass until they have appeared.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/currency/IngameCurrency.h"
#include "game/core/obstacles/ArenaObstacle.h"
#include "game/core/obstacles/TumbletObstacle.h"
#include "game/core/shooter/ShooterLegs.h"
#include "game/core/weapons/Shell.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/render/SpriteMask.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "tests/game/core/arena/SmallWorld.h"

namespace game {
namespace {

// Sets up a bar and an orbiter as templates, with a coin spawner on each. Most tests hit them
// through HitWith, which needs no flying shell; the orbiter test fires real ones, since there it
// matters whether they collide.
class ObstaclesTest : public testing::SmallWorldTest {
  protected:
    ObstaclesTest() {
        // With these upgrades at 1 the tests can set the price on the field equal to the health
        // taken: a hit of 12 is expected to pay 12.
        Write({WeaponRecord(R"("CoinsBase": 3, )", R"("SizeMagazine": 1)")},
              {R"("Type": "ObstaclesDamage", "StartValue": 1, "DefaultValue": 1, "MaxUpgradeLevel": 1)",
               R"("Type": "ObstaclesCoins", "StartValue": 1, "DefaultValue": 1, "MaxUpgradeLevel": 1)"});
        Assets().Write("Game/PlayerConfig.json", R"({"$type": "Game.PlayerConfig", "speed": 4})");
        std::string masks, children;
        // Five masks one unit apart from x = -2 to x = 2, so Mask4 is the rightmost. One string
        // collects the references for the bar's list, the other the child objects they point to.
        for (int i = 0; i < 5; ++i) {
            if (i) masks += ", ", children += ", ";
            masks += R"({"ref": "Mask)" + std::to_string(i) + R"(", "component": "Engine.SpriteMask"})";
            children += R"({"name": "Mask)" + std::to_string(i) + R"(", "transform": {"position": [)" +
                        std::to_string(i - 2) + R"(, 0]}, "components": [{"$type": "Engine.SpriteMask"}]})";
        }
        Assets().Write("Game/Test/Bar.json", R"({"$type": "Engine.GameObject", "components": [
            {"$type": "Game.ArenaObstacle", "width": 5, "appearDuration": 0.1, "damageMasks": [)" +
                                                 masks + R"(],
             "spriteRenderer": {"ref": ".", "component": "Engine.SpriteRenderer"},
             "boxCollider2D": {"ref": ".", "component": "Engine.BoxCollider2D"}},
            {"$type": "Engine.SpriteRenderer", "drawMode": "Sliced"},
            {"$type": "Engine.BoxCollider2D"},
            {"$type": "Game.IngameCurrencySpawner", "ingameCurrencyTemplate": "Game/Test/Coin",
             "minSpawnAngle": 0, "maxSpawnAngle": 0}], "children": [)" +
                                                 children + "]}");
        // It takes 0.5 s of delay and 0.25 s of growth to appear, 0.75 s together. A rotate speed
        // of 0 keeps it at the top of its circle until the test sets another.
        Assets().Write("Game/Test/Orbiter.json", R"({"$type": "Engine.GameObject", "components": [
            {"$type": "Game.TumbletObstacle", "appearDelay": 0.5, "appearDuration": 0.25, "circleRadius": 1.5,
             "rotateSpeed": 0, "trai": {"ref": ".", "component": "Engine.TrailRenderer"}},
            {"$type": "Engine.TrailRenderer", "$enabled": false, "widthMultiplier": 0.4},
            {"$type": "Game.IngameCurrencySpawner", "ingameCurrencyTemplate": "Game/Test/Coin"}]})");
        WriteGuids();
        shell = engine::GameObject::Create("Shell")->AddComponent<Shell>();
        shell->SetEnabled(false);  // its values only
    }

    // Health is set after the object is made but before any frame is stepped. The result is null
    // if the template gave no object or the object has no such component, so a test should check
    // it before use.
    template <class T>
    T* Make(const char* path, float health) {
        engine::GameObject* object =
            engine::Object::Instantiate(engine::Resources::Load<engine::Template>(path).get());
        T* obstacle = object ? object->GetComponent<T>() : nullptr;
        if (obstacle) obstacle->Health = health;
        return obstacle;
    }
    // Calls the hit directly, past physics and colliders. The one shell is filled anew for each
    // hit, so nothing carries over from the last.
    void HitWith(Obstacle* obstacle, float damage, engine::Vector3 at = {0.0f, 0.0f, 0.0f}) {
        shell->Init(at, {0.0f, 1.0f, 0.0f}, damage, 1.0f, 0, nullptr, false, false);
        obstacle->OnShellHit(*shell);
    }
    // Adds up the coins lying in the scene. The tests leave them there, so the sum covers all hits
    // so far: 12 and then 18 make 30.
    static float FieldValue() {
        float total = 0.0f;
        for (IngameCurrency* coin : engine::Object::FindObjectsOfType<IngameCurrency>())
            total += coin->Price();
        return total;
    }
    static int Revealed(ArenaObstacle* bar) {
        int on = 0;
        for (engine::SpriteMask* mask : bar->GetComponentsInChildren<engine::SpriteMask>(true))
            if (mask->Enabled()) ++on;
        return on;
    }

    Shell* shell = nullptr;
};

TEST_F(ObstaclesTest, EachHealthSegmentLostRevealsTheCrackMaskNearestTheHit) {
    ArenaObstacle* bar = Make<ArenaObstacle>("Game/Test/Bar", 100.0f);
    ASSERT_NE(bar, nullptr);
    StepFrames(12);  // grown in
    EXPECT_EQ(Revealed(bar), 0) << "the masks are hidden at first";
    // The step from 70 to 65 reveals nothing new: a hit opens a crack only when it takes the
    // health into another segment.
    struct Step {
        float damage;
        int revealed;
    } steps[] = {{10.0f, 1}, {20.0f, 2}, {5.0f, 2}};  // 100 to 90, to 70, to 65
    for (const Step& s : steps) {
        SCOPED_TRACE(s.damage);
        // At x = 1.9 the nearest mask is Mask4 at 2. Once that is open, the nearest hidden one is
        // Mask3 at 1, which is why these two are expected below.
        HitWith(bar, s.damage, {1.9f, 0.0f, 0.0f});
        EXPECT_EQ(Revealed(bar), s.revealed);
        EXPECT_EQ(bar->ActiveDamageMasksCount(), s.revealed);
    }
    auto* right = bar->GetTransform()->Find("Mask4")->GetComponent<engine::SpriteMask>();
    auto* next = bar->GetTransform()->Find("Mask3")->GetComponent<engine::SpriteMask>();
    EXPECT_TRUE(right->Enabled() && next->Enabled()) << "the cracks open where the shells hit";

    ArenaObstacle* fresh = Make<ArenaObstacle>("Game/Test/Bar", 100.0f);
    StepFrames(12);
    // One large hit can open more than one crack.
    HitWith(fresh, 55.0f, {-2.0f, 0.0f, 0.0f});  // 100 to 45 at once
    EXPECT_EQ(Revealed(fresh), 2);
}

TEST_F(ObstaclesTest, TheKillingHitPaysOnlyTheHealthLeftAndLaterHitsNeitherPayNorBreakAgain) {
    ArenaObstacle* bar = Make<ArenaObstacle>("Game/Test/Bar", 30.0f);
    StepFrames(12);
    HitWith(bar, 12.0f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(FieldValue(), 12.0f);
    // A Ref turns false when its object is destroyed, so it can still be asked afterwards, when
    // the bar's own pointer may no longer be used.
    engine::Ref<engine::GameObject> object = bar->GetGameObject();
    // A hit of 50 on 18 health pays 18, which brings the field from 12 to 30.
    HitWith(bar, 50.0f);  // 18 left
    EXPECT_TRUE(bar->IsGoing());
    // The bar still exists here, as no frame has passed since the killing hit. Its going state has
    // to turn this hit away, or the field would end above 30.
    HitWith(bar, 50.0f);  // while its last coins come out: nothing
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(FieldValue(), 30.0f) << "never more than the health it had";
    EXPECT_FALSE(object) << "gone once its coins are out";

    // With no health there are no coins to wait for, so one frame is enough for it to be gone. The
    // 30 on the field are still those of the first bar.
    ArenaObstacle* spent = Make<ArenaObstacle>("Game/Test/Bar", 0.0f);
    StepFrames(12);
    engine::Ref<engine::GameObject> spentObject = spent->GetGameObject();
    HitWith(spent, 5.0f);
    StepFrame();
    EXPECT_FALSE(spentObject) << "a killing hit that pays nothing removes it at once";
    EXPECT_FLOAT_EQ(FieldValue(), 30.0f);
}

TEST_F(ObstaclesTest, AStoppingBarPausesOncePerLegBetweenAFifthAndFourFifthsOfTheWay) {
    // The place of the stop is only known to lie within limits, so several rounds are run.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ArenaObstacle* bar = Make<ArenaObstacle>("Game/Test/Bar", 100.0f);
        engine::GameObject* end = engine::GameObject::Create("End");
        // From the origin to (4, 1), so y is a quarter of x all the way. A fifth and four fifths
        // of the leg are x = 0.8 and x = 3.2, the limits checked below.
        end->GetTransform()->SetPosition({4.0f, 1.0f, 0.0f});
        bar->canMove = true;
        bar->canStop = true;
        bar->stopDuration = 0.5f;
        bar->moveDuration = 1.0f;
        bar->end = end->GetTransform();
        std::vector<float> xs;
        for (int i = 0; i < 200; ++i) {  // two legs of 1.5 s and a little
            StepFrame();
            xs.push_back(bar->GetTransform()->Position().x);
            EXPECT_FLOAT_EQ(bar->GetTransform()->Position().y, xs.back() / 4.0f)
                << "along the line to its end";
        }
        std::vector<float> pauses;
        // Counts frames in a row without movement and starts over at any move. A stop of 0.5 s
        // lasts about 30 frames; it is noted once, on reaching 15, and a shorter halt, such as at
        // a turn, is not noted at all.
        for (size_t i = 0, still = 0; i + 1 < xs.size(); ++i) {
            still = xs[i + 1] == xs[i] ? still + 1 : 0;
            if (still == 15) pauses.push_back(xs[i]);
        }
        ASSERT_EQ(pauses.size(), 2u) << "one stop out and one back";
        EXPECT_GE(pauses[0], 0.8f);
        EXPECT_LE(pauses[0], 3.2f);
        EXPECT_GE(pauses[1], 0.8f);
        EXPECT_LE(pauses[1], 3.2f);
        // Removed before the next round, which makes its own bar and end.
        engine::Object::Destroy(bar->GetGameObject());
        engine::Object::Destroy(end);
    }
}

TEST_F(ObstaclesTest, ABarInStepWithTheShootersWalkIsSlowedDown) {
    // The window is 3 s give or take 0.9 s. Periods of 2.2 and 3.8 fall inside and stretch the
    // move to 1 / (1 - 0.3); 2.1 and 3.9 sit on its edges and leave it at 1.
    struct Case {
        float period, duration;
    } cases[] = {{3.0f, 1.0f / 0.7f}, {2.2f, 1.0f / 0.7f}, {3.8f, 1.0f / 0.7f},
                 {2.1f, 1.0f},        {3.9f, 1.0f},        {1.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        // A cycle of 2 x 1 + 0.5 + 0.5 = 3 s, slowed within 30% of it.
        EXPECT_NEAR(ArenaObstacle::AdjustedDuration(1.0f, 0.5f, 0.5f, c.period, 0.3f, 0.3f), c.duration,
                    1e-5f);
    }

    // In the scene: the level table's factors against the legs found there (walk border 3 at speed 4: 3 s).
    Assets().Write("Game/Levels/Normal.json", R"({"$type": "Game.Levels", "factorAround": 0.3,
        "factorSlower": 0.5, "configs": [{"HealthTumblet": 100}]})");
    // The legs are there only to be found and to give their border. They are disabled before the
    // object is activated, so they do not walk during the test.
    engine::GameObject* legsObject = engine::GameObject::Create("Legs");
    legsObject->SetActive(false);
    legsObject->AddComponent<ShooterLegs>()->border = 3.0f;
    legsObject->GetComponent<ShooterLegs>()->SetEnabled(false);
    legsObject->SetActive(true);
    // Both bars have the same 3 s cycle as the walk, so only the flag decides: 1 / (1 - 0.5) = 2
    // with it, unchanged without.
    for (bool slower : {true, false}) {
        ArenaObstacle* bar = Make<ArenaObstacle>("Game/Test/Bar", 100.0f);
        bar->canMove = true;
        bar->isSlowerSpeedShooter = slower;
        bar->moveDuration = 1.0f;
        bar->delayStart = bar->delayFinish = 0.5f;
        bar->end = legsObject->GetTransform();
        // One frame is enough, so the fields set above have to be in place before the bar's first
        // frame.
        StepFrame();
        EXPECT_FLOAT_EQ(bar->moveDuration, slower ? 2.0f : 1.0f);
    }
}

TEST_F(ObstaclesTest, AnOrbiterCirclesItsFigureAndTakesShellsOnlyOnceItHasAppeared) {
    engine::GameObject* figure = engine::GameObject::Create("Figure");
    figure->GetTransform()->SetPosition({1.0f, 2.0f, 0.0f});
    TumbletObstacle* orbiter = Make<TumbletObstacle>("Game/Test/Orbiter", 100.0f);
    ASSERT_NE(orbiter, nullptr);
    orbiter->Init(figure->GetTransform());
    StepFrames(2);
    EXPECT_NEAR(orbiter->GetTransform()->Position().x, 1.0f, 1e-4f);
    // The figure is at y = 2 and the radius is 1.5, which makes 3.5.
    EXPECT_NEAR(orbiter->GetTransform()->Position().y, 3.5f, 1e-4f) << "its angle starts at the top";
    // Until it has appeared it has no collider at all, and that is what lets shells through.
    EXPECT_EQ(orbiter->GetComponent<engine::PolygonCollider2D>(), nullptr);
    EXPECT_FALSE(orbiter->trai->Enabled());

    int ended = 0;
    // Counts every shell that ends, so a shell that flies past leaves the number as it was.
    lang::Subscription endings = Shell::OnShellDestroy.Subscribe(
        lang::Delegate<void(engine::Collider2D*)>([&](engine::Collider2D*) { ++ended; }));
    // Fires a real shell from (1, 0) straight up for 0.5 s, past the orbiter at y = 3.5, with a
    // damage of 10.
    auto fire = [&] {
        engine::GameObject* object =
            engine::Object::Instantiate(engine::Resources::Load<engine::Template>(kShell).get());
        object->GetComponent<Shell>()->Init({1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 10.0f, 1.0f, 0, nullptr,
                                            false, false);
        StepSeconds(0.5f);  // 5 units up: through where the orbiter stands
    };
    // Two frames and this half second make about 0.53 s, still short of the 0.75 s it takes to
    // appear. The 0.3 s further down go past that.
    fire();
    EXPECT_EQ(ended, 0) << "a shell passes through an orbiter that is still appearing";
    EXPECT_FLOAT_EQ(orbiter->Health, 100.0f);
    StepSeconds(0.3f);  // appeared
    ASSERT_NE(orbiter->GetComponent<engine::PolygonCollider2D>(), nullptr);
    EXPECT_TRUE(orbiter->trai->Enabled());
    fire();
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(orbiter->Health, 90.0f);

    // One radian a second for one second gives an angle near 1. The angle is then read back, so
    // the position can be held to a thousandth although the angle itself may be off by 0.05.
    orbiter->rotateSpeed = 1.0f;
    StepSeconds(1.0f);
    float a = orbiter->Angle();
    EXPECT_NEAR(a, 1.0f, 0.05f);
    EXPECT_NEAR(orbiter->GetTransform()->Position().x, 1.0f + 1.5f * std::sin(a), 1e-3f)
        << "clockwise from the top";
    EXPECT_NEAR(orbiter->GetTransform()->Position().y, 2.0f + 1.5f * std::cos(a), 1e-3f);
    // 57.29578 turns radians into degrees. Clockwise is a negative turn about z, which the Euler
    // angle gives as 360 less the angle: about 302.7 for one radian.
    EXPECT_NEAR(orbiter->GetTransform()->EulerAngles().z, 360.0f - a * 57.29578f, 0.1f);
}

}  // namespace
}  // namespace game
