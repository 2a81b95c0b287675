#pragma once
// The owner of everything the player has earned: the level of the current run, the levels won over all runs,
// the prestige count, coins and gems, the three character skills, the owned weapons and skins with their
// levels, and the chosen weapon and skin. It holds them as one record, Player::Data, stored as JSON under
// "PlayerData" in the preference store (CustomPlayerPrefs). Every change goes through an operation here,
// which writes the whole record back at once (never forcing the store to save) and raises one of nine
// events. The record is read on the first use of Player in the process.
//
// Weapon 0 and skin 0 are always owned: a record without them gets them added, chosen, and written, whether
// it was read at start or restored. An index is owned when a progress entry has it (the first counts).
//
// Failures: a stored text that cannot be read is kept under "PlayerData_unreadable" (logged) before a new
// record replaces it. Buying, choosing or upgrading an index outside the weapon or skin tables, buying what
// is owned and upgrading what is not are logged and change nothing; the levels of an item not owned read 0.
//
// Main thread only; the events may be subscribed from any thread (lang::Event).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace game {

/// One owned weapon.
struct WeaponProgress {
    int32_t Type = 0;  ///< the weapon index
    uint32_t DamageLevel = 0;
    uint32_t AmmoLevel = 0;
};

/// One owned skin.
struct SkinsProgress {
    int32_t Type = 0;  ///< the skin index
    uint32_t Level = 0;
};

/// One shooter figure of a level (not saved): its skin and weapon (-1: unarmed).
struct ShadowInfo {
    int32_t skin = 0;
    int32_t weapon = -1;
};

/// "Game.WeaponProgress", "Game.SkinsProgress", "Game.ShadowInfo".
void DescribeType(lang::TypeBuilder<WeaponProgress>& t);
void DescribeType(lang::TypeBuilder<SkinsProgress>& t);
void DescribeType(lang::TypeBuilder<ShadowInfo>& t);

class Player {
  public:
    static constexpr const char* DATA_KEY = "PlayerData";
    /// Where an unreadable stored record is kept before a new one is written.
    static constexpr const char* UNREADABLE_DATA_KEY = "PlayerData_unreadable";

    /// The saved record; its JSON keys are the field names, in this order.
    struct Data {
        float AllGems = 0.0f;        ///< gems earned over the install's life (never decreases)
        uint32_t KillsTumblete = 0;  ///< levels won over all runs
        uint32_t Level = 0;          ///< level index of the current run, from 0
        uint32_t TotalLevel = 1;     ///< levels won over all runs plus 1
        uint32_t PresigeLevel = 0;   ///< prestige resets done
        float Coins = 0.0f;          ///< always a whole number after a change
        float Gems = 0.0f;
        uint32_t SpeedLevel = 0;
        uint32_t OfflineRewardLevel = 0;
        uint32_t BonusCoinsLevel = 0;
        int32_t CurrentWeapon = 0;
        int32_t CurrentSkin = 0;
        std::vector<game::WeaponProgress> WeaponProgress;  ///< in the order of purchase
        std::vector<game::SkinsProgress> SkinsProgress;    ///< in the order of purchase

        /// Writes the live record, then raises OnResetProgress, OnChangeGems, OnChangeCoins, OnChangeWeapon
        /// and OnChangeShooterSpeed.
        void Refresh();
        /// The prestige reset: the run's level, coins, skill levels and weapons go (only weapon 0 stays,
        /// chosen); gems, skins, the chosen skin and the all-time counters stay; PresigeLevel rises. Then
        /// Refresh.
        void Reset();
    };

    // ---- Events (no arguments)
    static lang::Event<>& OnLevelUp();
    static lang::Event<>& OnChangeCoins();
    static lang::Event<>& OnChangeGems();
    static lang::Event<>& OnIncreaseGems();
    static lang::Event<>& OnChangeWeapon();
    static lang::Event<>& OnChangeSkin();
    static lang::Event<>& OnChangeShooterSpeed();
    static lang::Event<>& OnResetProgress();
    static lang::Event<>& OnPrefsUpdated();

