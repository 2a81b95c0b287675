// A weapon's shot: its bursts shell by shell, the catch-up of long frames, double shots, the reload, the
// booster's multiplier and the mended corners (an empty magazine, no interval); a shell's homing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/boosters/ShooterUpgradesBooster.h"
#include "game/core/weapons/Shell.h"
#include "game/core/weapons/Weapon.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "tests/game/core/arena/SmallWorld.h"

namespace {

using game::Shell;
using game::Weapon;

class WeaponTest : public game::testing::SmallWorldTest {
  protected:
    // Unlike the burst test, no SetParameters call follows here: the weapon runs on its defaults
    // with the one record written. The record has to be written before the weapon is made and asks
    // for it.
    Weapon* MakeWeapon(const std::string& parameters) {
        Write({WeaponRecord("", parameters)});
        auto* mount = engine::GameObject::Create("Mount");
        return mount->AddComponent<game::Weapon>();
    }
    /// Shells launched in each of the next `frames` frames of `dt` seconds.
    std::vector<int> SpawnsPerFrame(int frames, float dt) {
        int spawned = 0;
        // The event is static, so shells of every weapon count, whoever fired them. The lambda
        // holds a local by reference, so the subscription must not outlive this call.
        lang::Subscription count = Shell::OnShellSpawn.Subscribe(lang::Delegate<void()>([&] { ++spawned; }));
        std::vector<int> perFrame;
        for (int i = 0; i < frames; ++i) {
            spawned = 0;
            StepFrame(dt);
            perFrame.push_back(spawned);
        }
        return perFrame;
    }
    static int Sum(const std::vector<int>& v) {
        int s = 0;
        for (int n : v) s += n;
        return s;
    }
    // Drops the frames without a launch, so a burst is compared by its pattern and not by the
    // length of its gaps: {1, 0, 0, 1, 0, 1} becomes {1, 1, 1}.
    static std::vector<int> Nonzero(const std::vector<int>& v) {
        std::vector<int> out;
        for (int n : v)
            if (n) out.push_back(n);
        return out;
    }
};

TEST_F(WeaponTest, ABurstLaunchesItsMagazineAtItsRateAndCatchesUpInLongFrames) {
    struct Case {
        const char* parameters;
        float dt;
        // The first shell goes alone; after it a frame launches ceil(dt / RateOfFire) shells, cut
        // to what is left. With 5 shells at 0.01 and frames of 0.05 s at least 5 are due but 4 are
        // left, hence {1, 4}. With 7 shells at 0.02 it is 3 a frame, hence {1, 3, 3}.
        std::vector<int> bursts;  // shells of each frame that launched any
        const char* why;
    } cases[] = {
        {R"("SizeMagazine": 3, "RateOfFire": 0.1)", 1.0f / 60.0f, {1, 1, 1}, "one shell each interval"},
        {R"("SizeMagazine": 5, "RateOfFire": 0.01)",
         0.05f,
         {1, 4},
         "a long frame launches what it should have, no more than are left"},
        {R"("SizeMagazine": 7, "RateOfFire": 0.02)", 0.05f, {1, 3, 3}, "ceil(0.05 / 0.02) a frame"},
        {R"("SizeMagazine": 4, "RateOfFire": 0)", 1.0f / 60.0f, {4}, "no interval: the whole burst at once"},
        {R"("SizeMagazine": 0, "RateOfFire": 0.1)",
         1.0f / 60.0f,
         {1},
         "an empty magazine counts as one shell"},
    };
    std::vector<std::string> records;
    for (const Case& c : cases) records.push_back(WeaponRecord("", c.parameters));
    Write(records);  // the records load once per process: one weapon per case
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Weapon* weapon = engine::GameObject::Create("Mount")->AddComponent<Weapon>();
        // The index picks the record at the same place in the written list, so the records and the
        // weapons must be made in the same order of cases.
        weapon->SetParameters(index++, 1.0f);
        StepFrame();
        weapon->Fire(nullptr, false);
        // 60 frames are one second at the short step and three seconds at the long one, well past
        // the end of each burst, so a shell too many would show up as well.
        std::vector<int> perFrame = SpawnsPerFrame(60, c.dt);
        EXPECT_EQ(Nonzero(perFrame), c.bursts);
        // The weapon goes before the next case starts, because the count cannot tell whose shell
        // was launched.
        engine::Object::DestroyImmediate(weapon->GetGameObject());
    }
}

