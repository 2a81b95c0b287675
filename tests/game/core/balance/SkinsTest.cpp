/*
 * Checks the skins' passive bonuses, prices, levels and keys, then the character's own upgrades:
 * speed, offline reward and bonus coins. The fixture writes three weapons and four skins whose
 * numbers tell the possible sources of a value apart. Purchases and upgrades go through Player,
 * and the static functions of Skins and PlayerConfig combine that progress with the table or with
 * built-in values. Progress builds up within a test, so the order of the purchases decides the
 * later numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/balance/PassiveSkillType.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/balance/Skins.h"
#include "game/core/profile/Player.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "tests/game/BalanceData.h"
#include "tests/game/GameFixture.h"

namespace {

using game::PassiveSkillType;
using game::Player;
using game::PlayerConfig;
using game::Skins;

class SkinsTest : public game::testing::GameTest {
  protected:
    // Skins 1 and 2 share a type but no value, so a bonus read from the wrong one shows: skin 1
    // can give 1, 1.1 or 1.2, skin 2 gives 3 or 5. Skin 2 has no upgrade prices and no increment,
    // and skin 3 has no default value.
    SkinsTest() {
        game::testing::WriteWeapons(Assets(), game::testing::ThreeWeapons());
        game::testing::WriteSkins(
            Assets(), {
                          R"("Type": "CritChance", "BuyPrice": 0, "UpgradePrice": [5, 8], "StartValue": 0.05,
               "Increment": 0.01, "DefaultValue": 0.02, "MaxUpgradeLevel": 2)",
                          R"("Type": "MoreCoins", "BuyPrice": 20, "UpgradePrice": [10], "StartValue": 1.1,
               "Increment": 0.1, "DefaultValue": 1, "MaxUpgradeLevel": 1)",
                          R"("Type": "MoreCoins", "BuyPrice": 40, "StartValue": 5, "DefaultValue": 3)",
                          R"("Type": "ObstaclesCoins", "BuyPrice": 30, "StartValue": 0.2, "Increment": 0.05)",
                      });
        WriteGuids();
    }
    template <class F>
    static std::string ErrorOf(F f) {
        // Lets a test compare the message in one expression. Another exception type is not caught
        // here and fails the test, and the fallback text makes a missing exception visible in the
        // comparison.
        try {
            f();
        } catch (const lang::ArgumentException& e) {
            return e.what();
        }
        return "no error";
    }
};

// An owned skin gives StartValue + level × Increment, and one that is not owned gives its
// DefaultValue. For skin 1 that is 1 before the purchase and 1.1 + 1 × 0.1 = 1.2 after one
// upgrade.
TEST_F(SkinsTest, TheFirstSkinOfATypeGivesItsBonusToItsOwner) {
    EXPECT_FLOAT_EQ(Skins::GetPassiveSkillBonus(PassiveSkillType::CritChance), 0.05f);  // skin 0 is owned
    EXPECT_FLOAT_EQ(Skins::GetPassiveSkillBonus(PassiveSkillType::MoreCoins), 1.0f);    // skin 1's default
    Player::BuySkin(2);  // the second MoreCoins skin is never consulted
    EXPECT_FLOAT_EQ(Skins::GetPassiveSkillBonus(PassiveSkillType::MoreCoins), 1.0f);
    Player::BuySkin(1);
    Player::UpgradeSkin(1);
    EXPECT_FLOAT_EQ(Skins::GetPassiveSkillBonus(PassiveSkillType::MoreCoins), 1.2f);
    // Owned skins count whichever skin is chosen.
    Player::SetCurrentSkin(3);
    EXPECT_FLOAT_EQ(Player::GetBonusCoinsSkill(), 1.2f);
    // No skin in the table has this type, and that raises an error instead of giving a neutral
    // bonus.
    EXPECT_EQ(ErrorOf([] { Skins::GetPassiveSkillBonus(PassiveSkillType::DoubleShoot); }),
              "Not found skill with type DoubleShoot");
}

TEST_F(SkinsTest, TheShownValueIsTheSkinsOwnAtItsLevel) {
    EXPECT_FLOAT_EQ(Skins::GetPassiveSkillBonusForText(0), 5.0f);  // a share: × 100
    // The bonus in play would be the default 1 here; the text shows what buying the skin would
    // bring.
    EXPECT_FLOAT_EQ(Skins::GetPassiveSkillBonusForText(1), 1.1f);  // not owned: its level-0 value
    Player::UpgradeSkin(0);
    // One level up: (0.05 + 0.01) × 100 = 6.
    EXPECT_FLOAT_EQ(Skins::GetPassiveSkillBonusForText(0), 6.0f);
    EXPECT_FLOAT_EQ(Skins::GetPassiveSkillBonusForText(3), 20.0f);
    struct Case {
        PassiveSkillType type;
        float shown;
    };
    // Bonuses that are shares are shown as percentages, so 0.5 becomes 50, while the others keep
    // their plain value. A new type needs its own choice here, because an unknown one throws.
    for (const Case& c : std::vector<Case>{{PassiveSkillType::MoreCoins, 0.5f},
                                           {PassiveSkillType::ObstaclesDamage, 0.5f},
                                           {PassiveSkillType::ObstaclesCoins, 50},
                                           {PassiveSkillType::CritChance, 50},
                                           {PassiveSkillType::WeaponUpgradePrice, 50},
                                           {PassiveSkillType::DoubleShoot, 0.5f}})
        EXPECT_FLOAT_EQ(game::PassiveSkillTypeExtension::ToText(c.type, 0.5f), c.shown)
            << game::ToString(c.type);
    EXPECT_EQ(ErrorOf([] { game::PassiveSkillTypeExtension::ToText(static_cast<PassiveSkillType>(9), 1); }),
              "No behavior for type: 9");
}

TEST_F(SkinsTest, PricesLevelsAndKeys) {
    EXPECT_EQ(Skins::Count(), 4);
    EXPECT_EQ(Skins::GetSkinPrice(1), 20.0f);
    EXPECT_EQ(Skins::GetUpgradePrice(0), 5.0f);
    // A skin that is not owned counts as level 0, so the list is read from its start.
    EXPECT_EQ(Skins::GetUpgradePrice(1), 10.0f);  // not owned: entry 0
    Player::UpgradeSkin(0);
    EXPECT_EQ(Skins::GetUpgradePrice(0), 8.0f);
    EXPECT_FALSE(Player::IsSkinMaxLevelReached(0));
    Player::UpgradeSkin(0);
    EXPECT_TRUE(Player::IsSkinMaxLevelReached(0));
    // Returns the highest level itself, not a yes or no: 2 for skin 0.
    EXPECT_EQ(Skins::IsMaxUpgradeLevel(0), 2u);
    // Created after the upgrades, so the messages it is asked for come from the lookups below.
    lang::LogCapture log;
    EXPECT_EQ(Skins::GetUpgradePrice(0), 8.0f);  // past the list: its last entry, logged
    EXPECT_TRUE(log.Contains("Skin 0 at level 2 is past its 2 upgrade prices"));
    EXPECT_EQ(Skins::GetKeyName(2), "Skin2");
    EXPECT_EQ(Skins::GetName(2), "Skin2");  // no text for the key: the key
    EXPECT_EQ(Skins::GetSkinByKey("Skin3"), 3);
    EXPECT_EQ(ErrorOf([] { Skins::GetSkinByKey("Ghost"); }), "No skin with key Ghost");
    // The table has indices 0 to 3. An index outside it gives null or 0 and a log entry, whereas
    // an unknown key throws.
    EXPECT_EQ(Skins::GetConfig(4), nullptr);
    EXPECT_EQ(Skins::GetSkinPrice(-1), 0.0f);
    EXPECT_EQ(Skins::GetPassiveSkillBonusForText(7), 0.0f);
    EXPECT_TRUE(log.Contains("Skin 7 is outside the skin table (4 skins)"));
}

TEST_F(SkinsTest, CharacterSkillsWithTheBuiltInValues) {
    EXPECT_FLOAT_EQ(PlayerConfig::GetSpeed(0), 4.0f);
    // Level 25 lies halfway between the start of 4 and the ceiling of 16: 4 + 12 / 2 = 10.
    EXPECT_FLOAT_EQ(PlayerConfig::GetSpeed(25), 10.0f);
    // The text is the gain over the starting speed in percent: (10 - 4) / 4 = 150 %.
    EXPECT_EQ(PlayerConfig::GetTextSpeed(25), 150);
    // Speed approaches the ceiling without reaching it, even at a huge level.
    EXPECT_LT(PlayerConfig::GetSpeed(100000), 16.0f);
    struct Case {
        uint32_t level;
        float price;
    };
    for (const Case& c : std::vector<Case>{{0, 55.0f}, {1, 93.5f}, {2, 158.95f}}) {
        SCOPED_TRACE(c.level);
        // All three upgrades share one price curve, growing by 1.7 a level: 55, 55 × 1.7 = 93.5,
        // 93.5 × 1.7 = 158.95. The tolerance absorbs float rounding.
        EXPECT_NEAR(PlayerConfig::GetSpeedUpgradePrice(c.level), c.price, 1e-3f);
        EXPECT_NEAR(PlayerConfig::GetOfflineRewardUpgradePrice(c.level), c.price, 1e-3f);
        EXPECT_NEAR(PlayerConfig::GetBonusCoinsUpgradePrice(c.level), c.price, 1e-3f);
    }

    const float power = 10.0f;  // weapon 0: 10 shots of damage 1
    EXPECT_FLOAT_EQ(PlayerConfig::GetOfflineReward(60), power);
    for (int i = 0; i < 5; ++i) Player::BuyOfflineRewardUpgrade();
    // Five upgrades add a tenth, 2 % each, and the text for level 5 shows the same 10.
    EXPECT_FLOAT_EQ(PlayerConfig::GetOfflineReward(60), 1.1f * power);
    EXPECT_FLOAT_EQ(PlayerConfig::GetTextBonusOfflineReward(5), 10.0f);

    for (int i = 0; i < 10; ++i) Player::BuyBonusCoinsUpgrade();
    // Ten upgrades add 4 % each: 100 × 1.4 = 140.
    EXPECT_FLOAT_EQ(PlayerConfig::GetResultCoins(100), 140.0f);
    EXPECT_EQ(PlayerConfig::GetTextBonusCoins(), 40);

    // The limit is inclusive: 24 is refused, 25 is enough.
    Player::SetLevelValue(24);
    EXPECT_FALSE(PlayerConfig::IsResetAllow());
    Player::SetLevelValue(25);
    EXPECT_TRUE(PlayerConfig::IsResetAllow());
    EXPECT_EQ(PlayerConfig::GetMinLevelForReset(), 25u);
}

TEST_F(SkinsTest, TheAssetsValuesReplaceTheBuiltInOnes) {
    // Written before the first use of PlayerConfig in this test. The file names three fields, and
    // those it omits keep their built-in values one by one.
    Assets().Write("Game/PlayerConfig.json",
                   R"({"$type": "Game.PlayerConfig", "speed": 5, "speedMax": 9, "minLevelForReset": 10})");
    EXPECT_FLOAT_EQ(PlayerConfig::GetSpeed(0), 5.0f);
    // The same halfway rule with the new ends: 5 + (9 - 5) / 2 = 7.
    EXPECT_FLOAT_EQ(PlayerConfig::GetSpeed(25), 7.0f);
    EXPECT_EQ(PlayerConfig::GetMinLevelForReset(), 10u);
    EXPECT_FLOAT_EQ(PlayerConfig::GetSpeedUpgradePrice(0), 55.0f);  // not in the file: built in
}

}  // namespace
