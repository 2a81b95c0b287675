/*
 * Checks how the player's other skins become helpers: which weapon a helper carries, on which
 * shots of the main weapon it fires, and how it is delayed and drawn. The fixture writes weapons,
 * skins and the config with fixed numbers; the tests buy items through Player and read the results
 * from static functions of ShooterShadowsConfig. The helper list and the drawn shots are shared
 * state that SetShadowsInfo fills from what is owned, so purchases come before that call. Random
 * results are checked by bounds, by counts or over several seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/core/balance/Arsenal.h"
#include "game/core/balance/ShooterShadowsConfig.h"
#include "game/core/profile/Player.h"
#include "platform/engine/math/Random.h"
#include "tests/game/BalanceData.h"
#include "tests/game/GameFixture.h"

namespace {

using game::Player;
using game::ShadowInfo;
using game::ShooterShadowsConfig;

class ShooterShadowsConfigTest : public game::testing::GameTest {
  protected:
    // Each record is a bare member list without braces. Weapons 1 to 5 differ in their share
    // alone, taken in loop order: weapon 3 has share 1 and weapon 4 has 0.3. The expected numbers
    // below depend on these positions.
    ShooterShadowsConfigTest() {
        // Weapon 0 fires 30 shots; the helpers' weapons fire on a share of them.
        std::vector<std::string> weapons{
            R"("Desc": "Main", "AmmoBase": 30, "DamageBase": 2, "shotsPercents": 0.5)"};
        for (const char* share : {"0.1", "0.2", "1", "0.3", "0.4"})
            weapons.push_back(std::string(R"("AmmoBase": 10, "DamageBase": 1, "impulseMultiplier": 0.5, )") +
                              R"("shotsPercents": )" + share);
        game::testing::WriteWeapons(Assets(), weapons);
        game::testing::WriteSkins(Assets(), game::testing::SixSkills());
        Assets().Write("Game/Skins/Portrait.json",
                       R"({"$type": "Engine.Sprite", "shape": "circle", "radius": 8})");
        Assets().Write("Game/ShooterShadowsConfig.json", R"({"$type": "Game.ShooterShadowsConfig",
            "firstShadowMoveDelay": 0.5, "shadowsMoveDelay": 0.25, "minShadowShotDelay": 0.1,
            "maxShadowShotDelay": 0.3, "shadowSpriteShader": "Game/Shadow", "shadowColorMiddle": [0.2, 0.3, 0.4, 1]})");
        WriteGuids();
    }
    static std::vector<int> SkinsOf(const std::vector<ShadowInfo>& helpers) {
        std::vector<int> skins;
        for (const auto& h : helpers) skins.push_back(h.skin);
        return skins;
    }
};

TEST_F(ShooterShadowsConfigTest, OtherSkinsGetTheOtherWeaponsBestFirst) {
    Player::BuySkin(2);
    Player::BuySkin(3);
    Player::BuyWeapon(1);
    Player::BuyWeapon(4);
    std::set<std::vector<int>> orders;
    for (int seed = 0; seed < 20; ++seed) {
        // Reseeding makes each round repeatable. Two skins have two possible orders, and both must
        // turn up within the 20 seeds.
        engine::Random::InitState(seed);
        ShooterShadowsConfig::SetShadowsInfo(-1, -1);
        const auto& helpers = ShooterShadowsConfig::GetShadowsInfo();
        ASSERT_EQ(helpers.size(), 2u);
        // The order follows the weapon index from high to low. Further down weapon 1 likewise
        // comes before weapon 0, although weapon 0 has more damage, more ammo and a larger share.
        EXPECT_EQ(helpers[0].weapon, 4);
        EXPECT_EQ(helpers[1].weapon, 1);
        std::vector<int> skins = SkinsOf(helpers);
        orders.insert(skins);
        // Sorted after the drawn order has been recorded, so this check sees which skins came and
        // not their order.
        std::sort(skins.begin(), skins.end());
        EXPECT_EQ(skins, (std::vector<int>{2, 3}));
    }
    EXPECT_EQ(orders.size(), 2u);  // the skins come in random order
    EXPECT_EQ(ShooterShadowsConfig::GetShooterInfo().skin, 0);
    EXPECT_EQ(ShooterShadowsConfig::GetShooterInfo().weapon, 0);

    // Explicit choices replace the player's; the chosen weapon goes to no helper.
    ShooterShadowsConfig::SetShadowsInfo(2, 4);
    EXPECT_EQ(ShooterShadowsConfig::GetShooterInfo().weapon, 4);
    const auto& helpers = ShooterShadowsConfig::GetShadowsInfo();
    // Skin 2 is now the shooter's, which leaves skins 0 and 3 as helpers; of the owned weapons 0,
    // 1 and 4, the last is taken.
    ASSERT_EQ(helpers.size(), 2u);
    EXPECT_EQ(helpers[0].weapon, 1);
    EXPECT_EQ(helpers[1].weapon, 0);
}

TEST_F(ShooterShadowsConfigTest, HelpersBeyondTheWeaponsGoUnarmed) {
    for (int s = 1; s < 4; ++s) Player::BuySkin(s);
    Player::BuyWeapon(2);
    int raised = 0;
    auto subscription = ShooterShadowsConfig::OnShadowsChanged().Subscribe([&] { ++raised; });
    ShooterShadowsConfig::SetShadowsInfo(-1, -1);
    EXPECT_EQ(raised, 1);
    const auto& helpers = ShooterShadowsConfig::GetShadowsInfo();
    ASSERT_EQ(helpers.size(), 3u);
    EXPECT_EQ(helpers[0].weapon, 2);
    // The owned weapons are 0 and 2. The shooter holds 0, so after the first helper nothing is
    // left, and -1 marks an unarmed one.
    EXPECT_EQ(helpers[1].weapon, -1);
    EXPECT_EQ(helpers[2].weapon, -1);
    // Only the armed helper's weapon adds to the power: 30 × 2 + 10 × 1.
    EXPECT_FLOAT_EQ(ShooterShadowsConfig::GetAllSkinsWeaponsPower(), 70.0f);
    // With only the chosen skin owned there are no helpers.
    Player::ResetProgress();
    // No SetShadowsInfo follows, so the list itself has to keep up with the reset player data.
    Player::UpdatePrefs(Player::Data{});
    EXPECT_TRUE(ShooterShadowsConfig::GetShadowsInfo().empty());
}

TEST_F(ShooterShadowsConfigTest, HelpersFireOnDistinctShotsOfTheMainWeapon) {
    struct Case {
        int mainWeapon, helperWeapon;
        size_t count;
        bool withZero;
    };
    const std::vector<Case> cases = {
        {0, 1, 4, false},  // ⌈0.1 × 30 + 0.5⌉ = 4, not 3
        {0, 2, 7, false},  // ⌈0.2 × 30 + 0.5⌉ = ⌈6.5⌉
        {5, 3, 11, true},  // share 1 of a 10-shot main weapon: all ten, then a 0
    };
    // Bought so that the last case can make it the main weapon. The helper weapons 1, 2 and 3 are
    // not owned here, so drawing shots does not depend on owning them.
    Player::BuyWeapon(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helperWeapon);
        Player::SetCurrentWeapon(c.mainWeapon);
        const int n = static_cast<int>(game::Arsenal::GetWeaponMaxAmmo(c.mainWeapon));
        const std::vector<int> shots = ShooterShadowsConfig::RandomizeShots(c.helperWeapon);
        EXPECT_EQ(shots.size(), c.count);
        const std::set<int> distinct(shots.begin(), shots.end());
        EXPECT_EQ(distinct.size(), shots.size());
        // Shots are numbered from 1, so 0 matches no shot. It appears when the rounded-up count
        // exceeds the magazine: ⌈1 × 10 + 0.5⌉ = 11 numbers for ten shots.
        EXPECT_EQ(distinct.count(0), c.withZero ? 1u : 0u);
        for (int shot : shots) EXPECT_LE(shot, n);
        if (c.withZero) {
            EXPECT_EQ(shots.back(), 0);
        }
    }
}

TEST_F(ShooterShadowsConfigTest, AHelperFiresOnItsDrawnShotNumbersOnly) {
    Player::BuySkin(1);
    Player::BuyWeapon(1);
    ShooterShadowsConfig::SetShadowsInfo(-1, -1);
    // The draws are keyed by weapon, not by helper position: the single helper here is at position
    // 0 and carries weapon 1.
    const std::vector<int> legal = ShooterShadowsConfig::asset().Value()->legalShots.at(1);
    ASSERT_EQ(legal.size(), 4u);
    int fired = 0;
    for (int left = 30; left >= 1; --left) {
        // Turns shots left into a shot number counted from 1: 30 left is shot 1, 1 left is shot
        // 30.
        const int shot = 30 - left + 1;
        const bool expected = std::find(legal.begin(), legal.end(), shot) != legal.end();
        EXPECT_EQ(ShooterShadowsConfig::IsNeedreleaseShot(1, left, 30), expected) << shot;
        fired += expected;
    }
    // Reaching 4 shows that all the drawn numbers lie within 1 to 30 and none is the filler 0.
    EXPECT_EQ(fired, 4);
    EXPECT_FALSE(ShooterShadowsConfig::IsNeedreleaseShot(4, 30, 30));  // no helper carries it
}

TEST_F(ShooterShadowsConfigTest, DelaysPortraitsAndTheShadowLook) {
    EXPECT_FLOAT_EQ(ShooterShadowsConfig::GetShadowDelay(0), 0.5f);
    // The first delay plus one step for each helper before it: 0.5 + 2 × 0.25 = 1.
    EXPECT_FLOAT_EQ(ShooterShadowsConfig::GetShadowDelay(2), 1.0f);
    for (int i = 0; i < 50; ++i) {
        const float delay = ShooterShadowsConfig::GetShadowShotDelay();
        EXPECT_GE(delay, 0.1f);
        EXPECT_LE(delay, 0.3f);
    }
    // This is the impulseMultiplier of weapon 2 as the fixture wrote it.
    EXPECT_FLOAT_EQ(ShooterShadowsConfig::GetShadowsBulletsImpulseDenominationValue(2), 0.5f);
    EXPECT_EQ(ShooterShadowsConfig::GetShadowSprite(1), nullptr);

    engine::Material material;
    ShooterShadowsConfig::SetSpriteShader(material, true);
    EXPECT_EQ(material.shader, "Game/Shadow");
    EXPECT_EQ(material.GetColor(ShooterShadowsConfig::SHADER_COLOR_MIDDLE_PROPERTY),
              engine::Color(0.2f, 0.3f, 0.4f, 1));
    // The config file sets the middle colour but no dark one, so the built-in opaque black is
    // expected.
    EXPECT_EQ(material.GetColor(ShooterShadowsConfig::SHADER_COLOR_DARK_PROPERTY), engine::Color(0, 0, 0, 1));
    ShooterShadowsConfig::SetSpriteShader(material, false);
    EXPECT_EQ(material.shader, "Sprites/Default");
}

}  // namespace
