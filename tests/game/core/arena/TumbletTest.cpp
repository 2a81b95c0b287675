// The figure's side of a hit: coins worth the shell's damage (a critical hit: twice the coins, each worth
// half, over twice the time), its health and break, the level progress, and what helpers' shells do not get.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/arena/Tumblet.h"
#include "game/core/currency/IngameCurrency.h"
#include "game/core/weapons/Shell.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/lang/Log.h"
#include "services/analytics/AnalyticsSystem.h"
#include "tests/game/core/arena/SmallWorld.h"

namespace {

using game::IngameCurrency;
using game::Shell;
using game::Tumblet;

// A chance of 1 makes every hit critical and a chance of 0 makes none so, which takes the
// randomness out of the tests.
constexpr const char* kCrit =
    R"("Type": "CritChance", "StartValue": 1, "DefaultValue": 1, "MaxUpgradeLevel": 1)";
constexpr const char* kNoCrit =
    R"("Type": "CritChance", "StartValue": 0, "DefaultValue": 0, "MaxUpgradeLevel": 1)";

// A small world with one figure and one shell. A test calls MakeWorld first, which fills both
// pointers, and then HitWith, which passes the shell straight to the figure; no flight or
// collision takes part, so damage and timing are exact.
class TumbletWorld : public game::testing::SmallWorldTest {
  protected:
    void MakeWorld(const char* skill, float health = 100.0f) {
        // CoinsBase 3 gives three coins for a plain hit, and coinsSpawnTime below spreads them
        // over one second.
        Write({WeaponRecord(R"("CoinsBase": 3, )", R"("SizeMagazine": 1)")}, {skill}, health);
        Assets().Write("Game/Test/Figure.json", R"({"$type": "Engine.GameObject", "components": [
            {"$type": "Game.Tumblet", "coinsSpawnTime": 1.0, "hitVibrationType": "LightImpact"},
            {"$type": "Engine.Rigidbody2D", "gravityScale": 0},
            {"$type": "Engine.CircleCollider2D", "isTrigger": true, "radius": 0.7},
            {"$type": "Game.IngameCurrencySpawner", "ingameCurrencyTemplate": "Game/Test/Coin",
             "minSpawnAngle": 0, "maxSpawnAngle": 0}]})");
        figure =
            engine::Object::Instantiate(engine::Resources::Load<engine::Template>("Game/Test/Figure").get())
                ->GetComponent<Tumblet>();
        shell = engine::GameObject::Create("Shell")->AddComponent<Shell>();
        // A disabled shell does not move or act by itself between the steps; the figure just reads
        // what Init put into it.
        shell->SetEnabled(false);  // its values only
    }
    void HitWith(float damage, bool helper) {
        // The same shell is initialised again for every hit, so nothing from an earlier hit's
        // damage or helper flag carries over.
        shell->Init({0.0f, -5.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, damage, 1.0f, 0, nullptr, false, helper);
        figure->Hit(*shell);
    }
    static std::vector<IngameCurrency*> Coins() {
        return engine::Object::FindObjectsOfType<IngameCurrency>();
    }

    Tumblet* figure = nullptr;
    Shell* shell = nullptr;
};

// One row holds the skill to load and what a single hit of 12 damage must give: the number of
// coins, the worth of each and the health taken.
struct CritCase {
    const char* skill;
    size_t coins;
    float each, healthLost;
};

class TumbletCritTest : public TumbletWorld, public ::testing::WithParamInterface<CritCase> {};

TEST_P(TumbletCritTest, ACriticalHitThrowsTwiceTheCoinsEachWorthHalfOverTwiceTheTime) {
    const CritCase& c = GetParam();
    MakeWorld(c.skill);
    HitWith(12.0f, false);
    StepSeconds(1.1f);  // a plain burst's second is over
    size_t early = Coins().size();
    // 2.3 s have now passed, enough for the critical burst of two seconds as well, so the final
    // count is complete in both cases.
    StepSeconds(1.2f);
    ASSERT_EQ(Coins().size(), c.coins);
    if (c.coins == 6)
        EXPECT_LT(early, 6u) << "the critical burst takes twice as long";
    else
        EXPECT_EQ(early, c.coins);
    for (IngameCurrency* coin : Coins()) EXPECT_FLOAT_EQ(coin->Price(), c.each);
    EXPECT_FLOAT_EQ(figure->HealthMax() - figure->Health(), c.healthLost)
        << "a critical hit deals twice the damage";
}

