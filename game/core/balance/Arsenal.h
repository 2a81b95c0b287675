#pragma once
// The weapon catalogue: one asset link per weapon record (WeaponConfig), in shop order, at "Game/Arsenal".
// A weapon's index in the list is its identity everywhere. The static functions load each record on first
// request and keep it, and compute every weapon number the game shows or uses from the record and the
// player's upgrade levels (Player).
//
// Failures: a missing catalogue is an empty one (logged once); an index outside the list, or a link whose
// asset is not a weapon record, is logged and reads as a weapon of zeros (no price, no shots), so a bad index
// never ends the game. Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/assets/AssetLink.h"
#include "game/core/balance/WeaponConfig.h"
#include "game/core/util/ResourceAsset.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace game {

class Arsenal : public engine::ScriptableObject {
  public:
    static constexpr const char* PATH_RESOURCES = "Game/Arsenal";
    /// Upgrade prices grow by this factor per level.
    static constexpr float UPGRADE_PRICE_BASE = 1.27f;

    std::vector<framework::AssetLink> weaponsAssetLinks;
    const std::vector<framework::AssetLink>& WeaponsAssetLinks() const { return weaponsAssetLinks; }

    static ResourceAsset<Arsenal>& asset();
    /// The records loaded so far by index; a failed load stays null for the life of the process.
    static std::map<int, std::shared_ptr<WeaponConfig>>& loadedWeapons();

    static int Count();
    /// The record of weapon `w`, loaded once; null outside the list or when the link is not a record.
    static std::shared_ptr<WeaponConfig> GetWeaponConfig(int w);

    static std::string GetWeaponDesc(int w);
    static float GetWeaponPrice(int w);
    static std::shared_ptr<engine::Sprite> GetWeaponSprite(int w);
    static std::shared_ptr<engine::Sprite> GetWeaponMask(int w);
    static std::shared_ptr<engine::Template> GetWeaponUnlockEffect(int w);
    static uint32_t GetWeaponBaseAmmo(int w);
    static float GetWeaponBaseDamage(int w);
    /// A copy of the record's shooting parameters.
    static WeaponParameters GetWeaponParameters(int w);
    static float GetWeaponAutoShootCooldown(int w);

    // Computed from the player's levels of the weapon (0 for a weapon not owned).

    /// AmmoBase + ammunition level × AmmoUpgrade.
    static uint32_t GetWeaponMaxAmmo(int w);
    /// DamageBase + DamageUpgrade × damage level.
    static float GetWeaponDamage(int w);
    /// Damage × shots: what one full level of shots can deal.
    static float GetWeaponPower(int w);
    /// The next upgrade's price, with the skins' upgrade-price factor.
    static float GetAmmoUpgradePrice(int w);
    static float GetDamageUpgradePrice(int w);
    /// The price of the upgrade from `level` to `level` + 1, with the current factor.
    static float GetAmmoUpgradePriceForLevel(int w, int level);
    static float GetDamageUpgradePriceForLevel(int w, int level);
    /// Coin objects per hit of one shell: (CoinsBase + damage level × CoinsUpgrate) / SizeMagazine, at
    /// least 1.
    static uint32_t GetWeaponCoins(int w);
    /// The A/B switch lets every weapon fire automatically; otherwise the record says.
    static bool CanWeaponAutoShoot(int w);
    /// The price of the weapon after the highest one owned (of that one when it is the last), the amount the
    /// coin shop shows the player saving for.
    static float GetNextAvailableWeaponPrice();

  private:
    static Arsenal& Loaded();
    /// The record, or an all-zero one (logged) so values read from a bad index are harmless.
    static const WeaponConfig& ConfigOrZero(int w);
    static void ResetStatics();
};

/// "Game.Arsenal".
void DescribeType(lang::TypeBuilder<Arsenal>& t);

}  // namespace game
