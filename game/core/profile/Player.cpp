/*
 * Holds the player's record in one process-wide State and funnels access to it through Live(),
 * which loads, completes and stores the record on first use. Setters change the live record, call
 * Write() and only then raise their event, so a handler that reads Player sees values already
 * handed to the store. Currency and purchase operations build on these setters or edit the
 * progress lists directly, and send analytics after the write. ResetStatics drops the record and
 * the subscribers, after which the next access loads again.
 */
#include "game/core/profile/Player.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/balance/SelectorLevels.h"
#include "game/core/balance/ShooterShadowsConfig.h"
#include "game/core/balance/Skins.h"
#include "game/core/tutorial/TutorialManager.h"
#include "platform/lang/NumberText.h"
#include "platform/lang/StringFormat.h"

namespace game {

// ============================================================================================ records

void DescribeType(lang::TypeBuilder<WeaponProgress>& t) {
    t.Named("Game.WeaponProgress")
        .Field("Type", &WeaponProgress::Type)
        .Field("DamageLevel", &WeaponProgress::DamageLevel)
        .Field("AmmoLevel", &WeaponProgress::AmmoLevel);
}

void DescribeType(lang::TypeBuilder<SkinsProgress>& t) {
    t.Named("Game.SkinsProgress").Field("Type", &SkinsProgress::Type).Field("Level", &SkinsProgress::Level);
}

void DescribeType(lang::TypeBuilder<ShadowInfo>& t) {
    t.Named("Game.ShadowInfo").Field("skin", &ShadowInfo::skin).Field("weapon", &ShadowInfo::weapon);
}

void DescribeType(lang::TypeBuilder<Player::Data>& t) {
    using D = Player::Data;
    // These strings are the keys of the stored JSON, so the spelling "PresigeLevel" is part of the
    // saved format. A changed string would no longer match the values in records already stored.
    t.Named("Game.Player+Data")
        .Field("AllGems", &D::AllGems)
        .Field("KillsTumblete", &D::KillsTumblete)
        .Field("Level", &D::Level)
        .Field("TotalLevel", &D::TotalLevel)
        .Field("PresigeLevel", &D::PresigeLevel)
        .Field("Coins", &D::Coins)
        .Field("Gems", &D::Gems)
        .Field("SpeedLevel", &D::SpeedLevel)
        .Field("OfflineRewardLevel", &D::OfflineRewardLevel)
        .Field("BonusCoinsLevel", &D::BonusCoinsLevel)
        .Field("CurrentWeapon", &D::CurrentWeapon)
        .Field("CurrentSkin", &D::CurrentSkin)
        .Field("WeaponProgress", &D::WeaponProgress)
        .Field("SkinsProgress", &D::SkinsProgress);
}

namespace {

// The flag tells a record that has not been read yet from one that was read and happens to hold
// only defaults.
struct State {
    bool loaded = false;
    Player::Data data;
};

// A function-local static is built on first use, so callers do not depend on the order in which
// static objects of different source files are initialised.
State& TheState() {
    static State state;
    return state;
}

// Works on the record it is given and not on Live(), so it can examine a record while that is
// still being loaded.
bool HasWeapon(const Player::Data& data, int weapon) {
    return std::any_of(data.WeaponProgress.begin(), data.WeaponProgress.end(),
                       [&](const WeaponProgress& p) { return p.Type == weapon; });
}

bool HasSkin(const Player::Data& data, int skin) {
    return std::any_of(data.SkinsProgress.begin(), data.SkinsProgress.end(),
                       [&](const SkinsProgress& p) { return p.Type == skin; });
}

/// Weapon 0 and skin 0 are always owned; a record without them gets them, chosen.
void AddStartingItems(Player::Data& data) {
    // The choice changes only when the item was missing. A record owning skins 2 and 3 with 3
    // chosen ends with the list 2, 3, 0 and skin 0 chosen; one that already owns skin 0 keeps its
    // choice.
    if (!HasSkin(data, 0)) {
        data.SkinsProgress.push_back(SkinsProgress{0, 0});
        data.CurrentSkin = 0;
    }
    if (!HasWeapon(data, 0)) {
        data.WeaponProgress.push_back(WeaponProgress{0, 0, 0});
        data.CurrentWeapon = 0;
    }
}

/// Blank text or JSON null: no record was stored, which is not a fault.
bool HoldsNothing(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Must come before substr, which throws when its start lies past the end of the text.
    if (first == std::string_view::npos) return true;
    const size_t last = text.find_last_not_of(" \t\r\n");
    // For " null\n", first is 1 and last is 4, so the four characters "null" are compared. The
    // comparison is case-sensitive.
    return text.substr(first, last - first + 1) == "null";
}

/// The stored record; nothing for an absent, empty or null text. A text neither JSON reader makes a record of
/// is kept under its backup key first, so the player's progress can still be recovered by hand.
std::optional<Player::Data> ReadStored() {
    std::optional<Player::Data> stored;
    std::string fault;
    try {
        stored = framework::CustomPlayerPrefs::GetObjectValue<std::optional<Player::Data>>(Player::DATA_KEY,
                                                                                           std::nullopt);
    } catch (const std::exception& e) {
        // The exception is turned into text so that loading goes on to the backup below and the
        // player still gets a record.
        fault = e.what();
    }
    if (stored) return stored;
    const std::string text = framework::CustomPlayerPrefs::GetString(Player::DATA_KEY);
    // Both conditions are needed: a read that threw is treated as a fault even if the text looks
    // blank, and a text with content that gave no record is a fault even though nothing was
    // thrown.
    if (fault.empty() && HoldsNothing(text)) return std::nullopt;
    // The copy has to be made before returning, because Live() writes the new record under
    // DATA_KEY straight afterwards.
    framework::CustomPlayerPrefs::SetString(Player::UNREADABLE_DATA_KEY, text);
    framework::CustomDebug::LogError("The stored player record cannot be read (" +
                                     (fault.empty() ? std::string("no record in the text") : fault) +
                                     "); it is kept under " + Player::UNREADABLE_DATA_KEY +
                                     " and a new record starts");
    return std::nullopt;
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsWeaponIndex(int weapon, const char* what) {
    // Indices run from 0 to Count() - 1, so Count() itself is refused. The refusal is logged here
    // with `what` as its opening words, and callers only have to return.
    if (weapon >= 0 && weapon < Arsenal::Count()) return true;
    framework::CustomDebug::LogError(lang::Format("{0}: weapon {1} is outside the weapon list ({2} weapons)",
                                                  what, weapon, Arsenal::Count()));
    return false;
}

bool IsSkinIndex(int skin, const char* what) {
    if (skin >= 0 && skin < Skins::Count()) return true;
    framework::CustomDebug::LogError(
        lang::Format("{0}: skin {1} is outside the skin table ({2} skins)", what, skin, Skins::Count()));
    return false;
}

/// The analytics amount of a fifth upgrade: the prices of the last five, from level - 1 down to level - 5.
template <class PriceOfLevel>
float LastFiveUpgradesPrice(uint32_t level, PriceOfLevel price) {
    // `level` is the level just reached, and the step to level n is priced at n - 1: for level 10
    // the sum is the prices at 9, 8, 7, 6 and 5. `level` must be at least EVENTS_UPGRADE_STEP,
    // since the subtraction is unsigned and would wrap below zero.
    float sum = 0.0f;
    for (uint32_t k = 1; k <= GameAnalytics::EVENTS_UPGRADE_STEP; ++k)
        sum += price(static_cast<int>(level - k));
    return sum;
}

void ReportSkillUpgrade(const char* contentType, uint32_t level, float (*price)(uint32_t)) {
    GameAnalytics::TrySendUpgradeContentEvent("character", contentType, level);
    // The spend event covers several upgrades at once. With a step of 5, level 7 ends here and
    // level 10 goes on. Level 0 would also pass this test, so callers raise the level before
    // reporting.
    if (level % GameAnalytics::EventUpgradeStep() != 0) return;
    // The lambda converts the int passed by the shared sum to the uint32_t that the skill price
    // functions take.
    const float amount = LastFiveUpgradesPrice(level, [&](int k) { return price(static_cast<uint32_t>(k)); });
    GameAnalytics::SendSpendIngameCurrencyEvent(lang::NumberText::ToString(amount), "character", contentType,
                                                "coins", level);
}

}  // namespace

// ============================================================================================ state

Player::Data& Player::Live() {
    State& state = TheState();
    if (!state.loaded) {
        // A separate static from `loaded`: after ResetStatics the record is loaded again, but the
        // reset function is not registered a second time.
        static const bool registered = (framework::StaticState::Register(&Player::ResetStatics), true);
        (void)registered;
        // Set before the read, so a nested call to Live() during loading returns the record at
        // hand and does not start another load.
        state.loaded = true;
        state.data = ReadStored().value_or(Data{});
        AddStartingItems(state.data);
        // Written on every load, so a new record or added starting items reach the store without
        // waiting for the first change.
        Write();
    }
    return state.data;
}

void Player::Write() {
    // Uses TheState() and not Live(), since Live() itself calls this while loading. A caller must
    // have gone through Live() first: before that the state holds a default record, which would
    // replace the stored one.
    framework::CustomPlayerPrefs::SetObjectValue(DATA_KEY, TheState().data, false);
}

void Player::ResetStatics() {
    // The assignment writes nothing to the store. It clears `loaded`, so the next access reads the
    // stored text again, and references obtained from Live() now show default values.
    TheState() = State{};
    // The list holds pointers because an initializer list cannot hold references. A new event has
    // to be added here as well as to the macro list below, or its subscribers would survive a
    // reset.
    for (lang::Event<>* e :
         {&OnLevelUp(), &OnChangeCoins(), &OnChangeGems(), &OnIncreaseGems(), &OnChangeWeapon(),
          &OnChangeSkin(), &OnChangeShooterSpeed(), &OnResetProgress(), &OnPrefsUpdated()})
        e->Clear();
}

// Each expansion defines one accessor with its own static event, created at the first call, so
// subscribing does not load the record.
#define GAME_PLAYER_EVENT(Name)     \
    lang::Event<>& Player::Name() { \
        static lang::Event<> event; \
        return event;               \
    }
GAME_PLAYER_EVENT(OnLevelUp)
GAME_PLAYER_EVENT(OnChangeCoins)
GAME_PLAYER_EVENT(OnChangeGems)
GAME_PLAYER_EVENT(OnIncreaseGems)
GAME_PLAYER_EVENT(OnChangeWeapon)
GAME_PLAYER_EVENT(OnChangeSkin)
GAME_PLAYER_EVENT(OnChangeShooterSpeed)
GAME_PLAYER_EVENT(OnResetProgress)
GAME_PLAYER_EVENT(OnPrefsUpdated)
#undef GAME_PLAYER_EVENT

// ============================================================================================ properties

int Player::CurrentWeapon() {
    return Live().CurrentWeapon;
}

void Player::SetCurrentWeapon(int value) {
    // Equality is tested first, so choosing the current weapon again causes no write, event or log
    // entry.
    if (value == Live().CurrentWeapon || !IsWeaponIndex(value, "Choosing a weapon")) return;
    Live().CurrentWeapon = value;
    Write();
    OnChangeWeapon().Raise();
}

int Player::CurrentSkin() {
    return Live().CurrentSkin;
}

void Player::SetCurrentSkin(int value) {
    if (value == Live().CurrentSkin || !IsSkinIndex(value, "Choosing a skin")) return;
    Live().CurrentSkin = value;
    Write();
    OnChangeSkin().Raise();
    // Stored skin levels start at 0 and are reported from 1, so level 0 is sent as 1. A skin that
    // is not owned reads as level 0 and is also sent as 1.
    GameAnalytics::ChooseSkin(Skins::GetKeyName(value), GetSkinLevel(value) + 1);
}

uint32_t Player::KillsTumblete() {
    return Live().KillsTumblete;
}
void Player::SetKillsTumblete(uint32_t value) {
    Live().KillsTumblete = value;
    Write();
}
float Player::AllGems() {
    return Live().AllGems;
}
void Player::SetAllGems(float value) {
    Live().AllGems = value;
    Write();
}
uint32_t Player::Level() {
    return Live().Level;
}
void Player::SetLevelValue(uint32_t value) {
    Live().Level = value;
    Write();
}
uint32_t Player::TotalLevel() {
    return Live().TotalLevel;
}
void Player::SetTotalLevel(uint32_t value) {
    Live().TotalLevel = value;
    Write();
}
bool Player::IsBossLevel() {
    // Level 4 gives 5 and is a boss level; level 0 gives 1 and is not. The widening keeps the
    // largest 32-bit level from wrapping to 0, which would count as divisible by 5.
    return (static_cast<uint64_t>(Level()) + 1) % 5 == 0;
}
uint32_t Player::PresigeLevel() {
    return Live().PresigeLevel;
}
float Player::Coins() {
    return Live().Coins;
}
void Player::SetCoins(float value) {
    // Rounding applies to the new balance, so small amounts can vanish: adding 0.4 to 10 stores 10
    // again. The write and the event follow even then.
    Live().Coins = std::nearbyint(value);
    Write();
    OnChangeCoins().Raise();
}
float Player::Gems() {
    return Live().Gems;
}
void Player::SetGems(float value) {
    Live().Gems = value;
    Write();
    OnChangeGems().Raise();
}
uint32_t Player::SpeedLevel() {
    return Live().SpeedLevel;
}
void Player::SetSpeedLevel(uint32_t value) {
    Live().SpeedLevel = value;
    Write();
    OnChangeShooterSpeed().Raise();
}
uint32_t Player::BonusCoinsLevel() {
    return Live().BonusCoinsLevel;
}
void Player::SetBonusCoinsLevel(uint32_t value) {
    Live().BonusCoinsLevel = value;
    Write();
}
uint32_t Player::OfflineRewardLevel() {
    return Live().OfflineRewardLevel;
}
void Player::SetOfflineRewardLevel(uint32_t value) {
    Live().OfflineRewardLevel = value;
    Write();
}

// ============================================================================================ ownership

WeaponProgress* Player::GetWeaponProgress(int weapon) {
    // The pointer leads into the live vector. Buying another weapon, a prestige reset or a restore
    // can invalidate it, so it should not be kept across those calls, and a change made through it
    // is stored only by a later write.
    for (WeaponProgress& p : Live().WeaponProgress)
        if (p.Type == weapon) return &p;
    return nullptr;
}

SkinsProgress* Player::GetSkinProgress(int skin) {
    for (SkinsProgress& p : Live().SkinsProgress)
        if (p.Type == skin) return &p;
    return nullptr;
}

bool Player::IsWeaponBought(int weapon) {
    return GetWeaponProgress(weapon) != nullptr;
}

bool Player::IsSkinBought(int skin) {
    return GetSkinProgress(skin) != nullptr;
}

uint32_t Player::GetDamageLevel(int weapon) {
    const WeaponProgress* p = GetWeaponProgress(weapon);
    // An unowned weapon and an owned one without upgrades both read 0; IsWeaponBought tells them
    // apart.
    return p ? p->DamageLevel : 0;
}

uint32_t Player::GetAmmoLevel(int weapon) {
    const WeaponProgress* p = GetWeaponProgress(weapon);
    return p ? p->AmmoLevel : 0;
}

uint32_t Player::GetSkinLevel(int skin) {
    const SkinsProgress* p = GetSkinProgress(skin);
    return p ? p->Level : 0;
}

bool Player::IsSkinMaxLevelReached(int skin) {
    const SkinsProgress* p = GetSkinProgress(skin);
    // Despite its name, IsMaxUpgradeLevel is used as a level number here. The comparison also
    // accepts levels above it, and the null test makes an unowned skin answer false.
    return p && p->Level >= Skins::IsMaxUpgradeLevel(skin);
}

int Player::GetWeaponsCount() {
    // Counts entries, not distinct indices: a restored record that lists a weapon twice counts it
    // twice, although lookups find only the first.
    return static_cast<int>(Live().WeaponProgress.size());
}

int Player::GetSkinsCount() {
    return static_cast<int>(Live().SkinsProgress.size());
}

// ============================================================================================ the record

Player::Data& Player::GetPrefs() {
    // Changes made through this reference raise no event and stay in memory until some operation
    // writes the record.
    return Live();
}

void Player::Data::Refresh() {
    // Write() stores the live record whichever Data object this is called on, so calling it on a
    // separate copy neither stores nor announces that copy's values.
    Player::Write();
    OnResetProgress().Raise();
    OnChangeGems().Raise();
    OnChangeCoins().Raise();
    OnChangeWeapon().Raise();
    OnChangeShooterSpeed().Raise();
}

void Player::Data::Reset() {
    // The fields are set directly and not through the setters, which gives one write and lets
    // handlers run only when the whole record is consistent. CurrentWeapon returns to 0 because
    // the other weapons are about to go.
    Level = 0;
    BonusCoinsLevel = 0;
    CurrentWeapon = 0;
    PresigeLevel += 1;
    Coins = 0.0f;
    SpeedLevel = 0;
    OfflineRewardLevel = 0;
    WeaponProgress.clear();
    // Inside Data the plain name WeaponProgress means the vector member, so the struct needs its
    // namespace.
    WeaponProgress.push_back(game::WeaponProgress{0, 0, 0});
    Refresh();
}

void Player::UpdatePrefs(Data remoteData) {
    // Live() loads the old record first if necessary. Without that, the first later access would
    // read the store and overwrite the restored values.
    Live() = std::move(remoteData);
    // Has to precede Refresh, which writes the record and raises events, so that neither the store
    // nor a handler meets a record without the starting items.
    AddStartingItems(Live());
    Live().Refresh();
    ShooterShadowsConfig::SetShadowsInfo(-1, -1);
    OnChangeSkin().Raise();
    // The second OnChangeWeapon of a restore: Refresh raised the first before the shadows were
    // set. Handlers therefore have to tolerate being called twice.
    OnChangeWeapon().Raise();
    OnPrefsUpdated().Raise();
}

bool Player::IsBetterCurrent(const Data& other) {
    const Data& live = Live();
    // True means that `other` is ahead, not the live record. Prestige decides first: 1 reset with
    // 10 wins beats 0 resets with 500 wins. A full tie gives false.
    if (other.PresigeLevel != live.PresigeLevel) return other.PresigeLevel > live.PresigeLevel;
    return other.KillsTumblete > live.KillsTumblete;
}

// ============================================================================================ progress

void Player::UpLevel() {
    // Each setter writes the record, so one won level causes three writes. The level table is
    // checked after Level has risen and before OnLevelUp, so handlers run with the table already
    // checked.
    SetLevelValue(Level() + 1);
    SetTotalLevel(TotalLevel() + 1);
    SetKillsTumblete(KillsTumblete() + 1);
    SelectorLevels::GetLevels().CheckLevelsOnOutOfRange();
    OnLevelUp().Raise();
}

void Player::SetLevel(uint32_t level) {
    // Only the run's level moves; TotalLevel and KillsTumblete stay, so a jump is not counted as a
    // win.
    SetLevelValue(level);
    OnLevelUp().Raise();
}

void Player::ResetProgress() {
    Live().Reset();
}

void Player::ResetWeapons() {
    // Changes no data; it only prompts subscribers to read the weapon state again.
    OnChangeWeapon().Raise();
}

// ============================================================================================ currencies

void Player::AddCoins(float count) {
    SetCoins(Coins() + count);
}

void Player::AddGems(float gems) {
    // SetGems raises OnChangeGems before AllGems has grown, so a handler needing the updated total
    // should use OnIncreaseGems, which comes after both.
    SetGems(Gems() + gems);
    SetAllGems(AllGems() + gems);
    GameAnalytics::SetGemsEarnedUserProperty(gems);
    OnIncreaseGems().Raise();
}

bool Player::TryRemoveCoins(float count) {
    // Spending the exact balance is allowed and leaves 0. A count of 0 also succeeds, with a write
    // and OnChangeCoins.
    if (count < 0.0f || count > Coins()) return false;
    SetCoins(Coins() - count);
    GameAnalytics::SetCoinsSpentUserProperty(count);
    return true;
}

bool Player::TryRemoveGems(float count) {
    if (count < 0.0f || count > Gems()) return false;
    SetGems(Gems() - count);
    return true;
}

// ============================================================================================ purchases

void Player::BuyWeapon(int type) {
    // The range test comes first, so an index outside the list never enters the record.
    if (!IsWeaponIndex(type, "Buying a weapon")) return;
    if (IsWeaponBought(type)) {
        framework::CustomDebug::LogError(lang::Format("Buying a weapon: weapon {0} is owned already", type));
        return;
    }
    // The new weapon starts with both levels at 0 and is not chosen; CurrentWeapon changes only
    // through a separate call.
    Live().WeaponProgress.push_back(game::WeaponProgress{type, 0, 0});
    Write();
    // Without a tutorial manager yet, its start sets the flag from the weapons owned.
    if (TutorialManager::InstanceIfExist()) TutorialManager::SetIsBuyWeaponTutorialPassed(true);
    const std::string desc = Lower(Arsenal::GetWeaponDesc(type));
    GameAnalytics::SendUnlockContentEvent("weapon", desc, "ingame_purchase");
    // The price is looked up only to report it; no coins are deducted here.
    GameAnalytics::SendSpendIngameCurrencyEvent(lang::NumberText::ToString(Arsenal::GetWeaponPrice(type)),
                                                "weapon", desc, "coins", 0);
}

void Player::BuySkin(int type) {
    if (!IsSkinIndex(type, "Buying a skin")) return;
    if (IsSkinBought(type)) {
        framework::CustomDebug::LogError(lang::Format("Buying a skin: skin {0} is owned already", type));
        return;
    }
    Live().SkinsProgress.push_back(game::SkinsProgress{type, 0});
    Write();
    const std::string key = Skins::GetKeyName(type);
    const float price = Skins::GetSkinPrice(type);
    // The unlock and spend events get the key in lower case, while BuySkin below gets it as the
    // skin table gives it.
    GameAnalytics::SendUnlockContentEvent("skin", Lower(key), "ingame_purchase");
    GameAnalytics::SendSpendIngameCurrencyEvent(lang::NumberText::ToString(price), "skin", Lower(key), "gems",
                                                0);
    GameAnalytics::BuySkin(key, price);
}

void Player::UpgradeSkin(int type) {
    game::SkinsProgress* progress = GetSkinProgress(type);
    if (!progress) {
        framework::CustomDebug::LogError(lang::Format("Upgrading a skin: skin {0} is not owned", type));
        return;
    }
    // GetUpgradePrice receives no level, so the price is taken while the record still shows the
    // level being upgraded from.
    const float price = Skins::GetUpgradePrice(type);
    progress->Level += 1;
    const uint32_t level = progress->Level;
    Write();
    const std::string key = Skins::GetKeyName(type);
    // Reported levels count from 1: raising a stored 0 to 1 sends 2, in line with the event sent
    // when a skin is chosen.
    GameAnalytics::UpgradeSkin(key, price, level + 1);
    GameAnalytics::SendSpendIngameCurrencyEvent(lang::NumberText::ToString(price), "skin", Lower(key), "gems",
                                                0);
}

void Player::BuyAmmoUpgrade(int type) {
    UpgradeWeapon(type, &game::WeaponProgress::AmmoLevel, "ammo", &Arsenal::GetAmmoUpgradePriceForLevel);
}

void Player::BuyDamageUpgrade(int type) {
    UpgradeWeapon(type, &game::WeaponProgress::DamageLevel, "damage",
                  &Arsenal::GetDamageUpgradePriceForLevel);
}

// Serves both upgrade kinds: the member pointer selects the level field to raise, and the function
// pointer supplies the matching prices.
void Player::UpgradeWeapon(int type, uint32_t game::WeaponProgress::*levelOf, const char* contentType,
                           float (*priceForLevel)(int, int)) {
    game::WeaponProgress* progress = GetWeaponProgress(type);
    if (!progress) {
        framework::CustomDebug::LogError(
            lang::Format("Upgrading a weapon's {0}: weapon {1} is not owned", contentType, type));
        return;
    }
    // The parentheses are needed: prefix ++ binds tighter than ->*, so without them the pointer
    // would advance instead of the level. The increment acts on the live record, which the next
    // line stores.
    const uint32_t level = ++(progress->*levelOf);
    Write();
    GameAnalytics::TrySendUpgradeContentEvent(Lower(Arsenal::GetWeaponDesc(type)), contentType, level);
    if (level % GameAnalytics::EventUpgradeStep() != 0) return;
    // The lambda fixes the weapon, so the shared sum only has to vary the level. At level 5 it
    // adds the prices for levels 4 down to 0.
    const float amount = LastFiveUpgradesPrice(level, [&](int k) { return priceForLevel(type, k); });
    GameAnalytics::SendSpendIngameCurrencyEvent(lang::NumberText::ToString(amount), "weapon", contentType,
                                                "coins", level);
}

void Player::BuySpeedUpgrade() {
    SetSpeedLevel(SpeedLevel() + 1);
    Write();
    // The level is read back after the increase, since the price sum starts one below the level
    // reached, at the upgrade just bought.
    ReportSkillUpgrade("speed", SpeedLevel(), &PlayerConfig::GetSpeedUpgradePrice);
}

void Player::BuyOfflineRewardUpgrade() {
    SetOfflineRewardLevel(OfflineRewardLevel() + 1);
    Write();
    ReportSkillUpgrade("offline_reward", OfflineRewardLevel(), &PlayerConfig::GetOfflineRewardUpgradePrice);
}

void Player::BuyBonusCoinsUpgrade() {
    SetBonusCoinsLevel(BonusCoinsLevel() + 1);
    Write();
    ReportSkillUpgrade("bonus_coins", BonusCoinsLevel(), &PlayerConfig::GetBonusCoinsUpgradePrice);
}

// ============================================================================================ skills

float Player::GetBonusCoinsSkill() {
    return Skins::GetPassiveSkillBonus(PassiveSkillType::MoreCoins);
}
float Player::GetAdditionalObstacleDamage() {
    return Skins::GetPassiveSkillBonus(PassiveSkillType::ObstaclesDamage);
}
float Player::GetObstacleCoins() {
    return Skins::GetPassiveSkillBonus(PassiveSkillType::ObstaclesCoins);
}
float Player::GetCritChance() {
    return Skins::GetPassiveSkillBonus(PassiveSkillType::CritChance);
}
int Player::GetDoubleShotRate() {
    // Rounding comes before the cast because the cast alone cuts off the fraction: 2.9999 would
    // become 2 instead of 3.
    return static_cast<int>(std::nearbyint(Skins::GetPassiveSkillBonus(PassiveSkillType::DoubleShoot)));
}
float Player::GetPercentReducedWeaponUpgrade() {
    // The result is the share still to be paid: a skill value of 0.25 gives 0.75, so a price of
    // 200 becomes 150. A value of 0 leaves prices unchanged.
    return 1.0f - Skins::GetPassiveSkillBonus(PassiveSkillType::WeaponUpgradePrice);
}

}  // namespace game
