/*
 * Checks the weapon catalogue by writing small weapon records as test assets, changing what the
 * player owns through Player, and reading the results back through Arsenal's static getters.
 * Ammunition, damage, prices and coins combine a record with the player's upgrade levels, so the
 * order matters: assets first, then purchases, then expectations. One test writes no assets and
 * sees an empty catalogue, and one sets the A/B record before it asks about automatic fire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/abtest/ABTest.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/profile/Player.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Log.h"
#include "tests/game/BalanceData.h"
#include "tests/game/GameFixture.h"

namespace {

using game::ABTest;
using game::Arsenal;
using game::Player;

class ArsenalTest : public game::testing::GameTest {
  protected:
    void Write(const std::vector<std::string>& weapons) {
        game::testing::WriteWeapons(Assets(), weapons);
        game::testing::WriteSkins(Assets(), game::testing::SixSkills());
        WriteGuids();
    }
};

TEST_F(ArsenalTest, CoinsPerHitShareTheShotsCoinsAmongItsShells) {
    struct Case {
        uint32_t coinsBase, coinsUpgrate, magazine, damageLevel, expected;
    };
    // The shot's coins are coinsBase + coinsUpgrate * damageLevel, divided by the magazine as
    // whole numbers and never below 1. The last two rows have one shell: 6 / 1 stays 6, and 0 / 1
    // is raised to 1.
    const std::vector<Case> cases = {
        {10, 3, 5, 2, 3},   // 16 / 5 = 3 remainder 1
        {10, 3, 20, 2, 1},  // 0, raised to 1
        {10, 3, 0, 2, 1},   // no magazine: a quotient of 0
        {6, 0, 1, 0, 6},   {0, 0, 1, 0, 1},
    };
    // Record 0 is a filler, so case i is weapon i + 1, which the test buys before upgrading its
    // damage.
    std::vector<std::string> weapons{R"("Desc": "Starter")"};
    for (const Case& c : cases)
        weapons.push_back(R"("CoinsBase": )" + std::to_string(c.coinsBase) + R"(, "CoinsUpgrate": )" +
                          std::to_string(c.coinsUpgrate) + R"(, "Parameters": {"SizeMagazine": )" +
                          std::to_string(c.magazine) + "}");
    Write(weapons);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const int w = static_cast<int>(i) + 1;
        Player::BuyWeapon(w);
        for (uint32_t l = 0; l < cases[i].damageLevel; ++l) Player::BuyDamageUpgrade(w);
        EXPECT_EQ(Arsenal::GetWeaponCoins(w), cases[i].expected);
    }
}

TEST_F(ArsenalTest, AmmunitionDamageAndPowerFollowTheLevels) {
    Write(game::testing::ThreeWeapons());
    EXPECT_EQ(Arsenal::Count(), 3);
    EXPECT_EQ(Arsenal::GetWeaponMaxAmmo(0), 10u);
    EXPECT_EQ(Arsenal::GetWeaponDamage(0), 1.0f);
    EXPECT_EQ(Arsenal::GetWeaponPower(0), 10.0f);
    Player::BuyAmmoUpgrade(0);
    Player::BuyAmmoUpgrade(0);
    Player::BuyDamageUpgrade(0);
    EXPECT_EQ(Arsenal::GetWeaponMaxAmmo(0), 12u);
    EXPECT_EQ(Arsenal::GetWeaponDamage(0), 1.5f);
    // Power is ammunition times damage: 10 * 1 before the upgrades, and (10 + 2) * (1 + 0.5) = 18
    // after two ammunition upgrades and one for damage.
    EXPECT_EQ(Arsenal::GetWeaponPower(0), 18.0f);
    // Not owned: the base values, which the shop shows.
    EXPECT_EQ(Arsenal::GetWeaponMaxAmmo(2), 5u);
    EXPECT_EQ(Arsenal::GetWeaponBaseDamage(2), 10.0f);
    EXPECT_EQ(Arsenal::GetWeaponDesc(1), "Rifle");
    EXPECT_EQ(Arsenal::GetWeaponParameters(1).SizeMagazine, 3u);
}

TEST_F(ArsenalTest, UpgradePricesGrowByTheWeaponBase) {
    Write(game::testing::ThreeWeapons());
    EXPECT_FLOAT_EQ(Arsenal::GetAmmoUpgradePrice(0), 20.0f);
    EXPECT_FLOAT_EQ(Arsenal::GetDamageUpgradePrice(0), 30.0f);
    Player::BuyAmmoUpgrade(0);
    Player::BuyAmmoUpgrade(0);
    // Each level multiplies the base price by 1.27: 1.27 * 1.27 = 1.6129 after two upgrades, and
    // at level 3 the factor 2.048383 gives 40.96766 for ammunition and 61.45149 for damage.
    EXPECT_FLOAT_EQ(Arsenal::GetAmmoUpgradePrice(0), 1.6129f * 20.0f);
    struct Case {
        int level;
        float ammo, damage;
    };
    for (const Case& c : std::vector<Case>{{0, 20.0f, 30.0f}, {1, 25.4f, 38.1f}, {3, 40.96766f, 61.45149f}}) {
        SCOPED_TRACE(c.level);
        EXPECT_NEAR(Arsenal::GetAmmoUpgradePriceForLevel(0, c.level), c.ammo, 1e-3f);
        EXPECT_NEAR(Arsenal::GetDamageUpgradePriceForLevel(0, c.level), c.damage, 1e-3f);
    }
}

TEST_F(ArsenalTest, TheNextWeaponIsTheOneAfterTheBestOwned) {
    Write(game::testing::ThreeWeapons());
    EXPECT_EQ(Arsenal::GetNextAvailableWeaponPrice(), 100.0f);  // weapon 0 owned: weapon 1's price
    Player::BuyWeapon(2);
    EXPECT_EQ(Arsenal::GetNextAvailableWeaponPrice(), 500.0f);  // the last one owned: its own price
    // Filling the gap below weapon 2 changes nothing, since the highest index owned decides, not
    // the number of weapons.
    Player::BuyWeapon(1);
    EXPECT_EQ(Arsenal::GetNextAvailableWeaponPrice(), 500.0f);
}

TEST_F(ArsenalTest, EachRecordLoadsOnceAndBadIndexesReadAsZeros) {
    Write(game::testing::ThreeWeapons());
    const auto first = Arsenal::GetWeaponConfig(1);
    ASSERT_NE(first, nullptr);
    engine::Resources::UnloadUnusedAssets();
    EXPECT_EQ(Arsenal::GetWeaponConfig(1), first);
    // Only weapon 1 was asked for, so only its record is held although the catalogue lists three.
    EXPECT_EQ(Arsenal::loadedWeapons().size(), 1u);

    lang::LogCapture log;
    EXPECT_EQ(Arsenal::GetWeaponConfig(3), nullptr);
    EXPECT_EQ(Arsenal::GetWeaponPrice(-1), 0.0f);
    EXPECT_EQ(Arsenal::GetWeaponMaxAmmo(9), 0u);
    EXPECT_EQ(Arsenal::GetWeaponDesc(9), "");
    EXPECT_TRUE(log.Contains("Weapon 3 is outside the weapon list (3 weapons)"));
}

TEST_F(ArsenalTest, AMissingCatalogueIsAnEmptyOne) {
    lang::LogCapture log;
    EXPECT_EQ(Arsenal::Count(), 0);
    EXPECT_EQ(Arsenal::GetWeaponConfig(0), nullptr);
    EXPECT_TRUE(log.Contains("Game/Arsenal is missing or unreadable"));
    // Count and GetWeaponConfig both need the catalogue, yet the failed load is logged once.
    EXPECT_EQ(log.Count("Game/Arsenal is missing"), 1u);
}

TEST_F(ArsenalTest, AutomaticFireFollowsTheABSwitchOrTheRecord) {
    Write({R"("Desc": "Manual")", R"("Desc": "Auto", "CanAutoShoot": true)"});
    ABTest::SetInGameAbTestData(std::make_shared<game::InGameAbTestData>());
    ABTest::SetIsAbTestsInitialized(true);
    // Weapon 0 has no CanAutoShoot in its record, so here the switch alone allows it; once the
    // switch is "false", the record decides.
    EXPECT_TRUE(Arsenal::CanWeaponAutoShoot(0));  // the built-in switch is "true"
    game::ABTest::GetInGameAbTestData()->autotap = "false";
    EXPECT_FALSE(Arsenal::CanWeaponAutoShoot(0));
    EXPECT_TRUE(Arsenal::CanWeaponAutoShoot(1));
}

}  // namespace
