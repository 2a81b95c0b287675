/*
 * Checks the player's saved record by calling Player's static functions over small weapon and skin
 * tables, then comparing the getters, the JSON in the preferences and the events raised. Player
 * loads its record on first use and then works from memory. A case that needs another stored text
 * therefore calls Restart, writes the text and only then touches Player. Event logs are made after
 * the set-up calls whose events should not count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/profile/Player.h"
#include "platform/lang/Log.h"
#include "platform/lang/NumberText.h"
#include "tests/game/BalanceData.h"
#include "tests/game/BuiltinEvents.h"
#include "tests/game/GameFixture.h"

namespace {

using framework::CustomPlayerPrefs;
using game::Arsenal;
using game::Player;

// Compared as raw text, so the order and the exact spelling of the keys are part of the
// expectation. Everything starts at 0 except TotalLevel, which starts at 1, and weapon 0 and skin
// 0 are owned from the start.
const std::string kFirstRecord =
    R"({"AllGems":0.0,"KillsTumblete":0,"Level":0,"TotalLevel":1,"PresigeLevel":0,"Coins":0.0,"Gems":0.0,)"
    R"("SpeedLevel":0,"OfflineRewardLevel":0,"BonusCoinsLevel":0,"CurrentWeapon":0,"CurrentSkin":0,)"
    R"("WeaponProgress":[{"Type":0,"DamageLevel":0,"AmmoLevel":0}],"SkinsProgress":[{"Type":0,"Level":0}]})";

class PlayerTest : public game::testing::GameTest {
  protected:
    PlayerTest() {
        game::testing::WriteWeapons(Assets(), game::testing::ThreeWeapons());
        game::testing::WriteSkins(Assets(), game::testing::SixSkills());
        WriteGuids();
    }
    // The raw stored text, read past Player. Comparing it before and after a call shows any change
    // that was saved, whichever field it touched.
    static std::string Stored() { return CustomPlayerPrefs::GetString(Player::DATA_KEY); }
    /// Counts the raises of each of the nine events, in order of raising.
    struct EventLog {
        std::vector<std::string> raised;
        lang::SubscriptionSet subscriptions;
        EventLog() {
            Watch(Player::OnLevelUp(), "LevelUp");
            Watch(Player::OnChangeCoins(), "Coins");
            Watch(Player::OnChangeGems(), "Gems");
            Watch(Player::OnIncreaseGems(), "IncreaseGems");
            Watch(Player::OnChangeWeapon(), "Weapon");
            Watch(Player::OnChangeSkin(), "Skin");
            Watch(Player::OnChangeShooterSpeed(), "Speed");
            Watch(Player::OnResetProgress(), "Reset");
            Watch(Player::OnPrefsUpdated(), "PrefsUpdated");
        }
        // The callback holds the log's address, so a log has to stay where it was made: a copy's
        // events would still be added to the original. The name is captured by value, as the
        // parameter is gone when the event is raised.
        void Watch(lang::Event<>& event, std::string name) {
            subscriptions.Add(event.Subscribe([this, name] { raised.push_back(name); }));
        }
    };
};

TEST_F(PlayerTest, FirstLaunchWritesANewRecordWithTheStartingItems) {
    // Must come before any call to Player: the TotalLevel read below is what loads the record and
    // writes the new one.
    EXPECT_FALSE(CustomPlayerPrefs::HasKey(Player::DATA_KEY));
    EXPECT_EQ(Player::TotalLevel(), 1u);
    // The keys in the record's order, byte for byte.
    EXPECT_EQ(Stored(), kFirstRecord);
    EXPECT_TRUE(Player::IsWeaponBought(0));
    EXPECT_TRUE(Player::IsSkinBought(0));
    EXPECT_FALSE(Player::IsWeaponBought(1));
    // A new process reads the same record back.
    Restart();
    EXPECT_EQ(Player::TotalLevel(), 1u);
    EXPECT_EQ(Stored(), kFirstRecord);
}

TEST_F(PlayerTest, AStoredRecordGetsWeaponZeroAndSkinZeroWhenItLacksThem) {
    // The item lists are compared in stored order. A missing item 0 is added at the end, so {2}
    // becomes {2, 0}, and it is also chosen, even though the weapon chosen before was owned.
    struct Case {
        std::string name, stored;
        int weapon, skin;  // chosen after the load
        std::vector<int> weapons, skins;
    };
    const std::vector<Case> cases = {
        {"both present: unchanged",
         R"({"CurrentWeapon":2,"CurrentSkin":1,"WeaponProgress":[{"Type":0},{"Type":2}],)"
         R"("SkinsProgress":[{"Type":0},{"Type":1}]})",
         2,
         1,
         {0, 2},
         {0, 1}},
        {"no weapon 0",
         R"({"CurrentWeapon":2,"CurrentSkin":1,"WeaponProgress":[{"Type":2}],"SkinsProgress":[{"Type":0},{"Type":1}]})",
         0,
         1,
         {2, 0},
         {0, 1}},
        {"no skin 0",
         R"({"CurrentWeapon":2,"CurrentSkin":1,"WeaponProgress":[{"Type":0},{"Type":2}],"SkinsProgress":[{"Type":1}]})",
         2,
         0,
         {0, 2},
         {1, 0}},
        {"empty lists", R"({"CurrentWeapon":1,"CurrentSkin":1})", 0, 0, {0}, {0}},
        {"empty text", "", 0, 0, {0}, {0}},
        {"null", "null", 0, 0, {0}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restart makes Player forget the record it has loaded; without it the text written next
        // would not be read. The CurrentWeapon call then triggers the load.
        Restart();
        CustomPlayerPrefs::SetString(Player::DATA_KEY, c.stored);
        EXPECT_EQ(Player::CurrentWeapon(), c.weapon);
        EXPECT_EQ(Player::CurrentSkin(), c.skin);
        std::vector<int> weapons, skins;
        for (const auto& p : Player::GetPrefs().WeaponProgress) weapons.push_back(p.Type);
        for (const auto& p : Player::GetPrefs().SkinsProgress) skins.push_back(p.Type);
        EXPECT_EQ(weapons, c.weapons);
        EXPECT_EQ(skins, c.skins);
        // Written back at once, repaired or not.
        EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<Player::Data>(Player::DATA_KEY).WeaponProgress.size(),
                  c.weapons.size());
    }
    // A text without "TotalLevel" keeps the new record's 1.
    Restart();
    CustomPlayerPrefs::SetString(Player::DATA_KEY, R"({"Level":3})");
    EXPECT_EQ(Player::TotalLevel(), 1u);
    EXPECT_EQ(Player::Level(), 3u);
}

TEST_F(PlayerTest, AnUnreadableTextSurvivesUnderItsBackupKey) {
    // The texts fail in different ways: two are cut off or malformed objects, one is no JSON at
    // all, and the last is valid JSON but an array where an object is expected.
    for (const std::string broken :
         {R"({"Coins": "lots", "Level": [)", R"({"Coins": 5 "Gems")", "garbage", "[1, 2]"}) {
        SCOPED_TRACE(broken);
        Restart();
        CustomPlayerPrefs::SetString(Player::DATA_KEY, broken);
        // The capture has to exist before the Coins call, because that call loads the record and
        // logs the message looked for below.
        lang::LogCapture log;
        EXPECT_EQ(Player::Coins(), 0.0f);
        // The old text must be kept in full under the second key, as the main key holds a new
        // first record right afterwards.
        EXPECT_EQ(CustomPlayerPrefs::GetString(Player::UNREADABLE_DATA_KEY), broken);
        EXPECT_EQ(Stored(), kFirstRecord);
        EXPECT_TRUE(log.Contains("kept under PlayerData_unreadable"));
    }
}

TEST_F(PlayerTest, CoinsRoundHalvesToEvenAndGemsDoNotRound) {
    struct Case {
        float start, add, expected;
    };
    // Halves go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, while 1.5 gives 2 and 3.5
    // gives 4. The rows starting at 10 show that other fractions go to the nearest whole number.
    for (const Case& c : std::vector<Case>{{0, 0.5f, 0},
                                           {0, 1.5f, 2},
                                           {0, 2.5f, 2},
                                           {0, 3.5f, 4},
                                           {0, -2.5f, -2},
                                           {10, 0.4f, 10},
                                           {10, 0.6f, 11}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.add));
        Player::SetCoins(c.start);
        Player::AddCoins(c.add);
        EXPECT_EQ(Player::Coins(), c.expected);
        // The stored figure is checked as well, so the rounding is done before the save and not
        // only when the balance is read.
        EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<Player::Data>(Player::DATA_KEY).Coins, c.expected);
    }
    Player::SetGems(0);
    Player::AddGems(0.5f);
    EXPECT_EQ(Player::Gems(), 0.5f);
}

TEST_F(PlayerTest, TryRemoveRefusesMoreThanTheBalance) {
    Player::SetCoins(100);
    Player::SetGems(7.5f);
    // Made after the balances are set, so that the events of SetCoins and SetGems are not in the
    // log.
    EventLog events;
    EXPECT_FALSE(Player::TryRemoveCoins(100.001f));
    // A negative amount is below any balance, yet it is refused too; taking it away would add
    // coins.
    EXPECT_FALSE(Player::TryRemoveCoins(-1.0f));
    EXPECT_FALSE(Player::TryRemoveGems(7.501f));
    EXPECT_TRUE(events.raised.empty());
    EXPECT_EQ(Player::Coins(), 100.0f);
    // The limit is inclusive: taking exactly the whole balance succeeds and leaves 0. Only this
    // call counts towards the spent total below, not the refused 100.001.
    EXPECT_TRUE(Player::TryRemoveCoins(100.0f));
    EXPECT_EQ(Player::Coins(), 0.0f);
    EXPECT_TRUE(Player::TryRemoveGems(7.5f));
    EXPECT_EQ(Player::Gems(), 0.0f);
    EXPECT_EQ(events.raised, (std::vector<std::string>{"Coins", "Gems"}));
    // Spent coins add up in the analytics total; gems are not counted.
    EXPECT_EQ(CustomPlayerPrefs::GetFloat(game::GameAnalytics::SPENT_COINS_KEY), 100.0f);
}

TEST_F(PlayerTest, SettingTheChosenItemToItselfWritesAndRaisesNothing) {
    Player::BuyWeapon(1);
    Player::BuySkin(2);
    EventLog events;
    // With the stored record deleted, any save would bring the key back, so its absence proves
    // that nothing was written. Player goes on from the record in memory.
    CustomPlayerPrefs::DeleteKey(Player::DATA_KEY);
    Player::SetCurrentWeapon(0);
    Player::SetCurrentSkin(0);
    EXPECT_FALSE(CustomPlayerPrefs::HasKey(Player::DATA_KEY));
    EXPECT_TRUE(events.raised.empty());
    Player::SetCurrentWeapon(1);
    Player::SetCurrentSkin(2);
    EXPECT_EQ(events.raised, (std::vector<std::string>{"Weapon", "Skin"}));
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<Player::Data>(Player::DATA_KEY).CurrentSkin, 2);
}

TEST_F(PlayerTest, IndexesOutsideTheTablesAndRepeatedPurchasesChangeNothing) {
    Player::BuyWeapon(1);
    // Taken after the one purchase that succeeds. The calls below must leave this text as it is
    // and raise no event.
    const std::string before = Stored();
    lang::LogCapture log;
    EventLog events;
    Player::BuyWeapon(1);  // owned
    Player::BuyWeapon(3);  // three weapons: 0..2
    Player::BuyWeapon(-1);
    Player::BuySkin(0);      // owned
    Player::BuySkin(6);      // six skins: 0..5
    Player::UpgradeSkin(4);  // not owned
    // Weapon 2 is in the table but was not bought, so this tests ownership, while index 3 above
    // tests the table's range.
    Player::BuyAmmoUpgrade(2);
    Player::BuyDamageUpgrade(2);
    Player::SetCurrentWeapon(7);
    Player::SetCurrentSkin(-2);
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(events.raised.empty());
    EXPECT_TRUE(log.Contains("weapon 3 is outside the weapon list (3 weapons)"));
    EXPECT_TRUE(log.Contains("skin 6 is outside the skin table (6 skins)"));
    EXPECT_TRUE(log.Contains("weapon 1 is owned already"));
    EXPECT_TRUE(log.Contains("skin 4 is not owned"));
    // Levels of what is not owned read 0.
    EXPECT_EQ(Player::GetAmmoLevel(2), 0u);
    EXPECT_EQ(Player::GetDamageLevel(2), 0u);
    EXPECT_EQ(Player::GetSkinLevel(4), 0u);
    EXPECT_FALSE(Player::IsSkinMaxLevelReached(4));
}

// The fifth upgrade reports the five prices it summed; the sixth reports nothing.
TEST_F(PlayerTest, TheFifthUpgradeSendsTheSumOfTheLastFivePrices) {
    game::testing::BuiltinEvents sent;
    // Four upgrades stay silent; the fifth reports all five together.
    for (int i = 0; i < 4; ++i) Player::BuyAmmoUpgrade(0);
    EXPECT_FALSE(sent.Contains("upgrade_content"));
    EXPECT_FALSE(sent.Contains("spend_ingame_currency"));
    Player::BuyAmmoUpgrade(0);
    float sum = 0;
    // The fifth upgrade was paid at level 4, so the prices of levels 4 down to 0 are added. Float
    // sums can depend on the order of adding, and the total is compared as text, so the order
    // matters.
    for (int k = 4; k >= 0; --k) sum += Arsenal::GetAmmoUpgradePriceForLevel(0, k);
    EXPECT_TRUE(sent.Contains(R"(upgrade_content {"content_class":"pistol","content_type":"ammo",)"
                              R"("minutes_in_game":"0","upgrade_value":"5"})"));
    EXPECT_TRUE(sent.Contains(R"(spend_ingame_currency {"currency_type":"coins","currency_amount":")" +
                              lang::NumberText::ToString(sum) +
                              R"(","content_class":"weapon","content_type":"ammo")"));
    // 20 × (1 + 1.27 + 1.27² + 1.27³ + 1.27⁴) with no price skill owned.
    EXPECT_NEAR(sum, 20.0f * (1 + 1.27f + 1.6129f + 2.048383f + 2.60144641f), 1e-3f);
    // Clears the five-upgrade report, so that the checks after the sixth purchase see only what
    // that one sent.
    sent.Clear();
    Player::BuyAmmoUpgrade(0);
    EXPECT_EQ(Player::GetAmmoLevel(0), 6u);
    EXPECT_FALSE(sent.Contains("upgrade_content"));
    EXPECT_FALSE(sent.Contains("spend_ingame_currency"));

    // The character skills sum their own prices the same way.
    for (int i = 0; i < 5; ++i) Player::BuySpeedUpgrade();
    float speedSum = 0;
    // The condition compares first and lowers k afterwards, so the body sees 4, 3, 2, 1, 0. The
    // loop ends without using the wrapped value an unsigned k has after passing 0.
    for (uint32_t k = 5; k-- > 0;) speedSum += game::PlayerConfig::GetSpeedUpgradePrice(k);
    EXPECT_TRUE(sent.Contains(R"(spend_ingame_currency {"currency_type":"coins","currency_amount":")" +
                              lang::NumberText::ToString(speedSum) +
                              R"(","content_class":"character","content_type":"speed")"));
}

TEST_F(PlayerTest, EveryOperationRaisesItsEvents) {
    struct Case {
        std::string name;
        void (*operation)();
        std::vector<std::string> expected;
    };
    // The cases run one after another on the same player, so the state carries over. The expected
    // lists give the order as well as the names: UpdatePrefs raises the five events of a refresh
    // first, then Skin, a second Weapon and PrefsUpdated.
    const std::vector<Case> cases = {
        {"UpLevel", [] { Player::UpLevel(); }, {"LevelUp"}},
        {"SetLevel", [] { Player::SetLevel(4); }, {"LevelUp"}},
        {"AddCoins", [] { Player::AddCoins(3); }, {"Coins"}},
        {"AddGems", [] { Player::AddGems(2); }, {"Gems", "IncreaseGems"}},
        {"BuySpeedUpgrade", [] { Player::BuySpeedUpgrade(); }, {"Speed"}},
        {"BuyOfflineRewardUpgrade", [] { Player::BuyOfflineRewardUpgrade(); }, {}},
        {"BuyBonusCoinsUpgrade", [] { Player::BuyBonusCoinsUpgrade(); }, {}},
        {"BuyWeapon", [] { Player::BuyWeapon(2); }, {}},
        {"ResetWeapons", [] { Player::ResetWeapons(); }, {"Weapon"}},
        {"Refresh", [] { Player::GetPrefs().Refresh(); }, {"Reset", "Gems", "Coins", "Weapon", "Speed"}},
        {"ResetProgress", [] { Player::ResetProgress(); }, {"Reset", "Gems", "Coins", "Weapon", "Speed"}},
        {"UpdatePrefs",
         [] { Player::UpdatePrefs(Player::Data{}); },
         {"Reset", "Gems", "Coins", "Weapon", "Speed", "Skin", "Weapon", "PrefsUpdated"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new log per case, made just before the operation, holds that operation's events alone.
        EventLog events;
        c.operation();
        EXPECT_EQ(events.raised, c.expected);
    }
}

TEST_F(PlayerTest, LevelsAndCountersReachTheStoreWhenTheyChange) {
    Player::UpLevel();
    Player::UpLevel();
    Player::AddGems(4);
    // Read from the store and not through Player, which would answer from memory. Two level-ups
    // give Level 2 but TotalLevel 3, as that counter starts at 1.
    const auto stored = CustomPlayerPrefs::GetObjectValue<Player::Data>(Player::DATA_KEY);
    EXPECT_EQ(stored.Level, 2u);
    EXPECT_EQ(stored.TotalLevel, 3u);
    EXPECT_EQ(stored.KillsTumblete, 2u);
    EXPECT_EQ(stored.AllGems, 4.0f);
    EXPECT_EQ(stored.Gems, 4.0f);
    EXPECT_EQ(CustomPlayerPrefs::GetFloat(game::GameAnalytics::EARNED_GEMS_KEY), 4.0f);
}

TEST_F(PlayerTest, BossLevelsAreEveryFifth) {
    for (uint32_t level = 0; level < 16; ++level) {
        // Level indexes start at 0, so the fifth level is index 4, followed by 9 and 14. Index 0
        // must not count as a boss level, nor must 5, 10 or 15.
        Player::SetLevelValue(level);
        EXPECT_EQ(Player::IsBossLevel(), level == 4 || level == 9 || level == 14) << level;
    }
}

TEST_F(PlayerTest, PrestigeKeepsGemsSkinsAndTheCountersOfAllRuns) {
    Player::AddGems(30);
    Player::BuySkin(3);
    Player::UpgradeSkin(3);
    Player::SetCurrentSkin(3);
    Player::AddCoins(500);
    Player::BuyWeapon(1);
    Player::BuyDamageUpgrade(1);
    Player::SetCurrentWeapon(1);
    for (int i = 0; i < 3; ++i) Player::UpLevel();
    Player::BuySpeedUpgrade();
    Player::BuyBonusCoinsUpgrade();
    Player::BuyOfflineRewardUpgrade();

    Player::ResetProgress();
    // A reference to the player's live record, so the checks see the state after the reset. The
    // copy made further down can be changed without touching the player.
    const Player::Data& d = Player::GetPrefs();
    EXPECT_EQ(d.Gems, 30.0f);
    EXPECT_EQ(d.AllGems, 30.0f);
    EXPECT_EQ(d.CurrentSkin, 3);
    EXPECT_EQ(Player::GetSkinLevel(3), 1u);
    // Skin 0 from the start and the bought skin 3; weapons, in contrast, shrink back to weapon 0
    // alone.
    EXPECT_EQ(d.SkinsProgress.size(), 2u);
    EXPECT_EQ(d.KillsTumblete, 3u);
    // The starting 1 plus three level-ups. Level goes back to 0 in the reset, while this total and
    // the kill count go on.
    EXPECT_EQ(d.TotalLevel, 4u);
    EXPECT_EQ(d.PresigeLevel, 1u);
    EXPECT_EQ(d.Level, 0u);
    EXPECT_EQ(d.Coins, 0.0f);
    EXPECT_EQ(d.SpeedLevel + d.BonusCoinsLevel + d.OfflineRewardLevel, 0u);
    EXPECT_EQ(d.CurrentWeapon, 0);
    ASSERT_EQ(d.WeaponProgress.size(), 1u);
    EXPECT_EQ(d.WeaponProgress[0].Type, 0);
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<Player::Data>(Player::DATA_KEY).PresigeLevel, 1u);

    // A stored record is better only with more prestige, or as much and more levels won.
    Player::Data other = d;
    // The argument is the candidate, and true means that it beats the current record, here
    // prestige 1 with 3 kills. An equal record does not. Kills decide only at equal prestige: 4
    // win, but 100 with prestige 0 lose, and prestige 2 wins even with none.
    EXPECT_FALSE(Player::IsBetterCurrent(other));
    other.KillsTumblete = 4;
    EXPECT_TRUE(Player::IsBetterCurrent(other));
    other.PresigeLevel = 0;
    other.KillsTumblete = 100;
    EXPECT_FALSE(Player::IsBetterCurrent(other));
    other.PresigeLevel = 2;
    other.KillsTumblete = 0;
    EXPECT_TRUE(Player::IsBetterCurrent(other));
}

TEST_F(PlayerTest, RestoredProgressReplacesTheRecordWithTheStartingItemsRepaired) {
    Player::Data remote;
    remote.Level = 12;
    remote.Coins = 77;
    remote.CurrentWeapon = 2;
    // The numbers are the weapon's type, damage level and ammo level, in the record's order, which
    // is why the ammo level of weapon 2 reads 3 below. The skin entries are type and level.
    remote.WeaponProgress = {{2, 1, 3}};
    remote.SkinsProgress = {{0, 0}, {1, 2}};
    remote.CurrentSkin = 1;
    Player::UpdatePrefs(remote);
    EXPECT_EQ(Player::Level(), 12u);
    EXPECT_EQ(Player::CurrentWeapon(), 0);  // weapon 0 was missing: added and chosen
    EXPECT_EQ(Player::CurrentSkin(), 1);
    EXPECT_EQ(Player::GetAmmoLevel(2), 3u);
    EXPECT_TRUE(Player::IsWeaponBought(0));
    const auto stored = CustomPlayerPrefs::GetObjectValue<Player::Data>(Player::DATA_KEY);
    EXPECT_EQ(stored.Coins, 77.0f);
    // Weapon 2 from the restored record plus the added weapon 0: the repair reaches the store too,
    // not just memory.
    EXPECT_EQ(stored.WeaponProgress.size(), 2u);
}

TEST_F(PlayerTest, SkillValuesComeFromTheOwnedSkins) {
    // Skin 4 carries the weapon-upgrade-price skill, skin 5 the double shot.
    game::testing::WriteSkins(
        Assets(), {
                      R"("Type": "MoreCoins", "DefaultValue": 1, "StartValue": 1.5, "Increment": 0.25)",
                      R"("Type": "ObstaclesDamage", "StartValue": 2, "Increment": 1)",
                      R"("Type": "ObstaclesCoins", "StartValue": 0.1, "Increment": 0.05)",
                      R"("Type": "CritChance", "DefaultValue": 0.01, "StartValue": 0.05, "Increment": 0.01)",
                      R"("Type": "WeaponUpgradePrice", "StartValue": 0.1, "Increment": 0.05)",
                      R"("Type": "DoubleShoot", "StartValue": 2.5, "Increment": 1)",
                  });
    // An owned skin gives its start value plus one increment per upgrade, and a skin not owned its
    // default. Skin 0 without upgrades therefore gives 1.5 and not its default of 1.
    EXPECT_FLOAT_EQ(Player::GetBonusCoinsSkill(), 1.5f);  // skin 0 is owned from the start
    EXPECT_FLOAT_EQ(Player::GetCritChance(), 0.01f);      // not owned: its default
    EXPECT_FLOAT_EQ(Player::GetPercentReducedWeaponUpgrade(), 1.0f);
    EXPECT_EQ(Player::GetDoubleShotRate(), 0);
    Player::BuySkin(4);
    Player::UpgradeSkin(4);
    Player::BuySkin(5);
    // Skin 4 after one upgrade takes off 0.1 + 0.05 = 0.15, which leaves a factor of 0.85. Without
    // the skin the factor is 1, the full price.
    EXPECT_FLOAT_EQ(Player::GetPercentReducedWeaponUpgrade(), 0.85f);
    EXPECT_EQ(Player::GetDoubleShotRate(), 2);  // 2.5 rounds to even
    Player::UpgradeSkin(5);
    EXPECT_EQ(Player::GetDoubleShotRate(), 4);  // 3.5 rounds to even
    // The upgrade-price skill lowers the weapon prices.
    EXPECT_FLOAT_EQ(Arsenal::GetAmmoUpgradePrice(0), 0.85f * 20.0f);
}

}  // namespace
