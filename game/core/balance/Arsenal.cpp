/*
 * Answers questions about weapons by index, joining designer records with the player's upgrade
 * levels. The getters go through ConfigOrZero to GetWeaponConfig, which loads a record on first
 * request and keeps it by index. Amounts and prices are computed anew on each call, so a level
 * change shows at once. The weapon list, the loaded records and the defaults are static state that
 * ResetStatics clears together.
 */
#include "game/core/balance/Arsenal.h"

#include <algorithm>
#include <cmath>

#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/profile/Player.h"
#include "platform/lang/StringFormat.h"
#include "platform/lang/TypeRegistry.h"

namespace game {
namespace {

std::shared_ptr<Arsenal>& Defaults() {
    static std::shared_ptr<Arsenal> defaults;
    return defaults;
}

// Geometric growth: level 0 gives the base price itself, and each further level multiplies it by
// UPGRADE_PRICE_BASE once more.
float GrowingPrice(float basePrice, float level) {
    return basePrice * std::pow(Arsenal::UPGRADE_PRICE_BASE, level);
}

}  // namespace

void DescribeType(lang::TypeBuilder<Arsenal>& t) {
    t.Named("Game.Arsenal")
        .Base<engine::ScriptableObject>()
        .Field("weaponsAssetLinks", &Arsenal::weaponsAssetLinks);
}

ResourceAsset<Arsenal>& Arsenal::asset() {
    static ResourceAsset<Arsenal> asset{PATH_RESOURCES};
    // The comma expression makes the registration run exactly once, on first use of the asset.
    static const bool registered = (framework::StaticState::Register(&Arsenal::ResetStatics), true);
    (void)registered;
    return asset;
}

std::map<int, std::shared_ptr<WeaponConfig>>& Arsenal::loadedWeapons() {
    static std::map<int, std::shared_ptr<WeaponConfig>> loaded;
    return loaded;
}

// The records go together with the list they came from; otherwise an index could still return a
// weapon of the previous list.
void Arsenal::ResetStatics() {
    asset().Reset();
    loadedWeapons().clear();
    Defaults().reset();
}

Arsenal& Arsenal::Loaded() {
    return ValueOrDefaults(asset(), Defaults());
}

int Arsenal::Count() {
    return static_cast<int>(Loaded().weaponsAssetLinks.size());
}

// Returns null for an index outside the list or a record of another class. Only the second case is
// remembered, so its error is logged once until the next reset, while a bad index logs on each
// call.
std::shared_ptr<WeaponConfig> Arsenal::GetWeaponConfig(int w) {
    auto& loaded = loadedWeapons();
    if (auto it = loaded.find(w); it != loaded.end()) return it->second;
    std::vector<framework::AssetLink>& links = Loaded().weaponsAssetLinks;
    if (w < 0 || w >= static_cast<int>(links.size())) {
        framework::CustomDebug::LogError(
            lang::Format("Weapon {0} is outside the weapon list ({1} weapons)", w, links.size()));
        return nullptr;
    }
    // The records name their class in data: it must be known by name before the first one loads.
    lang::TypeRegistry::Register<WeaponConfig>();
    auto config = std::dynamic_pointer_cast<WeaponConfig>(links[static_cast<size_t>(w)].GetAsset());
    if (!config)
        framework::CustomDebug::LogError(lang::Format("Weapon {0} ('{1}') is not a weapon record", w,
                                                      links[static_cast<size_t>(w)].FullPath()));
    loaded[w] = config;
    return config;
}

// The returned reference outlives the local pointer because the map of loaded weapons shares
// ownership of the record. Do not keep it across ResetStatics, which empties that map.
const WeaponConfig& Arsenal::ConfigOrZero(int w) {
    static const WeaponConfig zero;
    const std::shared_ptr<WeaponConfig> config = GetWeaponConfig(w);
    return config ? *config : zero;
}

std::string Arsenal::GetWeaponDesc(int w) {
    return ConfigOrZero(w).Desc;
}
float Arsenal::GetWeaponPrice(int w) {
    return ConfigOrZero(w).Price;
}
std::shared_ptr<engine::Sprite> Arsenal::GetWeaponSprite(int w) {
    return ConfigOrZero(w).Sprite;
}
std::shared_ptr<engine::Sprite> Arsenal::GetWeaponMask(int w) {
    return ConfigOrZero(w).Mask;
}
std::shared_ptr<engine::Template> Arsenal::GetWeaponUnlockEffect(int w) {
    return ConfigOrZero(w).UnlockEffect;
}
uint32_t Arsenal::GetWeaponBaseAmmo(int w) {
    return ConfigOrZero(w).AmmoBase;
}
float Arsenal::GetWeaponBaseDamage(int w) {
    return ConfigOrZero(w).DamageBase;
}
WeaponParameters Arsenal::GetWeaponParameters(int w) {
    return ConfigOrZero(w).Parameters;
}
float Arsenal::GetWeaponAutoShootCooldown(int w) {
    return ConfigOrZero(w).AutoShootCooldown;
}

// Linear growth: a base of 30 with 5 per upgrade gives 40 at ammo level 2.
uint32_t Arsenal::GetWeaponMaxAmmo(int w) {
    const WeaponConfig& config = ConfigOrZero(w);
    return config.AmmoBase + Player::GetAmmoLevel(w) * config.AmmoUpgrade;
}

float Arsenal::GetWeaponDamage(int w) {
    const WeaponConfig& config = ConfigOrZero(w);
    return config.DamageBase + config.DamageUpgrade * static_cast<float>(Player::GetDamageLevel(w));
}

float Arsenal::GetWeaponPower(int w) {
    return GetWeaponDamage(w) * static_cast<float>(GetWeaponMaxAmmo(w));
}

float Arsenal::GetAmmoUpgradePrice(int w) {
    // Used as a plain factor on the price: 1 leaves it unchanged, 0.9 takes a tenth off.
    const float r = Player::GetPercentReducedWeaponUpgrade();
    return r * GrowingPrice(ConfigOrZero(w).AmmoUpgradePrice, static_cast<float>(Player::GetAmmoLevel(w)));
}

float Arsenal::GetDamageUpgradePrice(int w) {
    const float r = Player::GetPercentReducedWeaponUpgrade();
    return r *
           GrowingPrice(ConfigOrZero(w).DamageUpgradePrice, static_cast<float>(Player::GetDamageLevel(w)));
}

// Same formula as GetAmmoUpgradePrice, but for a level the caller chooses; the player's reduction
// still applies.
float Arsenal::GetAmmoUpgradePriceForLevel(int w, int level) {
    return std::pow(UPGRADE_PRICE_BASE, static_cast<float>(level)) * ConfigOrZero(w).AmmoUpgradePrice *
           Player::GetPercentReducedWeaponUpgrade();
}

float Arsenal::GetDamageUpgradePriceForLevel(int w, int level) {
    return std::pow(UPGRADE_PRICE_BASE, static_cast<float>(level)) * ConfigOrZero(w).DamageUpgradePrice *
           Player::GetPercentReducedWeaponUpgrade();
}

uint32_t Arsenal::GetWeaponCoins(int w) {
    const WeaponConfig& config = ConfigOrZero(w);
    const uint32_t coins = config.CoinsBase + Player::GetDamageLevel(w) * config.CoinsUpgrate;
    const uint32_t magazine = config.Parameters.SizeMagazine;
    // Integer division drops the remainder, and the result is at least 1. With 16 coins, a
    // magazine of 6 gives 2 and a magazine of 20 gives 1; an empty magazine also gives 1, without
    // dividing by zero.
    return std::max<uint32_t>(1, magazine == 0 ? 0 : coins / magazine);
}

// The test flag switches auto shooting on for all weapons, whatever their records say.
bool Arsenal::CanWeaponAutoShoot(int w) {
    return ABTest::AutotapTrue() || ConfigOrZero(w).CanAutoShoot;
}

// Looks for the highest weapon owned and prices the one after it, ignoring gaps below: owning 0
// and 2 of five gives the price of 3. Owning the last gives that weapon's own price, and owning
// none gives the price of weapon 0.
float Arsenal::GetNextAvailableWeaponPrice() {
    const int count = Count();
    for (int k = count - 1; k >= 0; --k) {
        if (!Player::IsWeaponBought(k)) continue;
        return GetWeaponPrice(k == count - 1 ? k : k + 1);
    }
    return GetWeaponPrice(0);
}

}  // namespace game