    // ---- Properties. Each setter writes the record; those named raise their event.
    static int CurrentWeapon();
    /// A different owned-or-not index of the weapon list: store, write, OnChangeWeapon.
    static void SetCurrentWeapon(int value);
    static int CurrentSkin();
    /// A different index of the skin list: store, write, OnChangeSkin, then the skin-choice analytics event.
    static void SetCurrentSkin(int value);
    static uint32_t KillsTumblete();
    static void SetKillsTumblete(uint32_t value);
    static float AllGems();
    static void SetAllGems(float value);
    static uint32_t Level();
    static void SetLevelValue(uint32_t value);
    static uint32_t TotalLevel();
    static void SetTotalLevel(uint32_t value);
    /// Every fifth level: (Level + 1) divisible by 5.
    static bool IsBossLevel();
    static uint32_t PresigeLevel();
    static float Coins();
    /// Rounded to the nearest whole number, halves to even; OnChangeCoins.
    static void SetCoins(float value);
    static float Gems();
    /// Not rounded; OnChangeGems.
    static void SetGems(float value);
    static uint32_t SpeedLevel();
    /// OnChangeShooterSpeed.
    static void SetSpeedLevel(uint32_t value);
    static uint32_t BonusCoinsLevel();
    static void SetBonusCoinsLevel(uint32_t value);
    static uint32_t OfflineRewardLevel();
    static void SetOfflineRewardLevel(uint32_t value);

    // ---- Ownership
    /// The first entry of the index, or null.
    static game::WeaponProgress* GetWeaponProgress(int weapon);
    static game::SkinsProgress* GetSkinProgress(int skin);
    static bool IsWeaponBought(int weapon);
    static bool IsSkinBought(int skin);
    /// The levels of a weapon or skin; 0 when it is not owned.
    static uint32_t GetDamageLevel(int weapon);
    static uint32_t GetAmmoLevel(int weapon);
    static uint32_t GetSkinLevel(int skin);
    /// The owned skin's level has reached its skill's highest level.
    static bool IsSkinMaxLevelReached(int skin);
    static int GetWeaponsCount();
    static int GetSkinsCount();

    // ---- The whole record
    /// The live record.
    static Data& GetPrefs();
    /// Replaces the live record by a restored one (weapon 0 and skin 0 added when missing), writes it, raises
    /// the Refresh events, pairs the helper shooters again, then raises OnChangeSkin, OnChangeWeapon and
    /// OnPrefsUpdated.
    static void UpdatePrefs(Data remoteData);
    /// `other` has more prestige resets, or as many and more levels won.
    static bool IsBetterCurrent(const Data& other);

    // ---- Progress
    /// After a won level: Level, TotalLevel and KillsTumblete rise, a level past the table gets its row, then
    /// OnLevelUp.
    static void UpLevel();
    static void SetLevel(uint32_t level);
    /// The prestige reset of the live record (Data::Reset).
    static void ResetProgress();
    /// Raises OnChangeWeapon.
    static void ResetWeapons();

    // ---- Currencies
    static void AddCoins(float count);
    /// Gems and the all-time total rise; the gems-earned property is updated; OnIncreaseGems.
    static void AddGems(float gems);
    /// False, changing nothing, for more than the balance (or a negative amount).
    static bool TryRemoveCoins(float count);
    static bool TryRemoveGems(float count);

    // ---- Purchases: the caller took the price and checked the item can be bought.
    static void BuyWeapon(int type);
    static void BuyAmmoUpgrade(int type);
    static void BuyDamageUpgrade(int type);
    static void BuySkin(int type);
    static void UpgradeSkin(int type);
    static void BuySpeedUpgrade();
    static void BuyOfflineRewardUpgrade();
    static void BuyBonusCoinsUpgrade();

    // ---- Skill values of the owned skins (Skins::GetPassiveSkillBonus)
    static float GetBonusCoinsSkill();
    static float GetAdditionalObstacleDamage();
    static float GetObstacleCoins();
    static float GetCritChance();
    /// Rounded to the nearest whole number, halves to even.
    static int GetDoubleShotRate();
    /// The factor weapon upgrade prices are multiplied by: 1 minus the upgrade-price skill.
    static float GetPercentReducedWeaponUpgrade();

  private:
    friend struct Data;
    static Data& Live();
    static void Write();
    /// One level more of the weapon's ammunition or damage, with its analytics.
    static void UpgradeWeapon(int type, uint32_t game::WeaponProgress::*levelOf, const char* contentType,
                              float (*priceForLevel)(int, int));
    static void ResetStatics();
};

/// "Game.Player+Data".
void DescribeType(lang::TypeBuilder<Player::Data>& t);

}  // namespace game
