// The shooter's shots: which are double, the ammunition they cost, the out-of-ammunition order, automatic
// fire while the press lasts, and a helper's one subscription.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/arena/TapZone.h"
#include "game/core/shooter/Shooter.h"
#include "game/core/shooter/ShooterBody.h"
#include "game/core/shooter/ShooterLegs.h"
#include "game/core/weapons/Weapon.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/game/core/arena/SmallWorld.h"

namespace {

using game::Shooter;
using game::ShooterBody;
using game::TapZone;

// Both values are set to the rate, so a case does not depend on which of them is read.
std::string DoubleShotSkill(int rate) {
    return R"("Type": "DoubleShoot", "StartValue": )" + std::to_string(rate) + R"(, "DefaultValue": )" +
           std::to_string(rate) + R"(, "MaxUpgradeLevel": 1)";
}

class ShooterTest : public game::testing::SmallWorldTest {
  protected:
    /// A shooter as its template builds one, without pictures.
    Shooter* MakeShooter(bool helper = false) {
        auto* root = engine::GameObject::Create(helper ? "Helper" : "Shooter");
        // The root stays inactive while the parts are put together, so activation comes only after
        // the references between shooter, body and legs are set. The body object is placed under
        // the root before it gets its component for the same reason.
        root->SetActive(false);
        auto* shooter = root->AddComponent<Shooter>();
        auto* legs = root->AddComponent<game::ShooterLegs>();
        auto* bodyObject = engine::GameObject::Create("Body");
        bodyObject->GetTransform()->SetParent(root->GetTransform(), false);
        auto* body = bodyObject->AddComponent<ShooterBody>();
        // Goes over the addresses of the three fields, so that each gets a mount of its own.
        for (auto* mount : {&body->hip, &body->hands, &body->throwing}) {
            auto* m = engine::GameObject::Create("Mount");
            m->GetTransform()->SetParent(root->GetTransform(), false);
            *mount = m->GetTransform();
        }
        body->shooter = shooter;
        legs->shooter = shooter;
        shooter->shooterBody = body;
        shooter->shooterLegs = legs;
        root->SetActive(true);
        return shooter;
    }
    // Fixture members, so they outlive the subscriptions in the test bodies whose handlers write
    // to them.
    std::vector<int> releases;
    std::vector<std::string> order;
};

// One case: a double shot takes two rounds but appears as a single entry in the list.
struct DoubleCase {
    int rate;
    int ammo;
    std::vector<int> remaining;  // the ammunition after each shot
};

class DoubleShotTest : public ShooterTest, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(DoubleShotTest, ShotsDoubleOnTheRatesMultiplesWhileTwoBurstsAreLeft) {
    const DoubleCase& c = GetParam();
    Write({WeaponRecord(R"("AmmoBase": )" + std::to_string(c.ammo) + ", ",
                        R"("SizeMagazine": 1, "RateOfFire": 0.05, "TimeReload": 0.2)")},
          {DoubleShotSkill(c.rate)});
    Shooter* shooter = MakeShooter();
    StepFrame();
    shooter->StartLevel(nullptr);
    // The events are static and shared by all shooters, so the subscriptions are held in locals
    // that end with the test. Both handlers write to one list, which makes the order between the
    // two events visible.
    lang::Subscription out =
        ShooterBody::OnOutOfAmmo.Subscribe(lang::Delegate<void()>([&] { order.push_back("out"); }));
    lang::Subscription shot = ShooterBody::OnShotRelease.Subscribe(lang::Delegate<void(int)>([&](int left) {
        releases.push_back(left);
        order.push_back("release " + std::to_string(left));
    }));
    // Two taps more than there are rounds, so some come with the weapon empty. They must add
    // neither a release nor another out-of-ammunition event, or the checks below on the lists'
    // ends would fail.
    for (int i = 0; i < c.ammo + 2; ++i) {
        TapZone::OnTap.Raise();
        // Long enough for the shot and the 0.2 reload, which follows every shot with a magazine of
        // 1.
        StepSeconds(0.6f);
    }
    EXPECT_EQ(releases, c.remaining);
    // Must stop the test here: with fewer than two entries the unsigned size() - 2 below would
    // wrap round.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[order.size() - 2], "out") << "out of ammunition is raised before the last release";
    EXPECT_EQ(order.back(), "release 0");
}

// A shot doubles when its number is a multiple of the rate and at least two rounds are left. With
// rate 2 and 6 rounds, shots 2 and 4 double: 6 to 5, 3, 2, 0. With rate 1 and 5 rounds the last
// shot finds one round and stays single: 5 to 3, 1, 0.
INSTANTIATE_TEST_SUITE_P(Rates, DoubleShotTest,
                         ::testing::Values(DoubleCase{2, 6, {5, 3, 2, 0}},  // every second shot doubles
                                           DoubleCase{1, 5, {3, 1, 0}},     // the last burst is never double
                                           DoubleCase{0, 3, {2, 1, 0}},     // a rate of 0 never doubles
                                           DoubleCase{3, 4, {3, 2, 0}}));   // the third shot, with 2 left

TEST_F(ShooterTest, HoldingThePressFiresAgainOnceTheCooldownAndTheReloadHavePassed) {
    Write({WeaponRecord(R"("AmmoBase": 50, "CanAutoShoot": true, "AutoShootCooldown": 0.3, )",
                        R"("SizeMagazine": 1, "RateOfFire": 0.05, "TimeReload": 0.1)")});
    Shooter* shooter = MakeShooter();
    StepFrame();
    shooter->StartLevel(nullptr);
    int shots = 0;
    lang::Subscription shot =
        ShooterBody::OnShotRelease.Subscribe(lang::Delegate<void(int)>([&](int) { ++shots; }));
    // The shot is released inside this call, as the count is checked without stepping a frame.
    TapZone::OnTap.Raise();
    EXPECT_EQ(shots, 1) << "the press itself fires";
    StepSeconds(1.95f);
    // One shot, then one about every 0.3 s of holding after the weapon is ready again.
    EXPECT_GE(shots, 6);
    // 1.95 / 0.3 = 6.5, so about six shots follow the first. The bounds leave one shot either side
    // of seven for the weapon's own delays and the frame steps.
    EXPECT_LE(shots, 8);
    TapZone::OnUp.Raise();
    int held = shots;
    // More than three cooldowns, so fire that went on would show. It also leaves the weapon ready,
    // so that the tap after FinishLevel is held back by the level's end alone.
    StepSeconds(1.0f);
    EXPECT_EQ(shots, held) << "the release stops automatic fire";
    shooter->FinishLevel("win");
    TapZone::OnTap.Raise();
    EXPECT_EQ(shots, held) << "after the level's end the taps fire nothing";
}

TEST_F(ShooterTest, AHelperListensToTheMainShotsOnceHoweverOftenItIsStartedAndStopsWhenGone) {
    Write({WeaponRecord("", R"("SizeMagazine": 1)"), WeaponRecord("", R"("SizeMagazine": 1)")});
    // The event is static and may have other listeners, so the test compares against this count
    // instead of against 0.
    size_t before = ShooterBody::OnShotRelease.Count();
    Shooter* helper = MakeShooter(true);
    // If each round subscribed anew, the count would rise by three instead of one.
    for (int i = 0; i < 3; ++i) {
        helper->Init(nullptr, game::ShadowInfo{0, 1}, 1);
        helper->StartLevel(nullptr);
    }
    EXPECT_TRUE(helper->IsShadow());
    EXPECT_EQ(ShooterBody::OnShotRelease.Count(), before + 1);
    engine::Object::Destroy(helper->GetGameObject());
    // The count is read after a frame, to let the destruction take effect.
    StepFrame();
    EXPECT_EQ(ShooterBody::OnShotRelease.Count(), before);
}

}  // namespace