TEST_F(WeaponTest, ADoubleShotFiresTwoBurstsAtHalfTheIntervalThenReloadsOnce) {
    Weapon* weapon =
        MakeWeapon(R"("SizeMagazine": 3, "RateOfFire": 0.1, "TimeReload": 0.5, "DoubleShootDelay": 0.2)");
    StepFrame();
    weapon->Fire(nullptr, true);
    EXPECT_FALSE(weapon->IsReady());
    EXPECT_FALSE(weapon->IsAutoShootReady());
    int spawned = 0;
    lang::Subscription count = Shell::OnShellSpawn.Subscribe(lang::Delegate<void()>([&] { ++spawned; }));
    std::vector<float> times;
    // -1 means not seen yet, so each time is taken from the first frame in which its flag is up.
    // The two flags differ: auto-shoot is ready once the bursts are done, the weapon itself only
    // after the reload.
    float burstsDoneAt = -1.0f, readyAt = -1.0f;
    const float start = engine::Time::ScaledTime();
    for (int i = 0; i < 120; ++i) {
        int before = spawned;
        StepFrame();
        float t = engine::Time::ScaledTime() - start;
        // One entry for each frame that launched, not for each shell. Six entries therefore also
        // show that no two shells of the two bursts of three shared a frame; entries 2 and 3 are
        // the last of the first burst and the first of the second.
        if (spawned > before) times.push_back(t);
        if (burstsDoneAt < 0 && weapon->IsAutoShootReady()) burstsDoneAt = t;
        if (readyAt < 0 && weapon->IsReady()) readyAt = t;
    }
    ASSERT_EQ(times.size(), 6u) << "two bursts of the magazine";
    EXPECT_NEAR(times[1] - times[0], 0.05f, 0.02f) << "half the interval";
    EXPECT_NEAR(times[3] - times[2], 0.2f + 1.0f / 60.0f, 0.03f) << "the pause between the bursts";
    EXPECT_NEAR(readyAt - burstsDoneAt, 0.5f, 0.03f) << "one reload, after the second burst";
}

TEST_F(WeaponTest, TheShooterBoosterHalvesTheIntervalAndQuartersTheReload) {
    // The booster's asset has to be in the store before asset().Value() asks for it below.
    Assets().Write("Game/Boosters/ShooterUpgradesBooster.json",
                   R"({"$type": "Game.ShooterUpgradesBooster", "boosterType": "ShooterUpgrades",
                      "defaultBoosterDuration": 30, "timeReloadMultiplier": 0.5})");
    Weapon* weapon = MakeWeapon(R"("SizeMagazine": 2, "RateOfFire": 0.1, "TimeReload": 0.8)");
    EXPECT_FLOAT_EQ(weapon->FireRate(), 0.1f);
    EXPECT_FLOAT_EQ(weapon->ReloadTime(), 0.8f);
    auto booster = game::ShooterUpgradesBooster::asset().Value();
    ASSERT_NE(booster, nullptr);
    booster->ActivateBooster();
    EXPECT_FLOAT_EQ(weapon->FireRate(), 0.05f) << "the weapon follows the booster's change";
    // The double shot halves the interval that the booster has already halved: 0.1 * 0.5 / 2 =
    // 0.025.
    EXPECT_FLOAT_EQ(weapon->FireRateDoubleShot(), 0.025f);
    // The reload takes the multiplier squared: 0.8 * 0.5 * 0.5 = 0.2. The same weapon object is
    // asked before, during and after the boost, so its values must not be fixed when it is made.
    EXPECT_FLOAT_EQ(weapon->ReloadTime(), 0.2f) << "m twice: a quarter";
    booster->DisableBooster();
    EXPECT_FLOAT_EQ(weapon->ReloadTime(), 0.8f);
}

TEST_F(WeaponTest, BelowItsTargetAShellHomesStraightOrTurnsAtMost55DegreesASecond) {
    Write({WeaponRecord("", R"("SizeMagazine": 1)")});
    auto* target = engine::GameObject::Create("Target")->GetTransform();
    auto* shellObject = engine::GameObject::Create("Shell");
    Shell* shell = shellObject->AddComponent<Shell>();
    // A disabled shell gets no update of its own, so Fly(c.dt) below is the one step it makes in
    // each case.
    shell->SetEnabled(false);  // flown by hand
    struct Case {
        engine::Vector3 target;
        bool spray;
        // Positive is clockwise, to the right. The target at (5, 5) lies 45 degrees off straight
        // up, so with spray 0.1 s turns 45 * 0.1 = 4.5 degrees; the one at (10, 0.5) lies about 87
        // degrees off, is held to 55 a second and gives 5.5.
        float dt, expectedTurn;  // degrees the direction turns in one step
        const char* why;
    } cases[] = {
        {{5.0f, 5.0f, 0.0f}, false, 0.1f, 45.0f, "without spray: straight at the target"},
        {{5.0f, 5.0f, 0.0f}, true, 0.1f, 4.5f, "45 degrees still to turn: 45 a second"},
        {{10.0f, 0.5f, 0.0f}, true, 0.1f, 5.5f, "more than 55 to turn: 55 a second"},
        {{-10.0f, 0.5f, 0.0f}, true, 0.1f, -5.5f, "to the left: the other way"},
        {{5.0f, -1.0f, 0.0f}, false, 0.1f, 0.0f, "above its target a shell flies straight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        target->SetPosition(c.target);
        // Init puts the same shell back at the origin, pointing straight up, so no case starts
        // from the direction the last one left.
        shell->Init({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 1.0f, 1.0f, 0, target, c.spray, false);
        shell->Fly(c.dt);
        engine::Vector3 d = shell->Direction();
        // Gives 0 for (0, 1) and a negative angle when the shell leans right, the opposite sign of
        // expectedTurn; that is why the expectation is negated below.
        float turned = std::atan2(-d.x, d.y) * 57.29578f;  // counter-clockwise from straight up
        EXPECT_NEAR(turned, -c.expectedTurn, 0.05f);
    }
}

}  // namespace
