#pragma once
// The shooter's upper body: the weapon mounts, the aim (the weapon turned at the target and the aim animation
// scrubbed to the angle), the shots and the level's ammunition, double shots, automatic fire while a press
// lasts, and a helper's answering shots. The main shooter fires on the tap zone's taps during a level; a
// helper answers some of the main shooter's shots (OnShotRelease) after a random delay, never doubles and has
// no ammunition of its own. Main thread.

#include <cstdint>
#include <string>

#include "game/core/balance/WeaponConfig.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace sdk {
class SkeletonAnimation;
class TrackEntry;
}  // namespace sdk

namespace game {

class Shooter;
class Weapon;

class ShooterBody : public engine::Behaviour {
  public:
    static constexpr int WALK_INDEX = 0;
    static constexpr int AIM_INDEX = 1;
    static constexpr int FIREARMSHOT_INDEX = 2;
    static constexpr size_t BODY_SEPARATOR_SLOTS_COUNT = 1;
    static constexpr const char* COSMONAUT_SKULL_BONE_NAME = "skull";

    /// After every shot of the main shooter, with the bursts left.
    static lang::Event<int> OnShotRelease;
    /// When the main shooter's ammunition reaches 0.
    static lang::Event<> OnOutOfAmmo;

    // ---- Scene values
    engine::Ref<Shooter> shooter;
    engine::Ref<sdk::SkeletonAnimation> body;
    std::string walkBody = "walk";
    std::string aimShoulder = "aim_shoulder";
    std::string aimArm = "aim_arm";
    std::string aimHead = "aim_head";
    std::string aimRoket = "aim_rocket";
    std::string shotThrowing = "shot_throwing";
    std::string shotFirearms = "shot_firearms";
    engine::Ref<engine::Transform> hip;
    engine::Ref<engine::Transform> hands;
    engine::Ref<engine::Transform> throwing;
    engine::Ref<engine::SpriteRenderer> viewWeapon;

    /// The helper's weapon for a helper, else the player's chosen weapon.
    int currentWeaponNumber() const;
    /// Throws InvalidOperationException("Unknow weapon type") for a value outside the four.
    engine::Transform* GetAimTransform(AimWeapon aim) const;
    /// Mounts the weapon of currentWeaponNumber (none for -1) with its picture and aim animation.
    void SetWeapon();
    void SetAimAnimation();
    void SetFireAnimation();
    /// The body's skeleton of the shooter's skin (again when forced), in the shadow look for a helper.
    void SetBodySkin(bool isForced);

    void StartLevel(engine::Transform* initTarget);
    void FinishLevel();
    /// The main shooter's shot, on a tap and from automatic fire.
    void TryFire();
    /// A helper's answer to a main shot with `shooterAmmo` bursts left.
    void TryShadowFire(int shooterAmmo);
    void StartAutoShoot();
    void FinishAutoShoot();
    /// Adds the callback to OnOutOfAmmo; nothing calls it.
    void Init(lang::Delegate<void()> initOnOutOfAmmo);

    Weapon* CurrentWeapon() const { return currentWeapon_.Get(); }
    uint32_t Ammo() const { return ammo_; }
    int CounterForDoubleShot() const { return counterForDoubleShot_; }
    int LastShadowShotNumber() const { return lastShadowShotNumber_; }
    bool IsAutoShooting() const { return autoShootRoutine_.IsRunning(); }
    engine::Transform* Target() const { return target_.Get(); }
    const std::string& CurrentAimAnimation() const { return currentAimAnimation_; }
    /// One frame of aiming (Update calls it).
    void Aim();

  protected:
    void Start() override;
    void Update() override { Aim(); }

  private:
    bool IsShadow() const;
    engine::Routine AutoShoot();
    void EndFireAnimation(sdk::TrackEntry& entry);
    void ShadowShot();

    std::string currentAimAnimation_;
    std::shared_ptr<sdk::TrackEntry> tracker_;
    std::shared_ptr<sdk::TrackEntry> fireTracker_;
    engine::Ref<Weapon> currentWeapon_;
    uint32_t ammo_ = 0;
    engine::Ref<engine::Transform> target_;
    float autoShootCooldown_ = 0.0f;
    float timeForAutoShoot_ = 0.0f;
    engine::RoutineHandle autoShootRoutine_;
    int counterForDoubleShot_ = 0;
    int lastShadowShotNumber_ = -1;
    lang::Subscription weaponChanged_;
    lang::Subscription tap_, autoTap_, autoUp_, shadowFire_;
};

/// "Game.ShooterBody": the scene values above.
void DescribeType(lang::TypeBuilder<ShooterBody>& t);

}  // namespace game