namespace {

// Two directions have to agree with the line to the target: the picture's own x axis and the
// mount's up, along which the shells leave.
TEST_F(ShooterTest, TheWeaponPicturePointsWhereTheShellsGoFacingEitherWay) {
    Write({WeaponRecord("", R"("SizeMagazine": 1, "Aim": "Hands")")});
    Shooter* shooter = MakeShooter();
    auto* picture = engine::GameObject::Create("WeaponView")->AddComponent<engine::SpriteRenderer>();
    shooter->shooterBody->viewWeapon = picture;
    StepFrame();  // the body mounts its weapon
    auto* target = engine::GameObject::Create("Target")->GetTransform();
    shooter->StartLevel(target);
    // Each facing gets one target ahead and one behind its back, as a mirrored scale can turn the
    // picture the wrong way in either case.
    struct Case {
        float facing;
        engine::Vector3 target;
    } cases[] = {{1.0f, {3.0f, 8.0f, 0.0f}},
                 {1.0f, {-2.0f, 6.0f, 0.0f}},
                 {-1.0f, {-3.0f, 8.0f, 0.0f}},
                 {-1.0f, {4.0f, 5.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.facing) + " " + std::to_string(c.target.x));
        shooter->GetTransform()->SetLocalScale({c.facing, 1.0f, 1.0f});
        // The shooter was given this transform at the level's start, so moving it is enough for
        // Aim to follow.
        target->SetPosition(c.target);
        shooter->shooterBody->Aim();
        engine::Transform* mount = shooter->shooterBody->CurrentWeapon()->GetTransform();
        // Measured from the mount after aiming, since the mirrored scale also moves the mount, a
        // child of the shooter.
        engine::Vector3 wanted = (c.target - mount->Position()).Normalized();
        // TransformVector takes the scale into account, so the mirroring is part of the result;
        // normalizing removes only the length.
        engine::Vector3 drawn = picture->GetTransform()->TransformVector({1.0f, 0.0f, 0.0f}).Normalized();
        EXPECT_NEAR(drawn.x, wanted.x, 1e-3f);
        EXPECT_NEAR(drawn.y, wanted.y, 1e-3f);
        EXPECT_NEAR(mount->Up().x, wanted.x, 1e-3f) << "and the shells leave along the mount's up";
    }
}

}  // namespace
