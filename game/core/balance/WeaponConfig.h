#pragma once
// One weapon's designer record: its price and shop pictures, its ammunition, damage and coins with what each
// upgrade level adds, whether it fires automatically, how a helper shooter uses it, and the shooting
// parameters the shooter and the weapon read (WeaponParameters). A settings asset of its own, listed by the
// catalogue (Arsenal).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/engine/resources/Template.h"
#include "platform/sdk/haptics/Haptics.h"

namespace game {

/// How the shooter holds the weapon.
enum class AimWeapon { Throw = 0, Hands = 1, Hip = 2, RocketLauncher = 3 };

/// "Game.AimWeapon".
void DescribeType(lang::TypeBuilder<AimWeapon>& t);

struct AimWeaponExtension {
    static bool IsThrow(AimWeapon aim) { return aim == AimWeapon::Throw; }
};

/// The shooting parameters of a weapon.
struct WeaponParameters {
    /// The weapon in the shooter's hand, and how it is held.
    std::shared_ptr<engine::Sprite> View;
    AimWeapon Aim = AimWeapon::Hands;
    /// The shell template fired.
    std::shared_ptr<engine::Template> TemplateShell;
    /// Seconds of reload after a shot.
    float TimeReload = 0.0f;
    /// Shells fired per shot.
    uint32_t SizeMagazine = 0;
    /// Seconds between the shells of one shot, and before the second volley of a double shot.
    float RateOfFire = 0.0f;
    float DoubleShootDelay = 0.0f;
    /// Random spread in degrees, when HasSpray.
    bool HasSpray = false;
    float Spray = 0.0f;
    /// The effect template at the muzzle.
    std::shared_ptr<engine::Template> ShootEffect;
    /// Haptics per shot and per shell.
    sdk::HapticType MagazineVibrationType = sdk::HapticType::None;
    sdk::HapticType ShellVibrationType = sdk::HapticType::None;
    /// Sound per shell, per shot, when the shot's shells are out, and looping while the weapon is held.
    std::shared_ptr<engine::AudioClip> ShotClip;
    float ShotClipVolume = 1.0f;
    std::shared_ptr<engine::AudioClip> MagazineClip;
    std::shared_ptr<engine::AudioClip> ReloadClip;
    std::shared_ptr<engine::AudioClip> PassiveClip;
    float PassiveClipVolume = 1.0f;
};

/// "Game.WeaponParameters".
void DescribeType(lang::TypeBuilder<WeaponParameters>& t);

class WeaponConfig : public engine::ScriptableObject {
  public:
    /// The weapon's name in analytics events.
    std::string Desc;
    /// Coins to buy it.
    float Price = 0.0f;
    /// The shop picture and its mask.
    std::shared_ptr<engine::Sprite> Sprite;
    std::shared_ptr<engine::Sprite> Mask;
    /// Played in the shop when the weapon is bought.
    std::shared_ptr<engine::Template> UnlockEffect;
    /// Shots of a level at ammunition level 0, and what each level adds; the first upgrade's price.
    uint32_t AmmoBase = 0;
    uint32_t AmmoUpgrade = 0;
    float AmmoUpgradePrice = 0.0f;
    /// Damage of one shot at damage level 0, and what each level adds; the first upgrade's price.
    float DamageBase = 0.0f;
    float DamageUpgrade = 0.0f;
    float DamageUpgradePrice = 0.0f;
    /// Coin objects per shot (shared by its shells) at damage level 0, and what each damage level adds.
    uint32_t CoinsBase = 0;
    uint32_t CoinsUpgrate = 0;
    /// Keeps firing while the tap is held, with this many seconds between shots.
    bool CanAutoShoot = false;
    float AutoShootCooldown = 0.0f;
    /// Share of the main shooter's shots on which a helper with this weapon fires; also divides a helper
    /// shell's damage.
    float shotsPercents = 0.0f;
    /// Impulse multiplier of this weapon's shells fired by a helper.
    float impulseMultiplier = 1.0f;
    WeaponParameters Parameters;
};

/// "Game.WeaponConfig".
void DescribeType(lang::TypeBuilder<WeaponConfig>& t);

}  // namespace game
