// The designer data the game ships with (assets/Game/, written by tools/gamedata/make_balance.py): it loads
// without a warning, every weapon, skin and level row is what the game and the arena rely on, and the level
// tables can be played through with the starting weapon.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/balance/SelectorLevels.h"
#include "game/core/balance/ShooterShadowsConfig.h"
#include "game/core/balance/Skins.h"
#include "game/core/profile/Player.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/GuidMap.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Log.h"
#include "platform/sdk/Registration.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "tests/game/GameFixture.h"

namespace {

using game::ABTest;
using game::AimWeapon;
using game::Arsenal;
using game::Levels;
using game::PassiveSkillType;
using game::Player;
using game::Skins;

// The template names the level tables use (docs/ASSETS.md, "Game data"); the arena authors them.
const std::vector<std::string> kBacks = {"Dawn", "Noon", "Dusk", "Night", "Boss"};
const std::vector<std::string> kFigures = {"Mint", "Berry", "Lemon", "Sky", "Plum", "Peach"};
// The Boss prefix matters: the level row test tells a boss figure from the others by it, so a boss
// without the prefix would count as an ordinary figure.
const std::vector<std::string> kBosses = {"BossBerry", "BossPlum", "BossMint", "BossPeach"};
const std::vector<std::string> kArenaObstacles = {"ArenaBars", "ArenaBlocks", "ArenaSweepers"};
const std::vector<std::string> kOrbitObstacles = {"OrbitPair", "OrbitTrio"};

/// Identifier -> name of the templates in `folder` (Game/Game/Levels/<folder>/<name>).
std::map<std::string, std::string> Names(const std::string& folder, const std::vector<std::string>& names) {
    // The identifier is worked out from the asset path, as the level rows hold identifiers and not
    // names. A wrong folder or spelling gives another identifier, and the rows using that template
    // then count as unknown.
    std::map<std::string, std::string> byGuid;
    for (const std::string& name : names)
        byGuid[engine::GuidMap::IdentifierOf("Resources/Game/Game/Levels/" + folder + "/" + name + ".json")] =
            name;
    return byGuid;
}

// Gives an empty string for a link that is not in the map, so a test can report an unknown
// template instead of stopping.
std::string NameOf(const framework::AssetLink& link, const std::map<std::string, std::string>& names) {
    const auto it = names.find(link.assetGUID);
    return it == names.end() ? std::string() : it->second;
}

// Runs the tests against the shipped assets with a default A/B record, which UseTable then writes
// to. The capture runs through the whole test, so each test can end by checking that nothing it
// loaded or computed wrote a warning or an error.
class ShippedGameDataTest : public game::testing::ShippedDataTest {
  protected:
    ShippedGameDataTest() {
        ABTest::SetInGameAbTestData(std::make_shared<game::InGameAbTestData>());
        ABTest::SetIsAbTestsInitialized(true);
    }
    static void UseTable(const char* difficulty) { ABTest::GetInGameAbTestData()->difficulty = difficulty; }
    /// Warnings and errors written so far.
    std::vector<std::string> Problems() const {
        std::vector<std::string> out;
        for (const auto& r : log_.Records())
            if (r.level >= lang::LogLevel::Warning) out.push_back(r.category + ": " + r.message);
        return out;
    }
    lang::LogCapture log_;
};

TEST_F(ShippedGameDataTest, EveryWeaponLoadsAndTheArsenalCoversEveryAimKind) {
    ASSERT_GE(Arsenal::Count(), 8);
    std::set<AimWeapon> aims;
    std::set<std::string> descs;
    int spraying = 0, automatic = 0, doubleShotPauses = 0;
    // Starts below zero, so the free weapon 0 passes the strictly rising price check: 0 > -1.
    float previousPrice = -1;
    for (int w = 0; w < Arsenal::Count(); ++w) {
        SCOPED_TRACE(w);
        const auto config = Arsenal::GetWeaponConfig(w);
        ASSERT_NE(config, nullptr);
        EXPECT_TRUE(descs.insert(config->Desc).second) << "a second " << config->Desc;
        EXPECT_GT(config->Price, previousPrice) << "the shop lists weapons by price";
        previousPrice = config->Price;
        EXPECT_NE(config->Sprite, nullptr);
        EXPECT_NE(config->Mask, nullptr);
        EXPECT_NE(config->Parameters.View, nullptr);
        EXPECT_GT(config->AmmoBase, 0u);
        EXPECT_GT(config->DamageBase, 0.0f);
        EXPECT_GT(config->AmmoUpgradePrice, 0.0f);
        EXPECT_GT(config->DamageUpgradePrice, 0.0f);
        EXPECT_GE(config->Parameters.SizeMagazine, 1u);
        EXPECT_GT(config->shotsPercents, 0.0f);
        EXPECT_LE(config->shotsPercents, 1.0f);
        EXPECT_GT(config->Parameters.TimeReload, 0.0f);
        aims.insert(config->Parameters.Aim);
        // A true condition adds 1. The flag and its number must both be set: HasSpray with a
        // spread of 0 does not count as a spraying weapon.
        spraying += config->Parameters.HasSpray && config->Parameters.Spray > 0;
        automatic += config->CanAutoShoot && config->AutoShootCooldown > 0;
        doubleShotPauses += config->Parameters.DoubleShootDelay > 0;
    }
    EXPECT_EQ(Arsenal::GetWeaponPrice(0), 0.0f) << "the starting weapon is free";
    // The set keeps each kind once, so four entries mean four different aim kinds, however many
    // weapons share one.
    EXPECT_EQ(aims.size(), 4u);
    EXPECT_GE(spraying, 2);
    EXPECT_GE(automatic, 2);
    EXPECT_GE(doubleShotPauses, 2);
    EXPECT_LT(doubleShotPauses, Arsenal::Count()) << "some weapons fire their second burst at once";
    // Comparing with an empty list, rather than checking a flag, makes a failure print the
    // messages themselves.
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(ShippedGameDataTest, TheFirstSkinOfEachSkillCoversAllSix) {
    ASSERT_GE(Skins::Count(), 6);
    std::set<PassiveSkillType> firsts;
    // Reads the text tables straight from the project. A table that cannot be opened leaves its
    // text empty, and then every key lookup below fails.
    std::ifstream en(std::string(GAME_PROJECT_ASSETS) + "/Localisation/en-US.csv");
    std::ifstream de(std::string(GAME_PROJECT_ASSETS) + "/Localisation/de-DE.csv");
    std::stringstream enText, deText;
    enText << en.rdbuf();
    deText << de.rdbuf();
    for (int s = 0; s < Skins::Count(); ++s) {
        SCOPED_TRACE(s);
        const auto skill = Skins::GetSkillConfig(s);
        ASSERT_NE(skill, nullptr);
        firsts.insert(skill->Type);
        EXPECT_NE(Skins::GetSprite(s), nullptr);
        EXPECT_NE(Skins::GetShadowSprite(s), nullptr);
        // A skin with 5 upgrade levels needs at least 5 prices; spare ones are accepted.
        EXPECT_GE(skill->UpgradePrice.size(), skill->MaxUpgradeLevel) << "a price for every upgrade";
        EXPECT_TRUE(std::is_sorted(skill->UpgradePrice.begin(), skill->UpgradePrice.end()));
        EXPECT_FALSE(skill->SkillDescFormat.empty());
        for (const std::string& key : {Skins::GetKeyName(s), skill->SkillDescKey}) {
            // The line break before and the comma after make the key fill the whole first column,
            // so a key such as name1 is not found in the row of name10.
            EXPECT_NE(enText.str().find("\n" + key + ","), std::string::npos) << key << " in en-US";
            EXPECT_NE(deText.str().find("\n" + key + ","), std::string::npos) << key << " in de-DE";
        }
        EXPECT_NE(Skins::GetName(s), Skins::GetKeyName(s)) << "the name has a text";
        // Every level's value and shown value can be worked out.
        if (s > 0) Player::BuySkin(s);
        // Brings the skin from level 0 to its maximum, one upgrade at a time. The skins stay owned
        // and fully upgraded after the loop, and the bonus checks at the end depend on that.
        for (uint32_t level = 0; level < skill->MaxUpgradeLevel; ++level) Player::UpgradeSkin(s);
        EXPECT_TRUE(Player::IsSkinMaxLevelReached(s));
        EXPECT_NO_THROW(Skins::GetPassiveSkillBonusForText(s));
    }
    EXPECT_EQ(firsts.size(), 6u);
    EXPECT_EQ(Skins::GetSkinPrice(0), 0.0f) << "the starting skin is free";
    for (PassiveSkillType type :
         {PassiveSkillType::MoreCoins, PassiveSkillType::ObstaclesDamage, PassiveSkillType::ObstaclesCoins,
          PassiveSkillType::CritChance, PassiveSkillType::WeaponUpgradePrice, PassiveSkillType::DoubleShoot})
        EXPECT_NO_THROW(Skins::GetPassiveSkillBonus(type)) << game::ToString(type);
    EXPECT_GE(Player::GetDoubleShotRate(), 1) << "a fully upgraded double shot still waits between shots";
    EXPECT_GT(Player::GetPercentReducedWeaponUpgrade(), 0.0f);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(ShippedGameDataTest, EveryLevelRowNamesTheArenasTemplatesAndBossesComeEveryFifthLevel) {
    const auto backs = Names("Backs", kBacks);
    auto figures = Names("Tumblets", kFigures);
    const auto bosses = Names("Tumblets", kBosses);
    // Adding the bosses lets one lookup name both kinds; whether the row should have had a boss is
    // checked apart.
    figures.insert(bosses.begin(), bosses.end());
    auto obstacles = Names("Obstacles", kArenaObstacles);
    const auto orbits = Names("Obstacles", kOrbitObstacles);
    for (const char* difficulty : {"normal", "easy"}) {
        SCOPED_TRACE(difficulty);
        UseTable(difficulty);
        Levels& levels = game::SelectorLevels::GetLevels();
        ASSERT_GE(levels.configs.size(), 40u);
        // Random rows are drawn from [min, max), so max may equal the number of rows, but min must
        // stay below max or there is nothing to draw.
        EXPECT_GE(levels.minRandomLevelsIndex, 0);
        EXPECT_LT(levels.minRandomLevelsIndex, levels.maxRandomLevelsIndex);
        EXPECT_LE(levels.maxRandomLevelsIndex, static_cast<int>(levels.configs.size()));
        EXPECT_GT(levels.healthMultiplier, 1.0f);
        // A factor of 0.5 slows by 1 / (1 - 0.5) = 2; at 1 the divisor would be 0.
        EXPECT_GT(levels.factorSlower, 0.0f);
        EXPECT_LT(levels.factorSlower, 1.0f) << "bars slow down by 1 / (1 - factorSlower)";
        for (size_t i = 0; i < levels.configs.size(); ++i) {
            SCOPED_TRACE(i);
            const game::LevelConfig& row = levels.configs[i];
            // Rows count from 0, so the bosses sit at rows 4, 9, 14 and so on.
            const bool boss = (i + 1) % 5 == 0;
            EXPECT_FALSE(NameOf(row.AssetBack, backs).empty()) << "an unknown background";
            const std::string figure = NameOf(row.AssetTumblet, figures);
            EXPECT_FALSE(figure.empty()) << "an unknown figure";
            // rfind with position 0 looks only at the start of the name. Equality with boss checks
            // both ways: a boss figure on an ordinary row fails as well.
            EXPECT_EQ(figure.rfind("Boss", 0) == 0, boss) << figure;
            EXPECT_EQ(NameOf(row.AssetBack, backs) == "Boss", boss);
            EXPECT_FLOAT_EQ(row.WinCoinsPersentHealthTumblet, boss ? 2.0f : 1.0f);
            EXPECT_GT(row.HealthTumblet, 0.0f);
            // Obstacles are optional, but where a row names them their health factor must be above
            // 0, because their health is the figure's health times that factor.
            if (!row.AssetLevelObstacles.assetGUID.empty()) {
                EXPECT_FALSE(NameOf(row.AssetLevelObstacles, obstacles).empty());
                EXPECT_GT(row.LevelObstacleHealth, 0.0f);
            }
            if (!row.AssetTumbletObstacles.assetGUID.empty()) {
                EXPECT_FALSE(NameOf(row.AssetTumbletObstacles, orbits).empty());
                EXPECT_GT(row.TumbletObstacleHealth, 0.0f);
            }
            // Row 0 has no row before it. Equal rewards are allowed, a drop is not.
            if (i > 0) {
                EXPECT_GE(row.GemsForReset, levels.configs[i - 1].GemsForReset);
            }
        }
    }
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// A plain player with only the starting weapon, who collects each won level and spends every coin on the
// cheaper upgrade of that weapon, wins every row with shots to spare, and needs most of them to hit: a level
// is lost when too many go astray.
TEST_F(ShippedGameDataTest, EveryLevelIsWinnableWithTheStartingWeaponAndNotWithoutHitting) {
    for (const char* difficulty : {"normal", "easy"}) {
        SCOPED_TRACE(difficulty);
        // Both tables start from nothing: the prefs outlast the restart, so coins and upgrades
        // from the first run would make the second too easy unless they are deleted.
        Restart();
        framework::CustomPlayerPrefs::DeleteAll();  // a new player
        ABTest::SetInGameAbTestData(std::make_shared<game::InGameAbTestData>());
        ABTest::SetIsAbTestsInitialized(true);
        UseTable(difficulty);
        Levels& levels = game::SelectorLevels::GetLevels();
        for (uint32_t level = 0; level < levels.configs.size(); ++level) {
            SCOPED_TRACE(level);
            // TryRemoveCoins pays when the coins suffice and ends the loop when they do not. Both
            // prices are read again each round, since every upgrade raises one of them and the
            // other may become the cheaper.
            for (;;) {
                const float ammo = Arsenal::GetAmmoUpgradePrice(0),
                            damage = Arsenal::GetDamageUpgradePrice(0);
                if (!Player::TryRemoveCoins(std::min(ammo, damage))) break;
                // A tie goes to ammunition. The amount paid was the smaller price, so it must be
                // the price of the upgrade bought here.
                if (ammo <= damage)
                    Player::BuyAmmoUpgrade(0);
                else
                    Player::BuyDamageUpgrade(0);
            }
            // The part of all the weapon's shots that must hit: health 9 against power 18 gives
            // 0.5. The upper bound leaves at least 15% of the shots to spare, the lower one asks
            // for at least 30% to hit.
            const float share = levels.GetHealthTumblet(level) / Arsenal::GetWeaponPower(0);
            EXPECT_LE(share, 0.85f) << "too strong for the starting weapon";
            EXPECT_GE(share, 0.3f) << "won without hitting much";
            // The result screen's coins, collected without a video: twice the tally.
            const float tally = std::nearbyint(levels.WinCoins(level)) * Player::GetBonusCoinsSkill();
            // The coins reach the player before the next level's shopping, so each level is played
            // with what the earlier ones earned.
            Player::AddCoins(2 * game::PlayerConfig::GetResultCoins(tally));
            Player::UpLevel();
        }
        // Past the table the levels keep coming, each harder than the last.
        const uint32_t past = static_cast<uint32_t>(levels.configs.size());
        // Index size() is the first level without a row; its health is the last row's times
        // healthMultiplier.
        EXPECT_GT(levels.GetHealthTumblet(past), levels.configs.back().HealthTumblet);
    }
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(ShippedGameDataTest, TheConfigurationsHoldTheirValues) {
    const game::PlayerConfig& config = game::PlayerConfig::i();
    // These comparisons are exact, so retuning the data means changing the numbers here too.
    EXPECT_EQ(config.minLevelForReset, 25u);
    EXPECT_EQ(config.speed, 4.0f);
    EXPECT_EQ(config.speedMax, 16.0f);
    EXPECT_EQ(config.speedUpgradePrice, 55.0f);
    EXPECT_EQ(config.offlineRewardUpgrade, 0.02f);
    EXPECT_EQ(config.offlineRewardUpgradePrice, 55.0f);
    EXPECT_EQ(config.bonusCoinsUpgrade, 0.04f);
    EXPECT_EQ(config.bonusCoinsUpgradePrice, 55.0f);
    EXPECT_GT(game::PlayerConfig::GetMinPrestigeReward(), 0.0f);

    const auto shadows = game::ShooterShadowsConfig::asset().Value();
    ASSERT_NE(shadows, nullptr);
    EXPECT_LE(shadows->minShadowShotDelay, shadows->maxShadowShotDelay);
    EXPECT_FALSE(shadows->shadowSpriteShader.empty());
    // Every owned skin but the chosen one walks as a helper, armed while weapons last.
    for (int s = 1; s < Skins::Count(); ++s) Player::BuySkin(s);
    Player::BuyWeapon(1);
    game::ShooterShadowsConfig::SetShadowsInfo(-1, -1);
    // With two weapons owned and more skins than that, some helpers have no weapon, yet they are
    // counted too: six skins give five helpers.
    EXPECT_EQ(game::ShooterShadowsConfig::GetShadowsInfo().size(), static_cast<size_t>(Skins::Count() - 1));
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// The helper shooters' skeletons draw with copies of their materials under the shadow shader and tones; the
// main shooter's under its own shader, without the tones.
TEST_F(ShippedGameDataTest, ShadowSkeletonsDrawWithCopiesOfTheirMaterials) {
    sdk::RegisterTypes();
    auto* object = engine::GameObject::Create("Shadow");
    auto* animation = object->AddComponent<sdk::SkeletonAnimation>();
    animation->skeletonData = engine::Resources::Load<sdk::SkeletonData>("Skeletons/Sample");
    ASSERT_NE(animation->skeletonData, nullptr);
    const std::vector<std::string>& materials = animation->skeletonData->Materials();
    // Without materials the loops below would check nothing and still pass.
    ASSERT_FALSE(materials.empty());
    const auto shadows = game::ShooterShadowsConfig::asset().Value();
    ASSERT_NE(shadows, nullptr);
    // The same animation goes first to the helper look and then to the main shooter's, so the
    // second round also shows that the first round's copies are replaced and their tones gone.
    for (bool isShadow : {true, false}) {
        SCOPED_TRACE(isShadow ? "helper" : "main shooter");
        game::ShooterShadowsConfig::SetAnimationShader(*animation, isShadow);
        ASSERT_EQ(animation->MaterialOverrides().size(), materials.size());
        for (const std::string& name : materials) {
            // MaterialOverrides maps the original material's name to its copy's; at throws if a
            // material has no copy.
            const auto copy = animation->FindMaterial(animation->MaterialOverrides().at(name));
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->shader,
                      isShadow ? shadows->shadowAnimationShader : shadows->shooterAnimationShader);
            EXPECT_EQ(copy->HasProperty(game::ShooterShadowsConfig::SHADER_COLOR_DARK_PROPERTY), isShadow);
        }
    }
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

}  // namespace
