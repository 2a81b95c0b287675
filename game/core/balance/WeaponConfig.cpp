/*
 * Describes the weapon types to the type system so that a weapon asset can be filled from data.
 * The three descriptions nest: WeaponConfig holds a WeaponParameters in its Parameters field,
 * which in turn holds an AimWeapon in Aim. A member added to one of these types has to be added to
 * its description as well.
 */
#include "game/core/balance/WeaponConfig.h"

#include "game/core/util/ConditionalHideAttribute.h"

namespace game {

// Pairs each enumerator with its name. The text and the constant are written separately, so
// renaming one does not change the other.
void DescribeType(lang::TypeBuilder<AimWeapon>& t) {
    t.Named("Game.AimWeapon")
        .Value("Throw", AimWeapon::Throw)
        .Value("Hands", AimWeapon::Hands)
        .Value("Hip", AimWeapon::Hip)
        .Value("RocketLauncher", AimWeapon::RocketLauncher);
}

// FieldAttribute comes straight after Spray because it belongs to that field, tying it to the
// HasSpray flag. The flag is given as text, so the compiler will not notice if HasSpray is renamed
// and this string is not.
void DescribeType(lang::TypeBuilder<WeaponParameters>& t) {
    t.Named("Game.WeaponParameters")
        .Field("View", &WeaponParameters::View)
        .Field("Aim", &WeaponParameters::Aim)
        .Field("TemplateShell", &WeaponParameters::TemplateShell)
        .Field("TimeReload", &WeaponParameters::TimeReload)
        .Field("SizeMagazine", &WeaponParameters::SizeMagazine)
        .Field("RateOfFire", &WeaponParameters::RateOfFire)
        .Field("DoubleShootDelay", &WeaponParameters::DoubleShootDelay)
        .Field("HasSpray", &WeaponParameters::HasSpray)
        .Field("Spray", &WeaponParameters::Spray)
        .FieldAttribute(ConditionalHideAttribute::Key, ConditionalHideAttribute("HasSpray"))
        .Field("ShootEffect", &WeaponParameters::ShootEffect)
        .Field("MagazineVibrationType", &WeaponParameters::MagazineVibrationType)
        .Field("ShellVibrationType", &WeaponParameters::ShellVibrationType)
        .Field("ShotClip", &WeaponParameters::ShotClip)
        .Field("ShotClipVolume", &WeaponParameters::ShotClipVolume)
        .Field("MagazineClip", &WeaponParameters::MagazineClip)
        .Field("ReloadClip", &WeaponParameters::ReloadClip)
        .Field("PassiveClip", &WeaponParameters::PassiveClip)
        .Field("PassiveClipVolume", &WeaponParameters::PassiveClipVolume);
}

// The quoted names repeat the member names letter for letter, CoinsUpgrate included. They are the
// names data is matched by, so changing one here alone would part it from existing assets.
void DescribeType(lang::TypeBuilder<WeaponConfig>& t) {
    t.Named("Game.WeaponConfig")
        .Base<engine::ScriptableObject>()
        .Field("Desc", &WeaponConfig::Desc)
        .Field("Price", &WeaponConfig::Price)
        .Field("Sprite", &WeaponConfig::Sprite)
        .Field("Mask", &WeaponConfig::Mask)
        .Field("UnlockEffect", &WeaponConfig::UnlockEffect)
        .Field("AmmoBase", &WeaponConfig::AmmoBase)
        .Field("AmmoUpgrade", &WeaponConfig::AmmoUpgrade)
        .Field("AmmoUpgradePrice", &WeaponConfig::AmmoUpgradePrice)
        .Field("DamageBase", &WeaponConfig::DamageBase)
        .Field("DamageUpgrade", &WeaponConfig::DamageUpgrade)
        .Field("DamageUpgradePrice", &WeaponConfig::DamageUpgradePrice)
        .Field("CoinsBase", &WeaponConfig::CoinsBase)
        .Field("CoinsUpgrate", &WeaponConfig::CoinsUpgrate)
        .Field("CanAutoShoot", &WeaponConfig::CanAutoShoot)
        .Field("AutoShootCooldown", &WeaponConfig::AutoShootCooldown)
        .Field("shotsPercents", &WeaponConfig::shotsPercents)
        .Field("impulseMultiplier", &WeaponConfig::impulseMultiplier)
        .Field("Parameters", &WeaponConfig::Parameters);
}

}  // namespace game