// Plain: 12 damage over 3 coins is 4 each, and 12 health is lost. Critical: 6 coins of 2 are still
// worth 12 together, while the health lost doubles to 24. The coins follow the shell's damage, not
// the doubled one.
INSTANTIATE_TEST_SUITE_P(PlainAndCritical, TumbletCritTest,
                         ::testing::Values(CritCase{kNoCrit, 3, 4.0f, 12.0f},
                                           CritCase{kCrit, 6, 2.0f, 24.0f}));

class TumbletTest : public TumbletWorld {};

TEST_F(TumbletTest, HealthAtZeroHoldsTheNextHitBreaksItWithoutCoinsAndProgressFollows) {
    MakeWorld(kNoCrit, 24.0f);
    // Health starts at 24. The first 12 leaves 12, so progress is 50; the second leaves exactly 0,
    // so progress is 100 but the figure still stands; the third hit, of any size, breaks it.
    struct Step {
        float damage;
        int progress;
        bool broken;
        size_t coins;
    } steps[] = {{12.0f, 50, false, 3}, {12.0f, 100 - 0, false, 6}, {5.0f, 100, true, 6}};
    for (const Step& s : steps) {
        HitWith(s.damage, false);
        EXPECT_EQ(figure->IsBroken(), s.broken);  // asked now: a broken figure is removed soon after
        StepSeconds(1.2f);
        EXPECT_EQ(services::AnalyticsSystem::LevelProgress(), s.progress);
        // Coins stay in the world from step to step, so the expected count is a running total: 3,
        // 6, and still 6. Only coins with a price are counted, because the break throws coins
        // worth nothing.
        size_t withValue = 0;
        for (IngameCurrency* coin : Coins())
            if (coin->Price() > 0.0f) ++withValue;
        EXPECT_EQ(withValue, s.coins)
            << "a hit at exactly 0 health throws nothing; the death shower is worthless";
    }
}

TEST_F(TumbletTest, HelpersShellsCountButGiveNoVibrationEffectOrHitAnnouncer) {
    // The health is far above the damage dealt, so the figure cannot break during the hits. Each
    // critical hit of 1 costs 2 health, and eight of them make the 16 checked below.
    MakeWorld(kCrit, 10000.0f);
    int hitAnnouncers = 0, critAnnouncers = 0;
    lang::Subscription hit = Tumblet::NeedHitAnnouncer.Subscribe(
        lang::Delegate<void(engine::Vector3)>([&](engine::Vector3) { ++hitAnnouncers; }));
    lang::Subscription crit = Tumblet::NeedCritAnnouncer.Subscribe(
        lang::Delegate<void(engine::Vector3)>([&](engine::Vector3) { ++critAnnouncers; }));
    // Vibration shows only as a log line here, so the capture has to be in place before the first
    // hit.
    lang::LogCapture log;
    for (int i = 0; i < 8; ++i) {
        HitWith(1.0f, true);
        StepSeconds(0.2f);  // past the cooldowns
    }
    EXPECT_EQ(hitAnnouncers, 0);
    EXPECT_EQ(critAnnouncers, 8) << "critical hits count for helpers too";
    EXPECT_EQ(log.Count("Haptic: LightImpact"), 0u);
    EXPECT_FLOAT_EQ(figure->HealthMax() - figure->Health(), 16.0f) << "and so does their damage";
    // The seven hits come without a frame between them. Vibration has a cooldown, so the check
    // asks for at least one line and not for seven.
    for (int i = 0; i < 7; ++i) HitWith(1.0f, false);
    EXPECT_EQ(hitAnnouncers, 1) << "the player's own seventh hit since the last announcer";
    EXPECT_GE(log.Count("Haptic: LightImpact"), 1u);
}

}  // namespace
