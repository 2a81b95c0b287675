#pragma once
// The weapon a shooter's body mounts on one of its mounts. A shot is a burst of SizeMagazine shells,
// RateOfFire seconds apart (two bursts, at half the interval, for a double shot), then a reload;
// IsAutoShootReady comes back when the bursts are out, IsReady when the reload is over. When a frame is
// longer than the interval, a burst catches up and launches as many shells in that frame as the frame should
// have produced, never more than are left. The shooter-upgrades booster shortens the intervals by its reload
// multiplier m and the reload by m twice; the weapon follows the booster's changes. A magazine of 0 counts as
// 1; a rate of fire of 0 or less fires the rest of a burst at once. Main thread.

#include <memory>

#include "game/core/balance/WeaponConfig.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"
#include "platform/sdk/haptics/Haptics.h"

namespace engine {
class Transform;
}
namespace framework {
class ObjectPool;
}

namespace game {

class Weapon : public engine::Behaviour {
  public:
    static constexpr float DOUBLE_SHOT_FIRE_RATE_MULTIPLIER = 0.5f;
    /// Seconds the vibration gate stays closed after a vibration.
    static constexpr float waitVibration = 0.1f;

    /// Takes the weapon's record, its shell pool and the booster's multiplier at this moment.
    void SetParameters(int weapon, float impulseMultiplier);
    /// One shot toward `target`: a burst (two for a double shot), then the reload. Start it on this weapon.
    engine::Routine ProduceShot(engine::Transform* target, bool doubleShot);
    /// Starts ProduceShot on this weapon.
    void Fire(engine::Transform* target, bool doubleShot);

    bool IsReady() const { return isReady_; }
    bool IsAutoShootReady() const { return isAutoShootReady_; }
    const WeaponParameters& Parameters() const { return parameters_; }
    int WeaponNumber() const { return weaponNumber_; }
    float ImpulseMultiplier() const { return impulseMultiplier_; }
    float ReloadMultiplier() const { return reloadMultiplier_; }
    /// The waits of the last set-up, in seconds.
    float FireRate() const { return fireRate_; }
    float FireRateDoubleShot() const { return fireRateDoubleShot_; }
    float ReloadTime() const { return reloadTime_; }
    /// Shells per burst, at least 1.
    uint32_t Magazine() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine Burst(engine::Transform* target, float rate);
    void LaunchShell(engine::Transform* target);
    void Vibrate(sdk::HapticType type);
    engine::Routine ReopenVibration();
    bool IsShadowWeapon() const;

    engine::Ref<framework::ObjectPool> poolForObject_;
    WeaponParameters parameters_;
    int weaponNumber_ = 0;
    float impulseMultiplier_ = 1.0f;
    float reloadMultiplier_ = 1.0f;
    float fireRate_ = 0.0f;
    float fireRateDoubleShot_ = 0.0f;
    float reloadTime_ = 0.0f;
    bool isVibrationAllow_ = true;
    bool isReady_ = true;
    bool isAutoShootReady_ = true;
    lang::Subscription boosterChanged_;
};

/// "Game.Weapon".
void DescribeType(lang::TypeBuilder<Weapon>& t);

}  // namespace game
